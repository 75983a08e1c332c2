#include "platform/db/ConnectionImpl.h"
#include "platform/db/KeyText.h"
#include "platform/db/StatementText.h"
#include "platform/runtime/FileInFolder.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>

namespace selvane::db {

namespace fs = std::filesystem;

namespace {

// Text keys: case-insensitive, trailing blanks ignored. Registered under the name NOCASE so that the
// schema's `COLLATE NOCASE` key columns follow the same rule as Find and Filter.
int KeyCollation(void*, int lengthA, const void* a, int lengthB, const void* b) {
    return CompareKeyText({static_cast<const char*>(a), static_cast<std::size_t>(lengthA)},
                          {static_cast<const char*>(b), static_cast<std::size_t>(lengthB)});
}

// The file in `path`'s folder whose name matches case-insensitively ("FCU.dTA" finds "FCU.dta").
fs::path ResolveCaseInsensitive(const fs::path& path) {
    if (const auto file = rt::FindFileIgnoringCase(path.parent_path(), path.filename().string())) {
        return *file;
    }
    throw DbError("Database file not found: " + path.string());
}

// Opens a handle on the database file: its key collation set, its waits for a writer's lock bounded.
sqlite3* OpenHandle(const fs::path& file) {
    sqlite3* raw = nullptr;
    // No SQLite locking per call: SharedDatabase serialises the use of the handle.
    if (sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        const std::string message = raw ? sqlite3_errmsg(raw) : "out of memory";
        sqlite3_close(raw);
        throw DbError("Cannot open database " + file.string() + ": " + message);
    }
    sqlite3_create_collation_v2(raw, "NOCASE", SQLITE_UTF8, nullptr, KeyCollation, nullptr);
    sqlite3_busy_timeout(raw, 2000);
    return raw;
}

// One SQLite handle per database file for the whole process. A file replaced or rewritten on disk is
// reopened, in place when the handle is idle, else as a fresh handle for the connections opened from now on.
std::shared_ptr<SharedDatabase> SharedHandle(const fs::path& file) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<SharedDatabase>> cache;
    const std::optional<FileVersion> version = VersionAt(file);
    if (!version)
        throw DbError("Database file not found: " + file.string());
    const std::string key = fs::absolute(file).lexically_normal().string();
    std::lock_guard lock(mutex);
    auto& cached = cache[key];
    if (!cached || !cached->Reads(*version))
        cached = std::make_shared<SharedDatabase>(file, *version);
    return cached;
}

// The command this thread runs (CommandScope), numbered over the process from 1; 0 outside commands.
std::atomic<std::uint64_t> commandsBegun{0};
thread_local std::uint64_t currentCommand = 0;
thread_local int commandDepth = 0;

// Statement texts cached per database file at most; texts beyond are prepared for each run.
constexpr std::size_t kMaxCachedTexts = 512;
// Query results kept at most; when full they are dropped and kept afresh.
constexpr std::size_t kMaxKeptResults = 1024;

// Where the header of a database file holds its write and read format versions (2 in WAL mode) and the
// bytes SQLite compares to tell whether its page cache still holds the file: the change counter, the size
// in pages and the free-list trunk and count.
constexpr std::size_t kFormatVersionsOffset = 18;
constexpr std::size_t kVersionsOffset = 24;

} // namespace

std::optional<FileVersion> VersionAt(const fs::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0)
        return std::nullopt;
    return FileVersion{info.st_dev, info.st_ino, info.st_size, info.st_ctim};
}

SharedDatabase::SharedDatabase(fs::path file, const FileVersion& version)
    : file_(std::move(file)), version_(version), handle_(OpenHandle(file_)) {}

SharedDatabase::~SharedDatabase() {
    if (inReadTransaction_)
        Run("COMMIT");
    for (auto& [text, statements] : idle_) {
        for (sqlite3_stmt* statement : statements)
            sqlite3_finalize(statement);
    }
    sqlite3_close_v2(handle_);
}

bool SharedDatabase::Idle() const {
    return readScopes_ == 0 && statementsInUse_ == 0 && sqlite3_get_autocommit(handle_) != 0;
}

void SharedDatabase::Reopen(const FileVersion& now) {
    sqlite3* fresh = OpenHandle(file_);
    for (auto& [text, statements] : idle_) {
        for (sqlite3_stmt* statement : statements)
            sqlite3_finalize(statement);
    }
    idle_.clear();
    sqlite3_close_v2(handle_);
    handle_ = fresh;
    version_ = now;
    results_.clear();
    resultsStamp_.reset();
    ++generation_;
}

void SharedDatabase::FollowWhenIdle() {
    if (!Idle() || (currentCommand != 0 && lookedInCommand_ == currentCommand))
        return;
    // No file at the path: the one open is still read.
    if (const std::optional<FileVersion> now = VersionAt(file_); now && !(*now == version_))
        Reopen(*now);
    lookedInCommand_ = currentCommand;
}

bool SharedDatabase::Reads(const FileVersion& now) {
    std::lock_guard lock(mutex_);
    if (now == version_)
        return true;
    if (!Idle())
        return false;
    Reopen(now);
    return true;
}

void SharedDatabase::FollowFile() {
    std::lock_guard lock(mutex_);
    FollowWhenIdle();
}

sqlite3_stmt* SharedDatabase::Acquire(const std::string& sql) {
    std::lock_guard lock(mutex_);
    sqlite3_stmt* statement = nullptr;
    const auto found = idle_.find(sql);
    if (found != idle_.end() && !found->second.empty()) {
        statement = found->second.back();
        found->second.pop_back();
    } else if (sqlite3_prepare_v2(handle_, sql.c_str(), static_cast<int>(sql.size()) + 1, &statement,
                                  nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    ++statementsInUse_;
    return statement;
}

void SharedDatabase::Release(const std::string& sql, sqlite3_stmt* statement) {
    if (!statement)
        return;
    std::lock_guard lock(mutex_);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    --statementsInUse_;
    // Our writes change the file as another process would: once committed, its new version is ours.
    ownWritesUncounted_ = ownWritesUncounted_ || sqlite3_stmt_readonly(statement) == 0;
    if (ownWritesUncounted_ && sqlite3_get_autocommit(handle_) != 0) {
        version_ = VersionAt(file_).value_or(version_);
        ownWritesUncounted_ = false;
    }
    const auto found = idle_.find(sql);
    if (found != idle_.end()) {
        found->second.push_back(statement);
    } else if (idle_.size() < kMaxCachedTexts) {
        idle_[sql].push_back(statement);
    } else {
        sqlite3_finalize(statement);
    }
}

bool SharedDatabase::Run(const std::string& sql) {
    std::lock_guard lock(mutex_);
    sqlite3_stmt* statement = Acquire(sql);
    if (!statement)
        return false;
    int step = SQLITE_ROW;
    while (step == SQLITE_ROW)
        step = sqlite3_step(statement);
    Release(sql, statement);
    return step == SQLITE_DONE;
}

std::optional<FileStamp> SharedDatabase::ReadStamp() const {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(handle_, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods)
        return std::nullopt;
    // Read through SQLite's own descriptor, without its lock: a commit under way shows either stamp, and
    // the transaction that keeps results reads the stamp again under the lock.
    unsigned char header[kVersionsOffset + FileStamp{}.size()] = {};
    if (file->pMethods->xRead(file, header, sizeof header, 0) != SQLITE_OK ||
        header[kFormatVersionsOffset] != 1 || header[kFormatVersionsOffset + 1] != 1)
        return std::nullopt;
    FileStamp stamp;
    std::copy_n(header + kVersionsOffset, stamp.size(), stamp.begin());
    return stamp;
}

void SharedDatabase::KeepResultsOf(const std::optional<FileStamp>& stamp) {
    if (!stamp || stamp != resultsStamp_)
        results_.clear();
    resultsStamp_ = stamp;
}

bool SharedDatabase::PrepareToRun(sqlite3_stmt* statement) {
    std::lock_guard lock(mutex_);
    const bool reads = sqlite3_stmt_readonly(statement) != 0;
    if (!reads) {
        KeepResultsOf(std::nullopt); // the write may change what they hold
        if (inReadTransaction_) {
            inReadTransaction_ = false; // the write commits on its own, as outside a scope
            return Run("COMMIT");
        }
    }
    if (reads && readScopes_ > 0 && !inReadTransaction_ && sqlite3_get_autocommit(handle_)) {
        if (!Run("BEGIN"))
            return false;
        inReadTransaction_ = true;
        // BEGIN takes the read lock only with the first read: the stamp is read after it, so that what the
        // transaction reads is what the stamp names.
        if (!Run("SELECT 1 FROM sqlite_master LIMIT 1"))
            return false;
        KeepResultsOf(ReadStamp());
    }
    return true;
}

void SharedDatabase::EnterReadScope() {
    std::lock_guard lock(mutex_);
    FollowWhenIdle();
    if (readScopes_++ == 0 && resultsStamp_)
        KeepResultsOf(ReadStamp());
}

void SharedDatabase::LeaveReadScope() {
    std::lock_guard lock(mutex_);
    if (--readScopes_ > 0 || !inReadTransaction_)
        return;
    inReadTransaction_ = false;
    if (!Run("COMMIT"))
        Run("ROLLBACK"); // nothing was written in it
}

std::shared_ptr<const QueryResult> SharedDatabase::FindResult(const std::string& key) {
    std::lock_guard lock(mutex_);
    if (readScopes_ == 0 || (!inReadTransaction_ && !resultsStamp_))
        return nullptr;
    const auto found = results_.find(key);
    return found == results_.end() ? nullptr : found->second;
}

void SharedDatabase::KeepResult(const std::string& key, std::shared_ptr<const QueryResult> result) {
    std::lock_guard lock(mutex_);
    if (!inReadTransaction_)
        return;
    if (results_.size() >= kMaxKeptResults)
        results_.clear();
    results_.emplace(key, std::move(result));
}

Statement::Statement(const Connection::Impl& connection, std::string text, const std::vector<Value>& params)
    : connection_(connection), lock_(connection.database->Lock()), text_(std::move(text)) {
    connection.database->FollowFile();
    statement_ = connection.database->Acquire(text_);
    if (!statement_)
        throw Fail();
    const int expected = sqlite3_bind_parameter_count(statement_);
    if (static_cast<std::size_t>(expected) != params.size()) {
        connection.database->Release(text_, statement_);
        statement_ = nullptr;
        throw DbError(connection.Name() + ": statement expects " + std::to_string(expected) +
                      " values, got " + std::to_string(params.size()) + ": " + text_);
    }
    // In a query, a text key with trailing blanks finds the same rows as the trimmed key.
    const bool query = sqlite3_stmt_readonly(statement_) != 0;
    for (std::size_t i = 0; i < params.size(); ++i) {
        const int index = static_cast<int>(i + 1);
        const Value& value = params[i];
        if (value.IsNull()) {
            sqlite3_bind_null(statement_, index);
        } else if (value.IsText()) {
            std::string text = value.AsText();
            if (query)
                text = std::string(TrimTrailingBlanks(text));
            sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                              SQLITE_TRANSIENT);
        } else if (value.IsInteger()) {
            sqlite3_bind_int64(statement_, index, value.AsInt());
        } else {
            sqlite3_bind_double(statement_, index, value.AsDouble());
        }
    }
}

Statement::~Statement() {
    connection_.database->Release(text_, statement_);
}

bool Statement::Step() {
    if (!started_) {
        started_ = true;
        if (!connection_.database->PrepareToRun(statement_))
            throw Fail();
    }
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW)
        return true;
    if (result == SQLITE_DONE)
        return false;
    throw Fail();
}

Value Statement::Column(int index) const {
    switch (sqlite3_column_type(statement_, index)) {
    case SQLITE_INTEGER:
        return Value(static_cast<std::int64_t>(sqlite3_column_int64(statement_, index)));
    case SQLITE_FLOAT:
        return Value(sqlite3_column_double(statement_, index));
    case SQLITE_NULL:
        return Value();
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
        return Value(
            std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement_, index))));
    }
    }
}

int Statement::ColumnCount() const {
    return sqlite3_column_count(statement_);
}
std::string Statement::ColumnName(int index) const {
    return sqlite3_column_name(statement_, index);
}
bool Statement::ReadsOnly() const {
    return sqlite3_stmt_readonly(statement_) != 0;
}

DbError Statement::Fail() const {
    return DbError(connection_.Name() + ": " + sqlite3_errmsg(connection_.Handle()) + " in \"" + text_ +
                   "\"");
}

std::string Connection::Impl::Name() const {
    return path.filename().string();
}

Connection::Connection() = default;
Connection::~Connection() = default;
Connection::Connection(Connection&&) noexcept = default;
Connection& Connection::operator=(Connection&&) noexcept = default;

void Connection::Open(const fs::path& path) {
    const fs::path file = ResolveCaseInsensitive(path);
    auto impl = std::make_unique<Impl>();
    impl->database = SharedHandle(file);
    impl->path = file;
    impl_ = std::move(impl);
}

bool Connection::IsOpen() const {
    return impl_ != nullptr;
}
void Connection::Close() {
    impl_.reset();
}

const fs::path& Connection::Path() const {
    static const fs::path none;
    return impl_ ? impl_->path : none;
}

Connection::Impl& Connection::Require() const {
    if (!impl_)
        throw DbError("The database connection is not open");
    return *impl_;
}

void Connection::Execute(std::string_view statement, const std::vector<Value>& params) {
    Statement run(Require(), TranslateStatement(statement), params);
    while (run.Step()) {
    }
}

CommandScope::CommandScope() {
    if (commandDepth++ == 0)
        currentCommand = ++commandsBegun;
}

CommandScope::~CommandScope() {
    if (--commandDepth == 0)
        currentCommand = 0;
}

ReadTransaction::ReadTransaction(Connection& connection) : database_(connection.Require().database) {
    database_->EnterReadScope();
}

ReadTransaction::~ReadTransaction() {
    database_->LeaveReadScope();
}

} // namespace selvane::db
