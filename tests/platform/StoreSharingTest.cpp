// The file store among other programs: another game process writing the
// same file, a lock held by some other program, another program's database
// at the store's path, a folder the game may not write, and a process killed
// in the middle of its writes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/StoreSupport.h"
#include "platform/core/Log.h"
#include "platform/store/Store.h"

namespace tv {
namespace {

// Runs `body` in a forked child process (no store may be open in this one:
// SQLite connections do not survive a fork) and returns what it reported: "" when all
// its checks held, else the first that failed.
std::string inChild(const std::function<std::string()>& body) {
    int fds[2];
    if (pipe(fds) != 0) return "pipe failed";
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const std::string result = body();
        const std::string report = result.empty() ? "ok" : result;
        if (write(fds[1], report.data(), report.size()) < 0) _exit(3);
        _exit(0);
    }
    close(fds[1]);
    std::string got;
    char buf[512];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) got.append(buf, std::size_t(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child failed: " + got;
    return got == "ok" ? "" : got;
}

std::string sqlText(const std::string& path, const std::string& query) {
    sqlite3* db = nullptr;
    std::string out;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, query.c_str(), -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW) {
            const auto* t = sqlite3_column_text(s, 0);
            out = t ? reinterpret_cast<const char*>(t) : "";
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return out;
}

std::vector<std::string> filesIn(const fs::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// --- another game process on the same file -----------------------------------

// The keys two games on one store both write: what this game holds, and
// what the other game sets meanwhile. A key the game adds (a best result, a
// setting) goes through the same store and belongs here as a row.
struct SharedKey {
    const char* key;
    const char* here;   // this game's value, as --set writes it
    const char* other;  // the other game's
};
const SharedKey kSharedKeys[] = {
    {"TotalLevelsUnlocked", "2", "10"}, {"Sound", "\"On\"", "\"Off\""},
    {"SoundValue", "1", "0"},           {"Controll", "1", "0"},
    {"Level10", nullptr, "1"},  // one only the other game writes
};

void set(Store& store, const char* key, const std::string& value) {
    if (value.front() == '"')
        store.setText(key, value.substr(1, value.size() - 2));
    else
        store.setInt(key, std::stoi(value));
}
std::string valueOf(Store& store, const char* key, const std::string& like) {
    return like.front() == '"' ? "\"" + store.getText(key) + "\""
                               : std::to_string(store.getInt(key));
}

// A game reads its keys, another game (a real second process) sets them
// and quits, and the first then raises the unlock by its own completion: it
// must start from the other's values, not from the copy it read at start.
TEST(StoreOtherProcess, ReadsSeeWhatAnotherProcessCommitted) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    QuietLog log;
    auto store = openFileStore(path, log);
    std::string sets;
    for (const SharedKey& k : kSharedKeys) {
        if (k.here) {
            set(*store, k.key, k.here);
            ASSERT_EQ(valueOf(*store, k.key, k.here), k.here) << k.key;
        }
        sets += std::string(" --set '") + k.key + "=" + k.other + "'";
    }

    const std::string command = std::string("'") + TORVANE_BINARY +
                                "' --headless --frames 1 --store '" + path + "'" + sets +
                                " --log /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    for (const SharedKey& k : kSharedKeys)
        EXPECT_EQ(valueOf(*store, k.key, k.other), k.other) << k.key;
    const int unlocked = store->getInt("TotalLevelsUnlocked");
    store->setInt("TotalLevelsUnlocked", std::max(unlocked, 3));
    store.reset();

    QuietLog again;
    auto reader = openFileStore(path, again);
    for (const SharedKey& k : kSharedKeys)
        EXPECT_EQ(valueOf(*reader, k.key, k.other), k.other) << k.key;
    EXPECT_EQ(log.engineLines(), std::vector<std::string>{});
}

// A write that fails (past a file size limit) stays in memory over later
// re-reads; once a later write of the key is saved, the file's value counts
// again, so another game's change to it is seen.
TEST(StoreOtherProcess, AFailedWriteCountsOnlyUntilTheKeyIsSavedAgain) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    EXPECT_EQ(inChild([&]() -> std::string {
                  signal(SIGXFSZ, SIG_IGN);
                  Log log;
                  log.setSink(nullptr);
                  auto store = openFileStore(path, log);
                  rlimit limit{};
                  getrlimit(RLIMIT_FSIZE, &limit);
                  const rlimit none{0, limit.rlim_max};
                  setrlimit(RLIMIT_FSIZE, &none);
                  store->setInt("Level", 1);  // cannot grow the -wal: kept in memory
                  setrlimit(RLIMIT_FSIZE, &limit);
                  if (store->getInt("Level") != 1) return "the failed write was lost";
                  store->setInt("Level", 2);  // saved
                  auto other = openFileStore(path, log);
                  other->setInt("Level", 3);
                  if (store->getInt("Level") != 3)
                      return "read " + std::to_string(store->getInt("Level")) +
                             " after the other game saved 3";
                  return "";
              }),
              "");
}

// --- a lock held by another program ------------------------------------------

struct LockCase {
    std::string name;
    bool rollbackFile;  // a file in the rollback-journal mode, so the lock also stops reads
    // The saved values read while the lock is held: our files are in WAL
    // mode, where readers never wait for a writer.
    bool readableUnderLock;
};

const LockCase kLockCases[] = {{"WriteLockOnOurFile", false, true},
                               {"ExclusiveLockOnOlderFile", true, false}};

void PrintTo(const LockCase& c, std::ostream* os) {
    *os << c.name;
}

class StoreLock : public testing::TestWithParam<LockCase> {};

TEST_P(StoreLock, WritesWaitAndAreSavedOnceTheLockEnds) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    if (GetParam().rollbackFile) {
        sqlExec(path,
                "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER,"
                " text_value TEXT, CHECK ((int_value IS NULL) <> (text_value IS NULL)))"
                " WITHOUT ROWID; INSERT INTO prefs VALUES('volume', 8, NULL);");
    } else {
        QuietLog log;
        openFileStore(path, log)->setInt("volume", 8);
    }

    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    QuietLog log;
    auto store = openFileStore(path, log);
    EXPECT_EQ(store->getInt("volume"), GetParam().readableUnderLock ? 8 : 0);
    store->setInt("level", 4);
    store->setText("name", "Ryn");
    store->setInt("level", 5);
    EXPECT_EQ(store->getInt("level"), 5);
    EXPECT_EQ(store->getText("name"), "Ryn");
    // Reported once, naming the file, however many writes wait.
    auto lines = log.engineLines();
    ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(log.lines());
    EXPECT_NE(lines[0].find(path), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("locked"), std::string::npos) << lines[0];

    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);

    // The next store call finds the file free: the waiting writes go in and
    // the values that were in the file are read.
    store->setInt("after", 1);
    EXPECT_EQ(store->getInt("volume"), 8);
    QuietLog otherLog;
    auto other = openFileStore(path, otherLog);
    EXPECT_EQ(other->getInt("level"), 5);
    EXPECT_EQ(other->getText("name"), "Ryn");
    EXPECT_EQ(other->getInt("after"), 1);
    EXPECT_EQ(other->getInt("volume"), 8);
    EXPECT_EQ(otherLog.engineLines(), std::vector<std::string>{});
    lines = log.engineLines();
    ASSERT_EQ(lines.size(), 2u) << testing::PrintToString(log.lines());
    EXPECT_NE(lines[1].find("saved"), std::string::npos) << lines[1];
}

// A lock that outlasts the run: the waiting writes are tried once more at
// close, and what could not be saved is said.
TEST(StoreLockAtClose, UnsavedChangesAreReported) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    {
        QuietLog log;
        openFileStore(path, log)->setInt("volume", 8);
    }
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    QuietLog log;
    openFileStore(path, log)->setInt("volume", 2);
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);

    const auto lines = log.engineLines();
    ASSERT_EQ(lines.size(), 2u) << testing::PrintToString(log.lines());
    EXPECT_NE(lines[1].find("not saved"), std::string::npos) << lines[1];
    QuietLog again;
    EXPECT_EQ(openFileStore(path, again)->getInt("volume"), 8);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StoreLock, testing::ValuesIn(kLockCases),
                         [](const auto& info) { return info.param.name; });

// --- another program's database ----------------------------------------------

struct ForeignCase {
    std::string name;
    std::string sql;
    // What the program left next to it: nothing, its last commit still in
    // its -wal (killed, or still running, in WAL mode), or a hot rollback
    // journal (killed in the middle of a transaction).
    enum Left { Nothing, PendingWal, HotJournal, GrownPast64MiB } left = Nothing;
};

// Builds a foreign file; with walPending its -wal keeps the last commit.
void makeForeign(const std::string& path, const ForeignCase& c) {
    if (c.left == ForeignCase::Nothing || c.left == ForeignCase::GrownPast64MiB) {
        sqlExec(path, c.sql);
        if (c.left == ForeignCase::GrownPast64MiB)
            fs::resize_file(path, (std::uintmax_t{64} << 20) + 4096);
        return;
    }
    if (c.left == ForeignCase::HotJournal) {
        sqlExec(path, c.sql);
        const pid_t pid = fork();
        if (pid == 0) {  // dies with its transaction half written
            sqlite3* db = nullptr;
            sqlite3_open(path.c_str(), &db);
            sqlite3_exec(db,
                         "PRAGMA cache_size=1; BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL"
                         " SELECT i + 1 FROM n WHERE i < 200) INSERT INTO users SELECT"
                         " hex(randomblob(500)) FROM n;",
                         nullptr, nullptr, nullptr);
            _exit(0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(fs::exists(path + "-journal"));
        return;
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0", nullptr, nullptr,
                 nullptr);
    int on = 1;
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, &on);
    ASSERT_EQ(sqlite3_exec(db, c.sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    ASSERT_TRUE(fs::exists(path + "-wal"));
}

// Every file of a folder with its size and a hash of its bytes.
std::vector<std::string> snapshot(const fs::path& dir) {
    std::vector<std::string> out;
    for (const auto& name : filesIn(dir)) {
        const std::string bytes = readBytes((dir / name).string());
        out.push_back(name + " " + std::to_string(bytes.size()) + " bytes, hash " +
                      std::to_string(std::hash<std::string>{}(bytes)));
    }
    return out;
}

const ForeignCase kForeignCases[] = {
    {"UnmarkedWithOtherTables",
     "CREATE TABLE users(name TEXT, score REAL); INSERT INTO users VALUES('ryn', 1.5);"},
    // Unmarked, with a table of its own that happens to be named prefs.
    {"UnmarkedWithItsOwnPrefsTable", "CREATE TABLE prefs(name TEXT, value BLOB);"},
    {"UnmarkedPrefsWithOtherColumns",
     "CREATE TABLE prefs(name TEXT, score REAL); INSERT INTO prefs VALUES('ryn', 1.5);"},
    {"UnmarkedPrefsWithAnExtraColumn",
     "CREATE TABLE prefs(key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT,"
     " owner TEXT NOT NULL);"},
    {"UnmarkedWithOurTableBesideItsOwn",
     "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, text_value TEXT)"
     " WITHOUT ROWID; CREATE TABLE users(name TEXT);"},
    {"UnmarkedWithAnIndexNamedPrefs",
     "CREATE TABLE other(k TEXT); CREATE INDEX prefs ON other(k);"},
    {"UnmarkedWithItsLastCommitInItsWal",
     "CREATE TABLE users(name TEXT); INSERT INTO users VALUES('ryn');", ForeignCase::PendingWal},
    {"UnmarkedWithAHotJournal", "CREATE TABLE users(name TEXT); INSERT INTO users VALUES('ryn');",
     ForeignCase::HotJournal},
    {"MarkedWithItsLastCommitInItsWal",
     "PRAGMA application_id=1234; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL,"
     " int_value INTEGER, text_value TEXT) WITHOUT ROWID; INSERT INTO prefs VALUES('a', 1, NULL);",
     ForeignCase::PendingWal},
    // Far larger than any store: neither read nor moved.
    {"LargerThan64MiB",
     "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER,"
     " text_value TEXT) WITHOUT ROWID;",
     ForeignCase::GrownPast64MiB},
    {"MarkedByAnotherProgram",
     "PRAGMA application_id=1234; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL,"
     " int_value INTEGER, text_value TEXT) WITHOUT ROWID;"
     " INSERT INTO prefs VALUES('volume', 3, NULL);"},
};

void PrintTo(const ForeignCase& c, std::ostream* os) {
    *os << c.name;
}

class StoreForeignFile : public testing::TestWithParam<ForeignCase> {};

TEST_P(StoreForeignFile, IsLeftUntouchedAndTheRunGoesOnInMemory) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    makeForeign(path, GetParam());
    const auto before = snapshot(dir.path());

    QuietLog log;
    {
        auto store = openFileStore(path, log);
        store->setInt("volume", 6);
        EXPECT_EQ(store->getInt("volume"), 6);
    }
    EXPECT_EQ(snapshot(dir.path()), before);
    const auto lines = log.engineLines();
    ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(log.lines());
    EXPECT_NE(lines[0].find(path), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("another program"), std::string::npos) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(Kinds, StoreForeignFile, testing::ValuesIn(kForeignCases),
                         [](const auto& info) { return info.param.name; });

// --- a file moved over the store while the game runs --------------------------

// Another store (or another program's database) is moved over the open one,
// as `mv new.sqlite prefs.sqlite` does. The game lets go of the old file, so
// its -wal is never laid over the new one, and goes on with what is there
// now: a store is read (and written), another program's file is left alone.
TEST(StoreReplacedFile, TheGameFollowsTheNewFileAndTheOldWalStaysOff) {
    struct Row {
        const char* name;
        bool foreign;
    };
    for (const Row& row : {Row{"a store", false}, Row{"another program's database", true}}) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const std::string path = dir.file("prefs.sqlite"), next = dir.file("new.sqlite");
        QuietLog log;
        auto running = openFileStore(path, log);
        running->setInt("Old", 1);
        if (row.foreign) {
            sqlExec(next, "CREATE TABLE users(name TEXT); INSERT INTO users VALUES('ryn');");
        } else {
            QuietLog other;
            openFileStore(next, other)->setInt("New", 2);
        }
        const std::string moved = readBytes(next);
        ASSERT_EQ(std::rename(next.c_str(), path.c_str()), 0);

        EXPECT_EQ(running->getInt("New"), row.foreign ? 0 : 2);
        EXPECT_EQ(running->has("Old"), row.foreign);  // a foreign file: the run's copy goes on
        // A second game opening now meets the new file alone.
        QuietLog second;
        {
            auto another = openFileStore(path, second);
            EXPECT_FALSE(another->has("Old"));
            EXPECT_EQ(another->getInt("New"), row.foreign ? 0 : 2);
        }
        running->setInt("Later", 3);
        running.reset();
        if (row.foreign) {
            EXPECT_EQ(readBytes(path), moved);
            EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"prefs.sqlite"});
        } else {
            QuietLog again;
            auto reopened = openFileStore(path, again);
            EXPECT_EQ(reopened->getInt("New"), 2);
            EXPECT_EQ(reopened->getInt("Later"), 3);
            EXPECT_FALSE(reopened->has("Old"));
        }
        const auto lines = log.engineLines();
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines[0].find("was replaced while the game ran"), std::string::npos) << lines[0];
    }
}

// Our own files carry the mark, and a store from before the mark is adopted.
TEST(StoreMark, FreshAndOlderStoresAreMarkedAsOurs) {
    TempDir dir;
    const std::string fresh = dir.file("fresh.sqlite");
    const std::string older = dir.file("older.sqlite");
    sqlExec(older,
            "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER,"
            " text_value TEXT, CHECK ((int_value IS NULL) <> (text_value IS NULL)))"
            " WITHOUT ROWID; INSERT INTO prefs VALUES('volume', 8, NULL);");
    QuietLog log;
    openFileStore(fresh, log)->setInt("volume", 1);
    EXPECT_EQ(openFileStore(older, log)->getInt("volume"), 8);
    const std::string freshId = sqlText(fresh, "PRAGMA application_id");
    EXPECT_NE(freshId, "0");
    EXPECT_EQ(sqlText(older, "PRAGMA application_id"), freshId);
    EXPECT_EQ(sqlText(fresh, "PRAGMA user_version"), "1");
    EXPECT_EQ(log.engineLines(), std::vector<std::string>{});
}

// --- a folder the game may not write -----------------------------------------

// Root may write anywhere, so the store is opened by an ordinary user then.
TEST(StoreReadOnlyFolder, IsSaidOnceAtOpenAndTheValuesAreRead) {
    TempDir dir;
    const fs::path folder = dir.path() / "data";
    const std::string path = (folder / "prefs.sqlite").string();
    {
        QuietLog log;
        openFileStore(path, log)->setInt("volume", 5);
    }
    ASSERT_EQ(filesIn(folder), std::vector<std::string>{"prefs.sqlite"});
    const std::string before = readBytes(path);
    chmod(path.c_str(), 0666);
    chmod(dir.path().c_str(), 0755);
    chmod(folder.c_str(), 0555);

    const std::string result = inChild([&]() -> std::string {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return "cannot drop root";
        QuietLog log;
        auto store = openFileStore(path, log);
        if (store->getInt("volume") != 5) return "the stored value was not read";
        store->setInt("volume", 7);
        store->setText("name", "Ryn");
        if (store->getInt("volume") != 7) return "a write was lost in memory";
        const auto lines = log.engineLines();
        if (lines.size() != 1) return "expected one line, got " + testing::PrintToString(lines);
        if (lines[0].find(path) == std::string::npos ||
            lines[0].find(folder.string()) == std::string::npos ||
            lines[0].find("cannot be written") == std::string::npos) {
            return "the line does not name the file and its folder: " + lines[0];
        }
        return "";
    });
    chmod(folder.c_str(), 0755);
    EXPECT_EQ(result, "");
    EXPECT_EQ(readBytes(path), before);
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{"prefs.sqlite"});
}

// --- killed mid-write --------------------------------------------------------

// A game killed at any moment of its writes leaves a file that opens as it
// is, with every write that had returned before the kill.
TEST(StoreKilled, EveryReturnedWriteSurvivesASigkill) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> delayUs(0, 8000);
    struct Written {
        std::string key;
        int value;
    };
    std::vector<Written> confirmed;
    constexpr int kKills = 200;
    for (int run = 0; run < kKills; ++run) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            Log log;
            log.setSink(nullptr);
            auto store = openFileStore(path, log);
            for (int i = 0;; ++i) {
                store->setInt("run" + std::to_string(run) + "-" + std::to_string(i), i);
                // Reported only once the write returned.
                const std::int32_t done = i;
                if (write(fds[1], &done, sizeof done) != sizeof done) _exit(3);
            }
        }
        close(fds[1]);
        // Every other run is killed at a moment after its first write, the
        // rest at any moment from the start (opening, recovering, writing).
        std::int32_t done;
        if (run % 2 == 1) {
            ASSERT_EQ(read(fds[0], &done, sizeof done), ssize_t(sizeof done)) << "run " << run;
            confirmed.push_back({"run" + std::to_string(run) + "-" + std::to_string(done), done});
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "run " << run;
        while (read(fds[0], &done, sizeof done) == sizeof done) {
            confirmed.push_back({"run" + std::to_string(run) + "-" + std::to_string(done), done});
        }
        close(fds[0]);
    }
    ASSERT_GE(confirmed.size(), std::size_t(kKills / 2));

    EXPECT_EQ(sqlText(path, "PRAGMA integrity_check"), "ok");
    QuietLog log;
    auto store = openFileStore(path, log);
    for (const auto& w : confirmed) {
        ASSERT_TRUE(store->has(w.key)) << w.key;
        ASSERT_EQ(store->getInt(w.key), w.value) << w.key;
    }
    EXPECT_EQ(log.engineLines(), std::vector<std::string>{});
    for (const auto& name : filesIn(dir.path())) {
        EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
    }
}

}  // namespace
}  // namespace tv
