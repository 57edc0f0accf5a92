// The file-backed store: one SQLite file holding a single table of
// preferences, with an in-memory copy that serves reads.
//
// Journal mode: WAL with synchronous=FULL. A commit appends to the -wal file
// and syncs it once, so a write that returned survives a power cut at the
// cost of one sync (the rollback journal needed five). Another process that
// opens the file through SQLite sees every committed write; the last
// connection to close folds the -wal back into the file, so a closed file is
// complete on its own. Two game processes take turns through SQLite's locks
// (a writer waits up to the busy timeout); readers never wait for writers.
//
// Reads check the file's data_version first: when another process has
// committed since, the copy is read again, so a read-then-write step works
// on the current value. A write that finds the file locked stays queued in
// memory (reported once) and is saved by the next store call that finds it
// free, or at close.
#include <sqlite3.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>

#include "platform/core/Log.h"
#include "platform/store/Store.h"
#include "platform/store/sqlite/LockHolder.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

// Another game's commit holds the lock for a sync or two; a lock held for
// longer belongs to some other program, and the game goes on without it.
constexpr int kBusyTimeoutMs = 2000;
// Marks the file as ours ("TvPr"); the schema version of the prefs table.
constexpr int kApplicationId = 0x54765072;
constexpr int kSchemaVersion = 1;
// The largest file taken for a store (ours stay a few kilobytes).
constexpr std::uintmax_t kMaxStoreFileBytes = std::uintmax_t{64} << 20;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, text_value TEXT, "
    "CHECK ((int_value IS NULL) <> (text_value IS NULL))) WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, int_value, text_value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET int_value = excluded.int_value, "
    "text_value = excluded.text_value";
constexpr const char* kSelectAll = "SELECT key, int_value, text_value FROM prefs";

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

bool isDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool isBusy(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

std::string columnText(sqlite3_stmt* stmt, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, col)))
                : std::string();
}

// An empty view may have no data pointer, which SQLite would bind as NULL.
int bindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    if (text.size() > INT_MAX) return SQLITE_TOOBIG;  // left NULL: the write fails and is logged
    return sqlite3_bind_text(stmt, index, text.data() ? text.data() : "",
                             static_cast<int>(text.size()), SQLITE_STATIC);
}

Stmt prepareOn(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    return Stmt(raw);
}

// Reads every row of the prefs table into `into`; returns the step's result
// code (SQLITE_DONE when all was read) and counts rows with no usable value.
int readRows(sqlite3_stmt* s, Store& into, int& skipped) {
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        const std::string key = columnText(s, 0);
        const sqlite3_int64 i = sqlite3_column_int64(s, 1);
        if (sqlite3_column_type(s, 1) == SQLITE_INTEGER && i >= INT32_MIN && i <= INT32_MAX) {
            into.setInt(key, static_cast<std::int32_t>(i));
        } else if (sqlite3_column_type(s, 2) == SQLITE_TEXT) {
            into.setText(key, columnText(s, 2));
        } else {
            ++skipped;
        }
    }
    sqlite3_reset(s);
    return rc;
}

// Whose database an open file is, from its mark and its tables: ours
// (marked), ours from before the mark (unmarked, nothing but a prefs table
// with our three columns) or empty, or another program's. Any other
// database is left as it is, even one with a table of its own named prefs.
enum class Owner { Ours, OursUnmarked, Empty, MarkedByOther, OthersTables, Unknown };

Owner ownerOf(sqlite3* db, int& rc) {
    auto queryInt = [&](const char* sql) -> std::optional<sqlite3_int64> {
        Stmt stmt = prepareOn(db, sql);
        if (!stmt) {
            rc = sqlite3_errcode(db);
            return std::nullopt;
        }
        const int step = sqlite3_step(stmt.get());
        if (step != SQLITE_ROW && step != SQLITE_DONE) {
            rc = step;
            return std::nullopt;
        }
        return step == SQLITE_ROW ? sqlite3_column_int64(stmt.get(), 0) : 0;
    };
    rc = SQLITE_OK;
    const auto id = queryInt("PRAGMA application_id");
    if (!id) return Owner::Unknown;
    if (*id == kApplicationId) return Owner::Ours;
    if (*id != 0) return Owner::MarkedByOther;
    const auto objects = queryInt("SELECT count(*) FROM sqlite_master");
    const auto others = queryInt("SELECT count(*) FROM sqlite_master WHERE tbl_name <> 'prefs'");
    const auto table =
        queryInt("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
    const auto columns = queryInt("SELECT count(*) FROM pragma_table_info('prefs')");
    const auto ours = queryInt(
        "SELECT count(*) FROM pragma_table_info('prefs') "
        "WHERE name IN ('key', 'int_value', 'text_value')");
    if (!objects || !others || !table || !columns || !ours) return Owner::Unknown;
    if (*objects == 0) return Owner::Empty;
    if (*others == 0 && *table == 1 && *columns == 3 && *ours == 3) return Owner::OursUnmarked;
    return Owner::OthersTables;
}

const char* foreignReason(Owner owner) {
    return owner == Owner::MarkedByOther ? "it is marked as another program's database"
                                         : "it holds another program's tables";
}

// Which file is at `path` (device and inode), or nullopt when none.
struct FileId {
    dev_t dev = 0;
    ino_t ino = 0;
    bool operator==(const FileId&) const = default;
};
std::optional<FileId> fileAt(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileId{st.st_dev, st.st_ino};
}

// The outcome of trying to open the file as a store.
struct Attempt {
    enum Kind { Opened, Damaged, Failed, Busy, Foreign } kind = Failed;
    std::string reason;
    Db db;
    Stmt upsert;
    std::unique_ptr<Store> cache;
    int skippedRows = 0;
};

class Opener {
  public:
    Opener(const std::string& path, int busyTimeoutMs) : path_(path), timeout_(busyTimeoutMs) {}

    Attempt run() {
        // The file is checked before anything is written to it, so a file
        // moved aside as damaged is exactly what was found.
        if (!tooLarge() && !leftByJournal() && open() && exec("PRAGMA synchronous=FULL", false) &&
            quickCheck() && claim() && exec(kCreateTable, true) && checkColumns() &&
            prepareUpsert() && mark() && exec("PRAGMA journal_mode=WAL", false) && load()) {
            out_.kind = Attempt::Opened;
        }
        if (out_.kind != Attempt::Opened) {
            out_.upsert.reset();
            out_.db.reset();
        }
        return std::move(out_);
    }

  private:
    // A store holds a few dozen keys; a file past the bound is some other
    // program's and is neither read nor moved.
    bool tooLarge() {
        std::error_code ec;
        const auto size = fs::file_size(path_, ec);
        if (ec || size <= kMaxStoreFileBytes) return false;
        return !reject(Attempt::Foreign,
                       "it is larger than 64 MiB: another program's file, not a store");
    }

    // Opening a file whose -wal or hot -journal waits would fold it in or
    // roll it back, and another program's file must not be touched. So a
    // copy of the three files (a store is small) is opened first, in a
    // folder of its own, to see whose the file is.
    bool leftByJournal() {
        const bool wal = fileAt(path_ + "-wal").has_value();
        const bool journal = fileAt(path_ + "-journal").has_value();
        if (!fileAt(path_) || (!wal && !journal)) return false;
        std::error_code ec;
        static int copies = 0;
        const fs::path dir =
            fs::temp_directory_path(ec) /
            ("torvane-store-check-" + std::to_string(::getpid()) + "-" + std::to_string(copies++));
        fs::remove_all(dir, ec);
        if (!fs::create_directory(dir, ec)) return false;  // the real open decides
        const std::string copy = (dir / "store").string();
        bool copied = fs::copy_file(path_, copy, ec);
        if (wal) copied = copied && fs::copy_file(path_ + "-wal", copy + "-wal", ec);
        if (journal) copied = copied && fs::copy_file(path_ + "-journal", copy + "-journal", ec);
        Owner owner = Owner::Unknown;
        if (copied) {
            sqlite3* raw = nullptr;
            const int opened = sqlite3_open_v2(copy.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
            Db db(raw);
            int rc = SQLITE_OK;
            if (opened == SQLITE_OK) owner = ownerOf(db.get(), rc);
        }
        fs::remove_all(dir, ec);
        if (owner != Owner::MarkedByOther && owner != Owner::OthersTables) return false;
        return !reject(Attempt::Foreign, foreignReason(owner));
    }

    bool open() {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(path_.c_str(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        out_.db.reset(raw);
        if (rc != SQLITE_OK) return fail(rc, false);
        sqlite3_extended_result_codes(raw, 1);
        sqlite3_busy_timeout(raw, timeout_);
        return true;
    }

    // A file that is not a database, is corrupt, or whose table cannot be
    // used as ours is damaged; a lock is busy; anything else (I/O,
    // permissions) is a failure that must leave the file alone.
    bool fail(int rc, bool schemaStep) {
        const bool damaged = isDamage(rc) || (schemaStep && (rc & 0xff) == SQLITE_ERROR);
        const char* why = out_.db ? sqlite3_errmsg(out_.db.get()) : sqlite3_errstr(rc);
        if (isBusy(rc)) {
            out_.kind = Attempt::Busy;
            out_.reason = why;
            return false;
        }
        return reject(damaged ? Attempt::Damaged : Attempt::Failed, why);
    }

    bool reject(Attempt::Kind kind, std::string reason) {
        out_.kind = kind;
        out_.reason = std::move(reason);
        return false;
    }

    bool exec(const char* sql, bool schemaStep) {
        const int rc = sqlite3_exec(out_.db.get(), sql, nullptr, nullptr, nullptr);
        return rc == SQLITE_OK || fail(rc, schemaStep);
    }

    Stmt prepare(const char* sql, bool schemaStep) {
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v2(out_.db.get(), sql, -1, &raw, nullptr);
        Stmt stmt(raw);
        if (rc != SQLITE_OK) {
            fail(rc, schemaStep);
            stmt.reset();
        }
        return stmt;
    }

    // True if the step ended in an error (recorded in out_).
    bool stepFailed(int rc, bool schemaStep) {
        if (rc == SQLITE_ROW || rc == SQLITE_DONE) return false;
        fail(rc, schemaStep);
        return true;
    }

    bool quickCheck() {
        Stmt stmt = prepare("PRAGMA quick_check", false);
        if (!stmt) return false;
        const int rc = sqlite3_step(stmt.get());
        if (stepFailed(rc, false)) return false;
        const std::string verdict = rc == SQLITE_ROW ? columnText(stmt.get(), 0) : "";
        return verdict == "ok" || reject(Attempt::Damaged, "integrity check: " + verdict);
    }

    // Ours (see ownerOf), or another program's database, left as it is.
    bool claim() {
        int rc = SQLITE_OK;
        const Owner owner = ownerOf(out_.db.get(), rc);
        switch (owner) {
            case Owner::Ours:
                return true;
            case Owner::OursUnmarked:
            case Owner::Empty:
                unmarked_ = true;
                return true;
            case Owner::Unknown:
                return fail(rc, false);
            default:
                return reject(Attempt::Foreign, foreignReason(owner));
        }
    }

    bool mark() {
        if (!unmarked_) return true;
        const std::string sql = "PRAGMA application_id=" + std::to_string(kApplicationId) +
                                "; PRAGMA user_version=" + std::to_string(kSchemaVersion);
        const int rc = sqlite3_exec(out_.db.get(), sql.c_str(), nullptr, nullptr, nullptr);
        // A file someone else holds locked is marked at a later open.
        return rc == SQLITE_OK || isBusy(rc) || fail(rc, false);
    }

    bool checkColumns() {
        Stmt stmt = prepare("PRAGMA table_info(prefs)", true);
        if (!stmt) return false;
        std::vector<std::string> names;
        int rc;
        while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
            names.push_back(columnText(stmt.get(), 1));
        }
        if (stepFailed(rc, true)) return false;
        return names == std::vector<std::string>{"key", "int_value", "text_value"} ||
               reject(Attempt::Damaged, "table prefs has other columns");
    }

    bool prepareUpsert() {
        out_.upsert = prepare(kUpsert, true);
        return out_.upsert != nullptr;
    }

    bool load() {
        Stmt stmt = prepare(kSelectAll, true);
        if (!stmt) return false;
        out_.cache = makeMemoryStore();
        return !stepFailed(readRows(stmt.get(), *out_.cache, out_.skippedRows), true);
    }

    const std::string& path_;
    int timeout_;
    bool unmarked_ = false;
    Attempt out_;
};

class SqliteStore final : public Store {
  public:
    SqliteStore(std::string path, Log& log) : path_(std::move(path)), log_(log) {}

    ~SqliteStore() override {
        if (pending_.empty()) return;
        if (db_) sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);
        save(kBusyTimeoutMs);
        if (!pending_.empty()) {
            log_.engine("store file " + path_ + " stayed locked; " +
                        std::to_string(pending_.size()) + " change(s) of this run were not saved");
        }
    }

    // Takes an opened file. False (and nothing taken) when not opened.
    bool adopt(Attempt& opened) {
        if (opened.kind != Attempt::Opened) return false;
        db_ = std::move(opened.db);
        upsert_ = std::move(opened.upsert);
        selectAll_ = prepareOn(db_.get(), kSelectAll);
        version_ = prepareOn(db_.get(), "PRAGMA data_version");
        begin_ = prepareOn(db_.get(), "BEGIN IMMEDIATE");
        commit_ = prepareOn(db_.get(), "COMMIT");
        rollback_ = prepareOn(db_.get(), "ROLLBACK");
        if (!upsert_ || !selectAll_ || !version_ || !begin_ || !commit_ || !rollback_) {
            db_.reset();
            return false;
        }
        file_ = fileAt(path_);
        dataVersion_ = readDataVersion().value_or(0);
        cache_ = std::move(opened.cache);
        for (const auto& [key, value] : pending_) put(*cache_, key, value);
        return true;
    }

    // Starts without the file, which another program holds locked; the
    // first store call that finds it free opens it.
    void waitForFile(const std::string& reason) {
        cache_ = makeMemoryStore();
        reportBusy(reason);
    }

    std::int32_t getInt(std::string_view key) override {
        refresh();
        return cache_->getInt(key);
    }
    std::string getText(std::string_view key) override {
        refresh();
        return cache_->getText(key);
    }
    bool has(std::string_view key) override {
        refresh();
        return cache_->has(key);
    }
    std::vector<Entry> all() override {
        refresh();
        return cache_->all();
    }

    void setInt(std::string_view key, std::int32_t value) override { write(key, Value(value)); }
    void setText(std::string_view key, std::string_view value) override {
        write(key, Value(std::string(value)));
    }

  private:
    static void put(Store& into, const std::string& key, const Value& value) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            into.setInt(key, *i);
        } else {
            into.setText(key, std::get<std::string>(value));
        }
    }

    void write(std::string_view key, Value value) {
        put(*cache_, std::string(key), value);
        pending_.insert_or_assign(std::string(key), std::move(value));
        // Once a lock was found, later writes do not wait for it again.
        save(busyReported_ ? 0 : kBusyTimeoutMs);
    }

    // Before a read: save what waits for a lock, and read the file again if
    // another process has committed since the copy was made.
    void refresh() {
        followReplacement();
        if (!pending_.empty() || (!db_ && !gaveUp_)) {
            save(0);
            if (!pending_.empty() || !db_) return;
        }
        const auto version = readDataVersion();
        if (!version || *version == dataVersion_) return;
        auto fresh = makeMemoryStore();
        int skipped = 0;
        if (readRows(selectAll_.get(), *fresh, skipped) != SQLITE_DONE) return;
        dataVersion_ = *version;
        for (const auto& [key, value] : unsaved_) put(*fresh, key, value);
        cache_ = std::move(fresh);
    }

    std::optional<sqlite3_int64> readDataVersion() {
        sqlite3_stmt* s = version_.get();
        std::optional<sqlite3_int64> v;
        if (sqlite3_step(s) == SQLITE_ROW) v = sqlite3_column_int64(s, 0);
        sqlite3_reset(s);
        return v;
    }

    // Writes every pending change in one transaction. A lock leaves them
    // pending; any other failure is logged per key and they stay in memory.
    void save(int busyTimeoutMs) {
        if (!db_) {
            if (gaveUp_) {
                dropPending("cannot open it");
                return;
            }
            Attempt again = Opener(path_, busyTimeoutMs).run();
            if (again.kind == Attempt::Busy) return;
            if (!adopt(again)) {
                gaveUp_ = true;
                dropPending(again.reason.empty() ? "cannot open it" : again.reason);
                return;
            }
        }
        if (pending_.empty()) return;
        followReplacement();
        if (!db_) {
            dropPending("cannot open it");
            return;
        }
        if (fileAt(path_) != file_) {
            dropPending("the file was removed or replaced");
            return;
        }
        sqlite3* db = db_.get();
        sqlite3_busy_timeout(db, busyTimeoutMs);
        int rc = run(begin_.get());
        for (auto it = pending_.begin(); rc == SQLITE_DONE && it != pending_.end(); ++it) {
            sqlite3_stmt* s = upsert_.get();
            bindText(s, 1, it->first);
            if (const auto* i = std::get_if<std::int32_t>(&it->second)) {
                sqlite3_bind_int(s, 2, *i);
                sqlite3_bind_null(s, 3);
            } else {
                sqlite3_bind_null(s, 2);
                bindText(s, 3, std::get<std::string>(it->second));
            }
            rc = run(s);
            sqlite3_clear_bindings(s);
        }
        if (rc == SQLITE_DONE) rc = run(commit_.get());
        if (rc == SQLITE_DONE) {
            if (busyReported_) {
                log_.engine("store file " + path_ + " is free again; saved " +
                            std::to_string(pending_.size()) + " waiting change(s)");
                busyReported_ = false;
            }
            for (const auto& [key, value] : pending_) unsaved_.erase(key);
            pending_.clear();
            return;
        }
        const std::string why = sqlite3_errmsg(db);
        if (!sqlite3_get_autocommit(db)) run(rollback_.get());
        if (isBusy(rc)) {
            reportBusy(why);
        } else {
            dropPending(why);
        }
    }

    // Another file was moved to the path while the game ran. The old one is
    // let go first (its -wal and -shm go with it, so they are never laid
    // over the new file), then what is there now is opened as at start:
    // a store is read, another program's database is left alone.
    void followReplacement() {
        if (!db_ || !file_ || fileAt(path_) == file_ || !fileAt(path_)) return;
        // SQLite keeps the -wal of a file that was moved while open: fold it
        // into the old file and empty it, then take it and the -shm away.
        sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        upsert_.reset();
        selectAll_.reset();
        version_.reset();
        begin_.reset();
        commit_.reset();
        rollback_.reset();
        db_.reset();
        std::error_code ec;
        if (fs::exists(path_ + "-wal", ec) && fs::file_size(path_ + "-wal", ec) == 0) {
            fs::remove(path_ + "-wal", ec);
            fs::remove(path_ + "-shm", ec);
        }
        Attempt again = Opener(path_, kBusyTimeoutMs).run();
        if (again.kind == Attempt::Busy) return;  // opened by the next call that finds it free
        if (adopt(again)) {
            log_.engine("store file " + path_ +
                        " was replaced while the game ran; reading the new one");
            return;
        }
        gaveUp_ = true;
        log_.engine("store file " + path_ +
                    " was replaced while the game ran and cannot be used (" +
                    (again.reason.empty() ? std::string("cannot open it") : again.reason) +
                    "); keeping preferences in memory for this run");
    }

    int run(sqlite3_stmt* s) {
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        return rc == SQLITE_ROW ? SQLITE_DONE : rc;
    }

    void reportBusy(const std::string& why) {
        if (busyReported_) return;
        busyReported_ = true;
        // Named only when seen: two games on one store take turns, and a
        // game slow to finish saving is not "another program".
        const auto holder = storeLockHolder(path_);
        const std::string who =
            holder ? holder->name + ", process " + std::to_string(holder->pid) : "";
        const std::string whose = !holder ? " is locked ("
                                  : holder->sameGame
                                      ? " is held by another game (" + who + ") still saving ("
                                      : " is locked by another program (" + who + ") (";
        log_.engine("store file " + path_ + whose + why +
                    "); keeping changes in memory and saving them once it is free");
    }

    // The pending changes cannot be saved: they stay in memory for this run.
    void dropPending(const std::string& why) {
        for (const auto& [key, value] : pending_) {
            log_.engine("cannot save key \"" + key + "\" to store file " + path_ + " (" + why +
                        "); keeping it in memory for this run");
            unsaved_.insert_or_assign(key, value);
        }
        pending_.clear();
    }

    std::string path_;
    Log& log_;
    Db db_;
    Stmt upsert_, selectAll_, version_, begin_, commit_, rollback_;
    std::unique_ptr<Store> cache_;
    std::map<std::string, Value, std::less<>> pending_;  // written, not yet saved
    std::map<std::string, Value, std::less<>> unsaved_;  // could not be saved: kept over re-reads
    std::optional<FileId> file_;
    sqlite3_int64 dataVersion_ = 0;
    bool busyReported_ = false;
    bool gaveUp_ = false;  // the file could not be opened for a reason other than a lock
};

std::string timestampNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%S", &local);
    return buf;
}

bool pathTaken(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

enum class RenameResult { Done, Taken, Failed };

// Renames without ever replacing an existing file.
RenameResult renameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return RenameResult::Done;
    }
    if (errno == EEXIST) return RenameResult::Taken;
    if (errno != EINVAL && errno != ENOSYS) return RenameResult::Failed;
    // The file system cannot refuse a replace itself: check, then rename.
    if (pathTaken(to)) return RenameResult::Taken;
    std::error_code ec;
    fs::rename(from, to, ec);
    return ec ? RenameResult::Failed : RenameResult::Done;
}

// Moves the damaged file to "<path>.damaged-<time>",
// adding a counter if that name is taken. Returns the new name, or "".
std::string moveAside(const std::string& path) {
    const std::string base = path + ".damaged-" + timestampNow();
    for (int n = 1; n < 1000; ++n) {
        const std::string aside = n == 1 ? base : base + "-" + std::to_string(n);
        if (pathTaken(aside)) continue;
        const RenameResult moved = renameNoReplace(path, aside);
        if (moved == RenameResult::Taken) continue;
        if (moved == RenameResult::Failed) return "";
        return aside;
    }
    return "";
}

std::unique_ptr<Store> memoryFallback(Log& log, const std::string& path,
                                      const std::string& reason) {
    log.engine("cannot open store file " + path + " (" + reason +
               "); keeping preferences in memory for this run");
    return makeMemoryStore();
}

std::unique_ptr<Store> accept(const std::string& path, Log& log, Attempt opened) {
    if (opened.skippedRows > 0) {
        log.engine("store file " + path + ": ignored " + std::to_string(opened.skippedRows) +
                   " entries with no usable value");
    }
    if (sqlite3_db_readonly(opened.db.get(), "main") == 1) {
        log.engine("store file " + path + " is read-only; changes this run will not be saved");
    }
    auto store = std::make_unique<SqliteStore>(path, log);
    if (!store->adopt(opened)) {
        return memoryFallback(log, path, sqlite3_errstr(SQLITE_NOMEM));
    }
    return store;
}

// The store's values as the file holds them, read without touching it
// (nor its -wal or -shm), into `cache`.
void readAsItIs(const std::string& path, Store& cache) {
    sqlite3* raw = nullptr;
    const std::string uri = "file:" + path + "?immutable=1";
    if (fileAt(path) && sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                        nullptr) == SQLITE_OK) {
        Db db(raw);
        Stmt stmt = prepareOn(raw, kSelectAll);
        int skipped = 0;
        if (stmt) readRows(stmt.get(), cache, skipped);
    } else if (raw) {
        sqlite3_close_v2(raw);
    }
}

// A folder the game cannot write to: the store's values are read once
// (without touching the file) and changes stay in memory.
std::unique_ptr<Store> readOnlyFolder(const std::string& path, const fs::path& folder, Log& log,
                                      int error) {
    auto cache = makeMemoryStore();
    readAsItIs(path, *cache);
    log.engine("store file " + path + ": its folder " + folder.string() + " cannot be written (" +
               std::strerror(error) + "); changes this run will not be saved");
    return cache;
}

}  // namespace

std::unique_ptr<Store> openFileStore(const std::string& path, Log& log) {
    const fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) return memoryFallback(log, path, "cannot create folder: " + ec.message());
    }
    // SQLite writes its -wal and -shm files next to the store.
    const std::string where = folder.empty() ? "." : folder.string();
    if (::faccessat(AT_FDCWD, where.c_str(), W_OK | X_OK, AT_EACCESS) != 0 &&
        (errno == EACCES || errno == EROFS || errno == EPERM)) {
        return readOnlyFolder(path, where, log, errno);
    }

    Attempt first = Opener(path, kBusyTimeoutMs).run();
    if (first.kind == Attempt::Opened) return accept(path, log, std::move(first));
    if (first.kind == Attempt::Busy) {
        auto store = std::make_unique<SqliteStore>(path, log);
        store->waitForFile(first.reason);
        return store;
    }
    if (first.kind == Attempt::Foreign) {
        return memoryFallback(log, path, first.reason + "; it was left as it is");
    }
    if (first.kind == Attempt::Failed) {
        // Cannot be opened for writing (a full disk, a -shm that cannot be
        // made): the saved progress is still read, and changes stay in memory.
        auto cache = memoryFallback(log, path, first.reason);
        readAsItIs(path, *cache);
        return cache;
    }

    first.upsert.reset();
    first.db.reset();
    const std::string aside = moveAside(path);
    if (aside.empty()) {
        return memoryFallback(log, path,
                              "damaged (" + first.reason + ") and cannot be moved aside");
    }
    log.engine("store file " + path + " is damaged (" + first.reason + "); moved it to " + aside +
               " and started a fresh store");

    Attempt fresh = Opener(path, kBusyTimeoutMs).run();
    if (fresh.kind == Attempt::Opened) return accept(path, log, std::move(fresh));
    return memoryFallback(log, path, fresh.reason);
}

std::string defaultStorePath() {
    fs::path base;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is invalid by the base-directory rules: ignore it.
    if (xdg && *xdg == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            const passwd* pw = getpwuid(getuid());
            home = pw && pw->pw_dir ? pw->pw_dir : ".";
        }
        base = fs::path(home) / ".local" / "share";
    }
    return (base / "torvane" / "prefs.sqlite").string();
}

}  // namespace tv
