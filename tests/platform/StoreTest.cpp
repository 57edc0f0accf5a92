// The key-value store: the same behaviour table runs against the memory
// store, the file store, and the file store after a restart; then the file
// store's own duties (damaged files, folders, sharing a file, write errors).
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "platform/StoreSupport.h"
#include "platform/core/Log.h"
#include "platform/store/Store.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

// Puts the type into the text, so int 3 gives `int 3` and the text "3" gives `text "3"`, and a
// store that mixes up the two types fails the comparison. Texts over 64 bytes shrink to length and
// hash, which keeps a 100000-byte value out of a failure message.
std::string describe(const Store::Value& v) {
    if (const auto* i = std::get_if<std::int32_t>(&v)) return "int " + std::to_string(*i);
    const auto& s = std::get<std::string>(v);
    if (s.size() <= 64) return "text \"" + s + "\"";
    return "text of " + std::to_string(s.size()) + " bytes, hash " +
           std::to_string(std::hash<std::string>{}(s));
}

// Keeps the order of the entries, so comparing two of these lists also checks sorting, duplicates
// and extra keys.
std::vector<std::string> describe(const std::vector<Store::Entry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.key + " = " + describe(e.value));
    return out;
}

// The type held in the value picks the setter, so one list of entries can mix numbers and texts.
void write(Store& store, const Store::Entry& e) {
    if (const auto* i = std::get_if<std::int32_t>(&e.value)) {
        store.setInt(e.key, *i);
    } else {
        store.setText(e.key, std::get<std::string>(e.value));
    }
}

// Checks every read of `store` against the entries it should hold exactly.
void expectHolds(Store& store, const std::vector<Store::Entry>& expected,
                 const std::vector<std::string>& absent) {
    // Compares whole lists, so a leftover entry fails here even when the test names it in neither
    // `expected` nor `absent`.
    EXPECT_EQ(describe(store.all()), describe(expected));
    for (const auto& e : expected) {
        SCOPED_TRACE("key \"" + e.key + "\"");
        EXPECT_TRUE(store.has(e.key));
        const auto* i = std::get_if<std::int32_t>(&e.value);
        const auto* s = std::get_if<std::string>(&e.value);
        // Both getters run on each key, and the one for the other type must give its default.
        // After slot = "three", getInt must return 0; after slot = 3, getText must return "".
        EXPECT_EQ(store.getInt(e.key), i ? *i : 0);
        EXPECT_EQ(store.getText(e.key), s ? *s : "");
    }
    for (const auto& key : absent) {
        SCOPED_TRACE("absent key \"" + key + "\"");
        // The getters return 0 and "" for stored values too, so only has() and all() can tell a
        // missing key from a stored zero or empty text.
        EXPECT_FALSE(store.has(key));
        EXPECT_EQ(store.getInt(key), 0);
        EXPECT_EQ(store.getText(key), "");
    }
}

// --- the behaviour table, for every implementation ---------------------------

enum class Impl { Memory, File, FileReopened };

// `expected` holds one entry per key, sorted by the key's bytes, whatever the order of `writes`.
// `name` becomes part of a GoogleTest test name, so it must be unique in the table and use only
// letters, digits and underscores.
struct Case {
    std::string name;
    std::vector<Store::Entry> writes;    // in order
    std::vector<Store::Entry> expected;  // what all() must return, in order
    std::vector<std::string> absent;
};

// Must stay above kCases, which copies it during start-up: globals in one source file are
// initialised in the order they are defined.
const std::string kLongText(100000, 'x');

// These rows run against every Impl, so a row may only ask for behaviour that the memory store and
// the file store share. Keys in `absent` are near misses, such as another case, a trailing space
// or a prefix, which catch loose key matching.
const Case kCases[] = {
    {"Empty", {}, {}, {"volume", ""}},
    {"IntRoundTrip", {{"volume", 7}}, {{"volume", 7}}, {"Volume", "volume ", "volum"}},
    {"ZeroIsPresent", {{"deaths", 0}}, {{"deaths", 0}}, {}},
    {"IntExtremes",
     {{"max", INT32_MAX}, {"min", INT32_MIN}, {"minus", -1}, {"big", -123456789}},
     {{"big", -123456789}, {"max", INT32_MAX}, {"min", INT32_MIN}, {"minus", -1}},
     {}},
    {"TextRoundTrip",
     {{"name", "Ryn"}, {"empty", ""}, {"utf8", "h\xC3\xA9llo \xE2\x9C\x93"}, {"long", kLongText}},
     {{"empty", ""}, {"long", kLongText}, {"name", "Ryn"}, {"utf8", "h\xC3\xA9llo \xE2\x9C\x93"}},
     {"Name"}},
    {"IntReplacedByText", {{"slot", 3}, {"slot", "three"}}, {{"slot", "three"}}, {}},
    {"TextReplacedByInt", {{"slot", "three"}, {"slot", 3}}, {{"slot", 3}}, {}},
    {"LastWriteWins",
     {{"a", 1}, {"b", "x"}, {"a", 2}, {"b", "y"}, {"a", -5}},
     {{"a", -5}, {"b", "y"}},
     {}},
    // Byte order: "" first, capitals before lower case, prefixes first, and
    // a UTF-8 lead byte (0xC3) after every ASCII byte.
    {"AllSortedByBytes",
     {{"b", 1}, {"\xC3\xA9t\xC3\xA9", 2}, {"a", 3}, {"ab", 4}, {"B", 5}, {"", 6}, {"z", 7}},
     {{"", 6}, {"B", 5}, {"a", 3}, {"ab", 4}, {"b", 1}, {"z", 7}, {"\xC3\xA9t\xC3\xA9", 2}},
     {}},
    {"SqlLookingKeysAreLiteral",
     {{"x'); DROP TABLE prefs; --", 1},
      {"\"quoted\" 'both'", "'; DELETE FROM prefs; --"},
      {"%", "?1"},
      {"keep", 9}},
     {{"\"quoted\" 'both'", "'; DELETE FROM prefs; --"},
      {"%", "?1"},
      {"keep", 9},
      {"x'); DROP TABLE prefs; --", 1}},
     {"x", "_", "' OR '1'='1"}},
};

// The switch has no default, so a compiler that warns about unhandled enum values can point here
// when Impl grows. The results go into test names and must stay plain words.
std::string implName(Impl impl) {
    switch (impl) {
        case Impl::Memory:
            return "Memory";
        case Impl::File:
            return "File";
        case Impl::FileReopened:
            return "FileReopened";
    }
    return "?";
}

// Makes the store to write through and the store to read from (the same
// object, except after a restart).
void PrintTo(Impl impl, std::ostream* os) {
    *os << implName(impl);
}
// GoogleTest finds PrintTo by argument type and uses it to show the parameter. Without it, a
// struct like this is printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Owns all that one store needs for a test: folder, path, log and the store itself. Write through
// writer() first, then call reader() once and use what it returns for the checks.
class StoreUnderTest {
  public:
    explicit StoreUnderTest(Impl impl) : impl_(impl), path_(dir_.file("prefs.sqlite")) {
        writer_ = open();
    }

    Store& writer() { return *writer_; }

    // For FileReopened this closes the store and opens the same path again, so what it returns can
    // only know what reached the file. Every such call reopens, and references taken earlier from
    // writer() or reader() are then dangling.
    Store& reader() {
        if (impl_ == Impl::FileReopened) {
            // Closes the old store before the new one opens. With the assignment alone, open()
            // would run while the old store still held the file.
            writer_.reset();
            writer_ = open();
        }
        return *writer_;
    }

    // One log serves the first open and the reopen, so a complaint from either shows up here.
    const QuietLog& log() const { return log_; }

  private:
    std::unique_ptr<Store> open() {
        return impl_ == Impl::Memory ? makeMemoryStore() : openFileStore(path_, log_);
    }

    // The order of these members matters. path_ is built from dir_, so dir_ comes first.
    // Destruction runs backwards, so writer_ closes before its log goes away and before dir_
    // deletes the folder.
    Impl impl_;
    TempDir dir_;
    std::string path_;
    QuietLog log_;
    std::unique_ptr<Store> writer_;
};

// Combine pairs each of the 3 implementations with each of the 10 rows of kCases, which gives 30
// tests.
class StoreBehaviour : public testing::TestWithParam<std::tuple<Impl, Case>> {};

TEST_P(StoreBehaviour, ReadsWhatWasWritten) {
    const auto& [impl, c] = GetParam();
    StoreUnderTest sut(impl);
    for (const auto& w : c.writes) write(sut.writer(), w);
    // reader() is called once and its result passed on, so the reopen happens a single time, after
    // the last write.
    expectHolds(sut.reader(), c.expected, c.absent);
    // Ordinary use, including a restart, must not log a single engine line.
    EXPECT_EQ(sut.log().engineLines(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(AllStores, StoreBehaviour,
                         testing::Combine(testing::Values(Impl::Memory, Impl::File,
                                                          Impl::FileReopened),
                                          testing::ValuesIn(kCases)),
                         [](const auto& info) {
                             // Gives names such as FileReopened_IntExtremes, which can be used in
                             // a test filter.
                             return implName(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param).name;
                         });

// Kept apart from the table because Case holds its keys and texts as std::string, which cannot
// express a view without a data pointer.
class StoreViews : public testing::TestWithParam<Impl> {};

// A default string_view has no data pointer; it must still mean "" (a key
// and a text), not a missing value.
TEST_P(StoreViews, EmptyViewsAreEmptyTexts) {
    StoreUnderTest sut(GetParam());
    // SQLite's sqlite3_bind_text binds NULL when it gets a null pointer, whatever the length. An
    // empty view must therefore not reach it as it is, or the key or text would be stored as a
    // missing value.
    sut.writer().setText(std::string_view{}, std::string_view{});
    sut.writer().setText("title", std::string_view{});
    expectHolds(sut.reader(), {{"", ""}, {"title", ""}}, {});
    EXPECT_EQ(sut.log().engineLines(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(AllStores, StoreViews,
                         testing::Values(Impl::Memory, Impl::File, Impl::FileReopened),
                         [](const auto& info) { return implName(info.param); });

// --- damaged files -----------------------------------------------------------

std::vector<std::string> damagedCopies(const std::string& path) {
    std::vector<std::string> out;
    // Copies are looked for in the file's own folder, and any name that continues after
    // ".damaged-" counts. isDamagedName checks the exact form separately.
    const std::string prefix = fs::path(path).filename().string() + ".damaged-";
    for (const auto& e : fs::directory_iterator(fs::path(path).parent_path())) {
        if (e.path().filename().string().starts_with(prefix)) out.push_back(e.path().string());
    }
    // directory_iterator gives no fixed order, so sorting keeps results comparable.
    std::sort(out.begin(), out.end());
    return out;
}

// "prefs.sqlite.damaged-" then a time like 20261222T183000.
bool isDamagedName(const std::string& name) {
    const std::string prefix = "prefs.sqlite.damaged-";
    // The stamp is 15 characters: 8 digits for the date, a T at index 8, then 6 digits for the
    // time. Only this shape is checked, not whether the date exists.
    if (!name.starts_with(prefix) || name.size() != prefix.size() + 15) return false;
    const std::string stamp = name.substr(prefix.size());
    for (std::size_t i = 0; i < stamp.size(); ++i) {
        // The cast matters because std::isdigit is undefined for negative values, which a plain
        // char can hold for bytes above 0x7F.
        const bool ok =
            i == 8 ? stamp[i] == 'T' : std::isdigit(static_cast<unsigned char>(stamp[i]));
        if (!ok) return false;
    }
    return true;
}

// `make` gets a path where no file exists yet and must leave a non-empty file there. It returns
// void because GoogleTest's ASSERT macros only compile in void functions.
struct DamageCase {
    std::string name;
    std::function<void(const std::string& path)> make;
};

const DamageCase kDamageCases[] = {
    {"GarbageBytes",
     [](const std::string& path) {
         // Makes 12 + 5000 bytes that do not begin with SQLite's file header. As 37 is odd, the
         // multiples run through all 256 byte values, zero bytes included.
         std::string bytes = "not a store\n";
         for (int i = 0; i < 5000; ++i) bytes += static_cast<char>((i * 37) & 0xff);
         writeBytes(path, bytes);
     }},
    {"SameColumnsButNoUniqueKey",
     [](const std::string& path) {
         // A sound database whose column names match; only the uniqueness of `key` is missing, so
         // nothing in the table stops two rows for one key.
         sqlExec(path,
                 "CREATE TABLE prefs(key TEXT, int_value INTEGER, text_value TEXT);"
                 "INSERT INTO prefs VALUES('a', 1, NULL);");
     }},
    // The table reads fine but the free-page list points past the end of
    // the file, so a later write would fail.
    {"CorruptFreeList",
     [](const std::string& path) {
         // Fills junk with 50 blobs of 1000 bytes and drops it, so its pages go to SQLite's free
         // list while the prefs table stays whole.
         sqlExec(path,
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER,"
                 " text_value TEXT) WITHOUT ROWID;"
                 "INSERT INTO prefs VALUES('volume', 3, NULL);"
                 "CREATE TABLE junk(x);"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50)"
                 " INSERT INTO junk SELECT randomblob(1000) FROM n;"
                 "DROP TABLE junk;");
         std::string bytes = readBytes(path);
         // Guards the offsets below: substr and replace throw when they start past the end.
         ASSERT_GT(bytes.size(), 40u);
         ASSERT_NE(bytes.substr(36, 4), std::string(4, '\0'));      // pages are on the free list
         // In SQLite's header, bytes 32 to 35 hold the first free-list page, big-endian, and bytes
         // 36 to 39 the number of free pages. The value written is page 8388607, far beyond this
         // small file. The explicit length 4 is needed because the literal starts with a zero byte
         // and would otherwise make an empty string.
         bytes.replace(32, 4, std::string("\x00\x7f\xff\xff", 4));  // first free page: far away
         writeBytes(path, bytes);
     }},
    {"CorruptPages",
     [](const std::string& path) {
         {
             // The inner block closes the store before the bytes are read, so the 300 entries are
             // in the main file and not in a side file.
             QuietLog log;
             auto store = openFileStore(path, log);
             for (int i = 0; i < 300; ++i) {
                 store->setText("key" + std::to_string(i), std::string(100, 'v'));
             }
         }
         std::string bytes = readBytes(path);
         ASSERT_GT(bytes.size(), 8192u);
         // Leaves the first 4096 bytes alone, so the SQLite header is intact and the damage only
         // shows once later pages are read.
         for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0x5A);
         writeBytes(path, bytes);
     }},
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

class StoreDamagedFile : public testing::TestWithParam<DamageCase> {};

TEST_P(StoreDamagedFile, IsMovedAsideAndAFreshStoreStarts) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    GetParam().make(path);
    // Taken before the store opens, since opening moves the file away.
    const std::string original = readBytes(path);
    // SQLite accepts a zero-length file as a new, empty database, so an empty file would not count
    // as damaged.
    ASSERT_FALSE(original.empty());

    QuietLog log;
    auto store = openFileStore(path, log);

    const auto copies = damagedCopies(path);
    ASSERT_EQ(copies.size(), 1u);
    const std::string& aside = copies[0];
    EXPECT_TRUE(isDamagedName(fs::path(aside).filename().string())) << aside;
    EXPECT_EQ(readBytes(aside), original);

    const auto lines = log.engineLines();
    // One damaged file gives exactly one line, and it must name both the original path and the
    // copy, so the user can find the old data.
    ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(log.lines());
    EXPECT_NE(lines[0].find(path), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(aside), std::string::npos) << lines[0];

    // The fresh store is empty, on disk at the original path, and keeps writes.
    expectHolds(*store, {}, {"a", "key1"});
    store->setInt("volume", 4);
    // Closes the store so the next open reads the value back from disk.
    store.reset();
    QuietLog again;
    store = openFileStore(path, again);
    expectHolds(*store, {{"volume", 4}}, {});
    // A silent second open shows that the replacement is a healthy store and is not moved aside in
    // turn.
    EXPECT_EQ(again.engineLines(), std::vector<std::string>{});
    EXPECT_EQ(damagedCopies(path).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StoreDamagedFile, testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return info.param.name; });

// Uses local time, as the names in the test below must match the ones the store would pick by
// itself. A stamp needs 15 characters plus the closing zero, well within the buffer.
std::string localStamp(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%S", &local);
    return buf;
}

TEST(StoreDamagedFileNames, NeverOverwriteAnEarlierCopy) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    // Take the names for this second and the next two, so the store must
    // pick another name.
    const std::time_t now = std::time(nullptr);
    // Three seconds are taken, not one, because the clock may tick over between this loop and the
    // opens below.
    std::vector<std::string> occupied;
    for (int s = 0; s < 3; ++s) {
        occupied.push_back(path + ".damaged-" + localStamp(now + s));
        writeBytes(occupied.back(), "earlier copy " + std::to_string(s));
    }

    // The second pass overwrites the fresh store left by the first, so two damaged files turn up
    // close together and each needs a free name of its own. The store closes at the end of a pass,
    // before the file is written again.
    for (const std::string garbage : {"garbage one", "garbage two"}) {
        writeBytes(path, garbage);
        QuietLog log;
        auto store = openFileStore(path, log);
        store->setInt("opened", 1);
    }

    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(readBytes(occupied[s]), "earlier copy " + std::to_string(s));
    }
    std::vector<std::string> contents;
    for (const auto& copy : damagedCopies(path)) contents.push_back(readBytes(copy));
    std::sort(contents.begin(), contents.end());
    // Compares contents rather than names, since the store may choose any free name. Five files
    // mean that nothing was lost or overwritten.
    EXPECT_EQ(contents, (std::vector<std::string>{"earlier copy 0", "earlier copy 1",
                                                  "earlier copy 2", "garbage one", "garbage two"}));
}

// A healthy file locked by another program is busy, not damaged: after the
// busy timeout the run goes on in memory and the file stays where it is.
TEST(StoreLockedFile, IsLeftAloneAndTheRunGoesOnInMemory) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    {
        QuietLog log;
        // The temporary store is destroyed at the end of this statement, so the file is closed
        // before its bytes are read below.
        openFileStore(path, log)->setInt("volume", 8);
    }
    const std::string before = readBytes(path);

    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    // Takes the write lock at once and keeps it until the ROLLBACK; a plain BEGIN would lock
    // nothing before its first statement. The holder changes no data, so the file's bytes must
    // stay the same.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    QuietLog log;
    auto store = openFileStore(path, log);
    store->setInt("volume", 2);
    // Read while the lock is still held, so the 2 can only come from memory; the file still says
    // 8.
    EXPECT_EQ(store->getInt("volume"), 2);

    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);

    EXPECT_EQ(damagedCopies(path), std::vector<std::string>{});
    EXPECT_EQ(readBytes(path), before);
    const auto lines = log.engineLines();
    // The failed open and the write after it share one line: running in memory is reported once,
    // not per change.
    ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(log.lines());
    EXPECT_NE(lines[0].find(path), std::string::npos) << lines[0];
}

TEST(StoreRows, UnusableRowsAreSkippedAndTheRestRead) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    {
        QuietLog log;
        // Lets the store create its own table, so the rows added below meet the real columns.
        openFileStore(path, log)->setInt("volume", 5);
    }
    // Values another program might leave: too big for 32 bits, a real number.
    sqlExec(path,
            "PRAGMA ignore_check_constraints=ON;"
            "INSERT INTO prefs VALUES('huge', 1099511627776, NULL);"
            "INSERT INTO prefs VALUES('tiny', -1099511627776, NULL);"
            "INSERT INTO prefs VALUES('real', 2.5, NULL);");
    QuietLog log;
    auto store = openFileStore(path, log);
    // 1099511627776 is 2 to the power 40, and its low 32 bits are zero. Simply cutting it down
    // would give 0, which getInt also returns for a missing key, so has() and all() are what prove
    // the row was skipped.
    expectHolds(*store, {{"volume", 5}}, {"huge", "tiny", "real"});
    // Three bad rows lead to one line, and they do not make the file count as damaged.
    EXPECT_EQ(log.engineLines().size(), 1u) << testing::PrintToString(log.lines());
    EXPECT_EQ(damagedCopies(path), std::vector<std::string>{});
}

// --- folders and failures ----------------------------------------------------

TEST(StoreFolders, MissingFoldersAreCreated) {
    TempDir dir;
    // Two levels are missing, one with a space in its name, so a store that makes only the last
    // folder fails.
    const std::string path = (dir.path() / "a" / "b c" / "prefs.sqlite").string();
    {
        QuietLog log;
        openFileStore(path, log)->setText("lang", "en");
        EXPECT_EQ(log.engineLines(), std::vector<std::string>{});
    }
    EXPECT_TRUE(fs::is_regular_file(path));
    QuietLog log;
    EXPECT_EQ(openFileStore(path, log)->getText("lang"), "en");
}

// Each row puts something in the way of the store: a plain file where its folder should be, or a
// folder where its file should be.
struct UnopenableCase {
    std::string name;
    std::string storePath;  // relative to the test folder
    std::string otherFile;  // made first (with its folders); must be left as it is
};

const UnopenableCase kUnopenable[] = {
    {"FolderIsAFile", "blocker/prefs.sqlite", "blocker"},
    {"PathIsAFolder", "prefs.sqlite", "prefs.sqlite/inside"},
};

void PrintTo(const UnopenableCase& c, std::ostream* os) {
    *os << c.name;
}

class StoreUnopenable : public testing::TestWithParam<UnopenableCase> {};

TEST_P(StoreUnopenable, LogsAndGoesOnInMemory) {
    TempDir dir;
    const std::string other = dir.file(GetParam().otherFile);
    // For "prefs.sqlite/inside" this creates the folder prefs.sqlite that blocks the store. For
    // "blocker" the parent is the test folder, which already exists.
    fs::create_directories(fs::path(other).parent_path());
    writeBytes(other, "not the store's");
    const std::string path = dir.file(GetParam().storePath);

    QuietLog log;
    auto store = openFileStore(path, log);
    // Even a hopeless path must yield a usable store, so callers need no null check.
    ASSERT_NE(store, nullptr);
    store->setInt("volume", 6);
    store->setText("name", "Ryn");
    expectHolds(*store, {{"name", "Ryn"}, {"volume", 6}}, {"other"});

    const auto lines = log.engineLines();
    ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(log.lines());
    EXPECT_NE(lines[0].find(path), std::string::npos) << lines[0];
    // Nothing was moved, created or overwritten.
    EXPECT_EQ(readBytes(other), "not the store's");
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir.path())) {
        if (!e.is_directory()) files.push_back(e.path().string());
    }
    // The list must hold just the blocking file, which rules out side files and copies made during
    // the failed open.
    EXPECT_EQ(files, std::vector<std::string>{other});
}

// A store that can be read but not opened for writing (here its -shm
// cannot be made; a full disk does the same): the saved progress is still
// there for the run, and changes stay in memory.
TEST(StoreUnwritableFile, SavedValuesAreStillReadAndChangesKept) {
    // SQLite keeps these two side files next to a database in write-ahead mode. A folder with the
    // same name stops it from creating the file.
    for (const char* blocked : {"-shm", "-wal"}) {
        SCOPED_TRACE(blocked);
        TempDir dir;
        const std::string path = dir.file("prefs.sqlite");
        {
            QuietLog log;
            openFileStore(path, log)->setInt("TotalLevelsUnlocked", 7);
        }
        // Done after the store above has closed: the last connection to close removes its side
        // files, which leaves the name free.
        fs::create_directory(path + blocked);
        QuietLog log;
        auto store = openFileStore(path, log);
        EXPECT_EQ(store->getInt("TotalLevelsUnlocked"), 7);
        store->setInt("TotalLevelsUnlocked", 8);
        // Repeated reads must keep giving 8 and not fall back to the 7 still in the file.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(store->getInt("TotalLevelsUnlocked"), 8);
        const auto lines = log.engineLines();
        ASSERT_FALSE(lines.empty());
        // Only the last line is checked, so the store may log other lines before it settles on
        // memory.
        EXPECT_NE(lines.back().find("in memory"), std::string::npos) << lines.back();
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, StoreUnopenable, testing::ValuesIn(kUnopenable),
                         [](const auto& info) { return info.param.name; });

// The folder vanishes mid-run, so SQLite cannot write its journal.
TEST(StoreWriteFailure, IsLoggedWithTheKeyAndKeptInMemory) {
    TempDir dir;
    // The store gets a subfolder, so it can be deleted while the TempDir itself remains.
    const std::string path = (dir.path() / "data" / "prefs.sqlite").string();
    QuietLog log;
    auto store = openFileStore(path, log);
    store->setInt("saved", 1);
    fs::remove_all(dir.path() / "data");

    store->setInt("volume", 3);
    store->setText("name", "Ryn");
    // This key reached the file as 1 before the folder vanished, so the check below shows that the
    // value in memory wins over the saved one.
    store->setInt("saved", 2);

    expectHolds(*store, {{"name", "Ryn"}, {"saved", 2}, {"volume", 3}}, {});
    const auto lines = log.engineLines();
    // Three failed writes give three lines, in the order of the writes. The log is read after
    // expectHolds, so its reads must not add lines.
    ASSERT_EQ(lines.size(), 3u) << testing::PrintToString(log.lines());
    const char* keys[] = {"\"volume\"", "\"name\"", "\"saved\""};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(lines[i].find(keys[i]), std::string::npos) << lines[i];
        EXPECT_NE(lines[i].find(path), std::string::npos) << lines[i];
    }
}

// --- two programs on one file ------------------------------------------------

TEST(StoreSharedFile, InterleavedWritersKeepEveryWrite) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    QuietLog logA, logB;
    auto a = openFileStore(path, logA);
    auto b = openFileStore(path, logB);
    // Both stores were opened before either wrote. One that saved its whole table from memory
    // would wipe out the other's entries, so this order catches it.
    a->setInt("a", 1);
    b->setInt("b", 2);
    a->setText("shared", "from a");
    b->setText("shared", "from b");
    a->setInt("a", 11);
    b->setText("b", "two");
    EXPECT_EQ(logA.engineLines(), std::vector<std::string>{});
    EXPECT_EQ(logB.engineLines(), std::vector<std::string>{});
    a.reset();
    b.reset();

    QuietLog log;
    auto reader = openFileStore(path, log);
    // b wrote "shared" last, so its text stays; the key "b" also changed from a number to a text.
    expectHolds(*reader, {{"a", 11}, {"b", "two"}, {"shared", "from b"}}, {});
    EXPECT_EQ(log.engineLines(), std::vector<std::string>{});
}

// Writers racing on one file wait for each other's lock instead of failing.
TEST(StoreSharedFile, ConcurrentWritersWaitInsteadOfFailing) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    {
        QuietLog log;
        openFileStore(path, log);  // create the file before the race
    }
    constexpr int kWrites = 100;
    // Two games writing through one open store each, and two that open and
    // close the file for every write (each close folds the -wal back in,
    // holding the file for a moment): neither is "locked by another program".
    for (const bool reopenEachWrite : {false, true}) {
        SCOPED_TRACE(reopenEachWrite ? "a fresh open per write" : "one open each");
        // Each thread logs to its own QuietLog, so the writers share nothing but the file.
        QuietLog logs[2];
        std::vector<std::thread> writers;
        for (int w = 0; w < 2; ++w) {
            // w is captured by value because the loop changes it while the threads run; the rest
            // is captured by reference and outlives them thanks to the join.
            writers.emplace_back([&, w] {
                auto store = openFileStore(path, logs[w]);
                for (int i = 0; i < kWrites; ++i) {
                    if (reopenEachWrite) {
                        // Closes before opening again, so a thread never holds two stores on the
                        // file.
                        store.reset();
                        store = openFileStore(path, logs[w]);
                    }
                    store->setInt("w" + std::to_string(w) + "-" + std::to_string(i), i);
                }
            });
        }
        for (auto& t : writers) t.join();
        for (const auto& log : logs) EXPECT_EQ(log.engineLines(), std::vector<std::string>{});
    }

    QuietLog log;
    auto reader = openFileStore(path, log);
    const auto all = reader->all();
    // 200 and not 400, because the second round writes the same keys with the same values as the
    // first.
    EXPECT_EQ(all.size(), 2u * kWrites);
    for (int w = 0; w < 2; ++w) {
        for (int i = 0; i < kWrites; ++i) {
            const std::string key = "w" + std::to_string(w) + "-" + std::to_string(i);
            // Needed besides getInt, which returns 0 for a missing key and would hide the loss of
            // the entries where i is 0.
            ASSERT_TRUE(reader->has(key)) << key;
            EXPECT_EQ(reader->getInt(key), i) << key;
        }
    }
}

// --- where the file lives ----------------------------------------------------

class StoreDefaultPath : public testing::Test {
  protected:
    // The environment belongs to the whole process, so both variables are saved before the test
    // and put back afterwards; otherwise later tests would see the changed values.
    void SetUp() override {
        save("XDG_DATA_HOME");
        save("HOME");
    }
    void TearDown() override {
        // A variable that was unset is removed again rather than set to "", as the two are
        // different states.
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }
    // A null value means unset, which lets a table row tell a missing variable from an empty one.
    static void set(const char* name, const char* value) {
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }

  private:
    void save(const std::string& name) {
        const char* v = std::getenv(name.c_str());
        // Copies the text at once, because the pointer from getenv may become invalid when the
        // variable is changed.
        saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(StoreDefaultPath, FollowsXdgDataHomeElseHome) {
    struct Row {
        const char* xdg;
        const char* home;
        std::string expected;
    };
    // HOME stays the same, so each result depends on XDG_DATA_HOME alone. A trailing slash must
    // not be doubled, and an empty, unset or relative value falls back to .local/share under HOME.
    const Row rows[] = {
        {"/data/xdg", "/home/ryn", "/data/xdg/torvane/prefs.sqlite"},
        {"/data/xdg/", "/home/ryn", "/data/xdg/torvane/prefs.sqlite"},
        {"", "/home/ryn", "/home/ryn/.local/share/torvane/prefs.sqlite"},
        {nullptr, "/home/ryn", "/home/ryn/.local/share/torvane/prefs.sqlite"},
        {"relative/data", "/home/ryn", "/home/ryn/.local/share/torvane/prefs.sqlite"},
    };
    for (const auto& row : rows) {
        // The null check is needed because building a std::string from a null pointer is
        // undefined.
        SCOPED_TRACE(std::string("XDG_DATA_HOME=") + (row.xdg ? row.xdg : "(unset)"));
        set("XDG_DATA_HOME", row.xdg);
        set("HOME", row.home);
        EXPECT_EQ(defaultStorePath(), row.expected);
    }
}

}  // namespace
}  // namespace tv
