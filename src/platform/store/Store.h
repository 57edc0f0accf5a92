// The persistent key-value store.
//
// Keys are case-sensitive texts. A key holds either a 32-bit signed integer
// or a text. Reading an absent integer gives 0, an absent text gives "";
// reading an integer key as text (or a text key as integer) gives the same
// as absent. `has` tests presence of either kind. Every write is visible to
// the next read and, for the file-backed store, committed to disk before
// the call returns.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tv {

class Log;

class Store {
  public:
    using Value = std::variant<std::int32_t, std::string>;
    struct Entry {
        std::string key;
        Value value;
    };

    virtual ~Store() = default;

    virtual std::int32_t getInt(std::string_view key) = 0;
    virtual void setInt(std::string_view key, std::int32_t value) = 0;
    virtual std::string getText(std::string_view key) = 0;
    virtual void setText(std::string_view key, std::string_view value) = 0;
    virtual bool has(std::string_view key) = 0;
    // Every key, sorted by key.
    virtual std::vector<Entry> all() = 0;
};

// A store that lives in memory only (unit tests).
std::unique_ptr<Store> makeMemoryStore();

// A store kept in one SQLite file at `path` (its folder is created). A file
// that is not a readable store is renamed to "<path>.damaged-<timestamp>",
// the log says so, and a fresh store starts. Never throws: if even a fresh
// file cannot be opened, the log says so and a memory store is returned.
std::unique_ptr<Store> openFileStore(const std::string& path, Log& log);

// The default store path: $XDG_DATA_HOME/torvane/prefs.sqlite, else
// ~/.local/share/torvane/prefs.sqlite.
std::string defaultStorePath();

}  // namespace tv
