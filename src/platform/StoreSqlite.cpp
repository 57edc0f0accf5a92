// The file-backed store: one SQLite file holding a single table of
// preferences, with an in-memory copy that serves every read.
//
// Journal mode: the classic rollback journal (journal_mode=DELETE) with
// synchronous=EXTRA. Prefs are written rarely and read from the cache, so
// WAL's faster writes buy nothing here, while its -wal/-shm side files stay
// next to the file as long as any process has it open, need shared memory
// (unusable on network home folders) and mean a copy of prefs.sqlite alone
// may miss recent writes. With a rollback journal the file on disk is
// complete whenever no write is in flight, and two game processes simply
// take turns through SQLite's file locks (each waits up to the busy timeout
// instead of failing). FULL syncs the journal and the file on each commit;
// EXTRA also syncs the folder after the journal is deleted, which is the
// commit point in this mode, so a write that returned survives a power cut.
#include <sqlite3.h>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "platform/Log.h"
#include "platform/Store.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 5000;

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

// The outcome of trying to open the file as a store.
struct Attempt {
    enum Kind { Opened, Damaged, Failed } kind = Failed;
    std::string reason;
    Db db;
    Stmt upsert;
    std::unique_ptr<Store> cache;
    int skippedRows = 0;
};

class Opener {
  public:
    explicit Opener(const std::string& path) : path_(path) {}

    Attempt run() {
        if (open() && exec("PRAGMA journal_mode=DELETE", false) &&
            exec("PRAGMA synchronous=EXTRA", false) && quickCheck() && exec(kCreateTable, true) &&
            checkColumns() && prepareUpsert() && load()) {
            out_.kind = Attempt::Opened;
        }
        return std::move(out_);
    }

  private:
    bool open() {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(path_.c_str(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        out_.db.reset(raw);
        if (rc != SQLITE_OK) return fail(rc, false);
        sqlite3_extended_result_codes(raw, 1);
        sqlite3_busy_timeout(raw, kBusyTimeoutMs);
        return true;
    }

    // A file that is not a database, is corrupt, or whose table cannot be
    // used as ours is damaged; anything else (busy, I/O, permissions) is a
    // failure that must leave the file alone.
    bool fail(int rc, bool schemaStep) {
        const bool damaged = isDamage(rc) || (schemaStep && (rc & 0xff) == SQLITE_ERROR);
        const char* why = out_.db ? sqlite3_errmsg(out_.db.get()) : sqlite3_errstr(rc);
        return reject(damaged, why);
    }

    bool reject(bool damaged, std::string reason) {
        out_.kind = damaged ? Attempt::Damaged : Attempt::Failed;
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
        return verdict == "ok" || reject(true, "integrity check: " + verdict);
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
               reject(true, "table prefs has other columns");
    }

    bool prepareUpsert() {
        out_.upsert = prepare(kUpsert, true);
        return out_.upsert != nullptr;
    }

    bool load() {
        Stmt stmt = prepare(kSelectAll, true);
        if (!stmt) return false;
        out_.cache = makeMemoryStore();
        sqlite3_stmt* s = stmt.get();
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            const std::string key = columnText(s, 0);
            const sqlite3_int64 i = sqlite3_column_int64(s, 1);
            if (sqlite3_column_type(s, 1) == SQLITE_INTEGER && i >= INT32_MIN && i <= INT32_MAX) {
                out_.cache->setInt(key, static_cast<std::int32_t>(i));
            } else if (sqlite3_column_type(s, 2) == SQLITE_TEXT) {
                out_.cache->setText(key, columnText(s, 2));
            } else {
                ++out_.skippedRows;
            }
        }
        return !stepFailed(rc, true);
    }

    const std::string& path_;
    Attempt out_;
};

class SqliteStore final : public Store {
  public:
    SqliteStore(std::string path, Log& log, Attempt opened)
        : path_(std::move(path)),
          log_(log),
          db_(std::move(opened.db)),
          upsert_(std::move(opened.upsert)),
          cache_(std::move(opened.cache)) {}

    std::int32_t getInt(std::string_view key) override { return cache_->getInt(key); }
    std::string getText(std::string_view key) override { return cache_->getText(key); }
    bool has(std::string_view key) override { return cache_->has(key); }
    std::vector<Entry> all() override { return cache_->all(); }

    void setInt(std::string_view key, std::int32_t value) override {
        sqlite3_stmt* s = upsert_.get();
        bindText(s, 1, key);
        sqlite3_bind_int(s, 2, value);
        sqlite3_bind_null(s, 3);
        commit(key);
        cache_->setInt(key, value);
    }

    void setText(std::string_view key, std::string_view value) override {
        sqlite3_stmt* s = upsert_.get();
        bindText(s, 1, key);
        sqlite3_bind_null(s, 2);
        bindText(s, 3, value);
        commit(key);
        cache_->setText(key, value);
    }

  private:
    // Runs the bound upsert as its own transaction. On failure the value
    // still goes to the cache, so the rest of the run sees it.
    void commit(std::string_view key) {
        sqlite3_stmt* s = upsert_.get();
        const int rc = sqlite3_step(s);
        if (rc != SQLITE_DONE) {
            log_.engine("cannot save key \"" + std::string(key) + "\" to store file " + path_ +
                        " (" + sqlite3_errmsg(db_.get()) + "); keeping it in memory for this run");
        }
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }

    std::string path_;
    Log& log_;
    Db db_;
    Stmt upsert_;
    std::unique_ptr<Store> cache_;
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
    return std::make_unique<SqliteStore>(path, log, std::move(opened));
}

}  // namespace

std::unique_ptr<Store> openFileStore(const std::string& path, Log& log) {
    const fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) return memoryFallback(log, path, "cannot create folder: " + ec.message());
    }

    Attempt first = Opener(path).run();
    if (first.kind == Attempt::Opened) return accept(path, log, std::move(first));
    if (first.kind == Attempt::Failed) return memoryFallback(log, path, first.reason);

    first.upsert.reset();
    first.db.reset();
    const std::string aside = moveAside(path);
    if (aside.empty()) {
        return memoryFallback(log, path,
                              "damaged (" + first.reason + ") and cannot be moved aside");
    }
    log.engine("store file " + path + " is damaged (" + first.reason + "); moved it to " + aside +
               " and started a fresh store");

    Attempt fresh = Opener(path).run();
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
