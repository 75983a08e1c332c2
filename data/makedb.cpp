// Builds one SQLite database from SQL text files: makedb <output> <file.sql>...
// The files run in the order given inside one transaction; the output is replaced only when all succeed.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

// Runs the statements of the text in turn and stops at the first that fails. SQLite allocates the
// message, so sqlite3_free has to release it.
static bool run(sqlite3* db, const std::string& sql, const std::string& what) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::cerr << "makedb: " << what << ": " << (error ? error : "unknown error") << "\n";
        sqlite3_free(error);
        return false;
    }
    return true;
}

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::cerr << "usage: makedb <output> <file.sql>...\n";
        return 2;
    }
    const fs::path output = argv[1];
    const fs::path temporary = output.string() + ".tmp";
    // A file left by an interrupted run would otherwise be opened as an existing database, and its
    // tables would clash with those the SQL creates.
    fs::remove(temporary);
    sqlite3* db = nullptr;
    if (sqlite3_open(temporary.string().c_str(), &db) != SQLITE_OK) {
        std::cerr << "makedb: cannot create " << temporary << "\n";
        return 1;
    }
    bool ok = run(db, "BEGIN", "begin");
    for (int i = 2; ok && i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::cerr << "makedb: cannot read " << argv[i] << "\n";
            ok = false;
            break;
        }
        std::stringstream text;
        text << in.rdbuf();
        ok = run(db, text.str(), argv[i]);
    }
    // After a failed file the COMMIT is skipped, and closing the connection rolls back the open
    // transaction.
    ok = ok && run(db, "COMMIT", "commit");
    sqlite3_close(db);
    if (!ok) {
        fs::remove(temporary);
        return 1;
    }
    // The connection must be closed before this, as Windows does not rename an open file.
    fs::rename(temporary, output);
    return 0;
}
