#pragma once
// Internals shared by the connection and the recordset: the open SQLite handle of a file with its cache of
// prepared statements, and a prepared statement borrowed from that cache.

#include "platform/db/Database.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <array>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace selvane::db {

// The whole result of a query, as a recordset holds it.
struct QueryResult {
    std::vector<std::string> columns;
    std::vector<std::vector<Value>> rows;
    std::vector<std::int64_t> rowids;
};

// What tells the content of a database file kept in rollback-journal mode, as SQLite itself tells whether
// its page cache still holds the file: the 16 header bytes from the change counter on, which every commit
// of any process changes.
using FileStamp = std::array<unsigned char, 16>;

// What tells one file at a path from another, and one writing of it from the next: its device and inode,
// its size and the time of its last change. A file renamed over the old one or made anew has another inode,
// as the old file stays open here while it is in use. A file copied over the old one keeps the inode and
// may even keep the header's change counter and page count (a database built again by the same steps), by
// which SQLite would keep its cached pages of the old content, but not the change time (unless the copy
// falls within one tick of a file system clock that keeps coarse times, after a write of the same size).
struct FileVersion {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec changed{};

    bool operator==(const FileVersion& other) const {
        return device == other.device && inode == other.inode && size == other.size &&
               changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

// The version of the file at `file`; none when there is no file there.
std::optional<FileVersion> VersionAt(const std::filesystem::path& file);

// One open database file, shared by every connection to it in the process. The handle follows the file at
// its path: when the file there is another one, or was written by another process, the next read scope or
// the next statement outside read scopes reopens the handle on it (unless a statement or a transaction still
// uses the handle) and drops what was kept of the file before; inside a command (CommandScope) only the
// first of the command looks at the path. Prepared statements are kept
// per statement text and reused: a statement is reset before it goes back to the cache, so its next run
// reads the file as it is then. While read transactions are held (ReadTransaction), look-ups run inside
// one SQLite read transaction; a statement that writes ends it first, so the write commits at once.
// Inside the read transaction nothing but this process's own writes could change the file, and those end
// it: a query run again there with the same values gives the result it gave. The results are kept with
// the file's stamp of the transaction they came from and answer the queries of later read scopes while
// the file still shows that stamp (checked once as a scope begins by one read of the header, far cheaper
// than taking the file's lock). A write of this process drops them; so does a file in WAL
// mode, whose header does not count its commits.
// The handle is used under this object's lock only, one statement at a time (a statement holds the lock
// from its preparation to its reset), so SQLite's own locking on every call is left out.
class SharedDatabase {
public:
    // Opens the database file, found at that path as `version`. Throws DbError naming the file when SQLite
    // cannot open it.
    SharedDatabase(std::filesystem::path file, const FileVersion& version);
    ~SharedDatabase();
    SharedDatabase(const SharedDatabase&) = delete;
    SharedDatabase& operator=(const SharedDatabase&) = delete;

    sqlite3* Handle() const { return handle_; }
    std::unique_lock<std::recursive_mutex> Lock() { return std::unique_lock(mutex_); }
    // Counts the reopenings of the handle: rows read before one were read from another file.
    std::uint64_t Generation() const { return generation_; }

    // Whether the handle reads `now`, the file at the path as a connection opening it found it: reopened on
    // it when the handle is idle. False while a read scope or a statement holds the handle on an earlier
    // file.
    bool Reads(const FileVersion& now);
    // Before a statement outside read scopes: reopens the handle when the file at the path has changed.
    void FollowFile();

    // A prepared statement for `sql`: an idle one from the cache, else a new one; nullptr when SQLite
    // cannot prepare it (the handle's error message says why).
    sqlite3_stmt* Acquire(const std::string& sql);
    // Resets the statement, clears its values and keeps it for the next run of the same text.
    void Release(const std::string& sql, sqlite3_stmt* statement);

    // Brings the transaction state in line with the statement about to run: a read transaction while
    // scopes are held and the statement only reads, none while it writes. Returns false when SQLite
    // refuses to begin or end it.
    bool PrepareToRun(sqlite3_stmt* statement);

    void EnterReadScope();
    void LeaveReadScope();

    // The result of a query run earlier with the same text and values (`key`) on the file as it still
    // is; none outside a read scope.
    std::shared_ptr<const QueryResult> FindResult(const std::string& key);
    // Keeps the result of a query that only reads, when it ran inside the read transaction.
    void KeepResult(const std::string& key, std::shared_ptr<const QueryResult> result);

private:
    // Whether nothing holds the handle on the file it reads: no read scope, transaction or statement.
    bool Idle() const;
    // Reopens the handle on the file at the path, found as `now`; drops the statements and results of
    // the file read before. Throws DbError, the handle unchanged, when SQLite cannot open it.
    void Reopen(const FileVersion& now);
    // Reopens the handle when the file at the path is no longer the version read; in a command, only when
    // the path was not looked at yet in that command.
    void FollowWhenIdle();
    // Runs a statement without values to its end (BEGIN, COMMIT, a first read), prepared once.
    bool Run(const std::string& sql);
    // The file's stamp as it is now; none when it cannot be read or the file is in WAL mode.
    std::optional<FileStamp> ReadStamp() const;
    // Keeps the kept results only when they belong to `stamp`.
    void KeepResultsOf(const std::optional<FileStamp>& stamp);

    std::filesystem::path file_;
    FileVersion version_; // the file the handle reads, as last read or written here
    sqlite3* handle_ = nullptr;
    std::uint64_t generation_ = 0;
    std::uint64_t lookedInCommand_ = 0; // the command in which the path was last looked at
    int statementsInUse_ = 0;           // acquired and not yet released
    bool ownWritesUncounted_ = false;   // written here since version_ was taken
    std::recursive_mutex mutex_;
    std::unordered_map<std::string, std::vector<sqlite3_stmt*>> idle_;
    std::unordered_map<std::string, std::shared_ptr<const QueryResult>> results_;
    std::optional<FileStamp> resultsStamp_; // the file's stamp that results_ belong to
    int readScopes_ = 0;
    bool inReadTransaction_ = false; // a transaction begun here, not by a statement of the caller
};

struct Connection::Impl {
    std::shared_ptr<SharedDatabase> database;
    std::filesystem::path path;
    std::string Name() const;
    sqlite3* Handle() const { return database->Handle(); }
};

// A prepared statement with its values bound; errors name the database file and the statement.
class Statement {
public:
    Statement(const Connection::Impl& connection, std::string text, const std::vector<Value>& params);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Step(); // true while a row is available
    Value Column(int index) const;
    int ColumnCount() const;
    std::string ColumnName(int index) const;
    bool ReadsOnly() const;

private:
    DbError Fail() const;
    const Connection::Impl& connection_;
    std::unique_lock<std::recursive_mutex> lock_;
    std::string text_;
    sqlite3_stmt* statement_ = nullptr;
    bool started_ = false;
};

} // namespace selvane::db
