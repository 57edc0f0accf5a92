// The store of the browser build.
//
// In a browser the keys live in the page's localStorage, each as
// "<name>/<key>" with the value written "i:<integer>" or "t:<text>".
// localStorage is the one browser storage whose writes are synchronous:
// when setItem returns, the value is in the browser's storage, seen by a
// reload, another tab and the next start of the browser, so a write is
// durable when the call returns as on the desktop. (IndexedDB and a file
// system synced to it only finish later, after the call; the store is a
// few hundred bytes, far inside localStorage's quota.) Under node, for the
// headless runner, the same entries are one JSON object in the file at the
// store path, replaced through a synced temporary file on every write.
//
// Failures never stop the game: storage that is refused (private mode,
// blocked by the user) or full is reported in the log, and to the page
// (Module.tvStorageTrouble, which tells the player), and the game goes on
// with the values in memory; an entry that is not "i:"/"t:" is skipped with
// a count in the log; a node store file that is not JSON (or larger than
// 1 MiB) is moved aside to "<path>.damaged-<time>" and a fresh store starts,
// and a path that is not a plain file is left alone. Another tab's saves
// reach this one through the browser's "storage" event: the next read after
// one reads the storage again.
#include <emscripten.h>

#include <cctype>
#include <climits>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/Store.h"

// clang-format off
EM_JS(char*, tv_store_load, (const char* name), {
    const result = (function(name) {
        try {
            if (ENVIRONMENT_IS_NODE) {
                const fs = require('fs');
                const out = {entries: {}};
                Module.tvStoreFiles = Module.tvStoreFiles || {};
                Module.tvStoreFiles[name] = out.entries;
                const dir = require('path').dirname(name);
                if (dir) fs.mkdirSync(dir, {recursive: true});
                if (!fs.existsSync(name)) return out;
                // Only a plain file is a store: a device or a pipe (/dev/zero)
                // is neither read nor moved.
                if (!fs.statSync(name).isFile()) return {error: 'not a plain file'};
                try {
                    // A store is a few hundred bytes; a file past the bound is
                    // not one and is not read whole.
                    const limit = 1 << 20;
                    const fd = fs.openSync(name, 'r');
                    const bytes = Buffer.alloc(limit + 1);
                    let got = 0;
                    try {
                        while (got <= limit) {
                            const n = fs.readSync(fd, bytes, got, limit + 1 - got, null);
                            if (n <= 0) break;
                            got += n;
                        }
                    } finally {
                        fs.closeSync(fd);
                    }
                    if (got > limit) throw new Error('larger than 1 MiB');
                    // A byte-order mark (an editor's) is not part of the JSON.
                    let text = bytes.toString('utf8', 0, got);
                    if (text.charCodeAt(0) === 0xFEFF) text = text.slice(1);
                    const parsed = JSON.parse(text);
                    if (parsed === null || typeof parsed !== 'object' || Array.isArray(parsed))
                        throw new Error('not an object of entries');
                    // Entries are texts; anything else (however deeply nested)
                    // is dropped here and counted as unusable.
                    const entries = {};
                    for (const k of Object.keys(parsed))
                        entries[k] = typeof parsed[k] === 'string' ? parsed[k] : null;
                    out.entries = entries;
                    Module.tvStoreFiles[name] = Object.fromEntries(
                        Object.entries(entries).filter(([, v]) => v !== null));
                } catch (e) {
                    const stamp = new Date().toISOString().replace(/[-:]/g, "").slice(0, 15);
                    let aside = name + '.damaged-' + stamp;
                    for (let n = 2; fs.existsSync(aside); ++n) aside = name + '.damaged-' + stamp + '-' + n;
                    fs.renameSync(name, aside);
                    out.damaged = e.message;
                    out.aside = aside;
                }
                return out;
            }
            const prefix = name + '/';
            // Another tab of the game saves into the same storage: its saves
            // mark this tab's copy stale, to be read again at the next read.
            Module.tvStoreStale = Module.tvStoreStale || {};
            if (!Module.tvStoreListening) {
                Module.tvStoreListening = true;
                window.addEventListener('storage', (e) => {
                    if (e.key !== null && !e.key.includes('/')) return;
                    for (const n of Object.keys(Module.tvStoreStale))
                        if (e.key === null || e.key.startsWith(n + '/')) Module.tvStoreStale[n] = true;
                });
            }
            Module.tvStoreStale[name] = false;
            const out = {entries: {}};
            for (let i = 0; i < localStorage.length; ++i) {
                const k = localStorage.key(i);
                if (k !== null && k.startsWith(prefix))
                    out.entries[k.slice(prefix.length)] = localStorage.getItem(k);
            }
            return out;
        } catch (e) {
            return {error: (e && e.name ? e.name + ': ' : "") + (e && e.message ? e.message : String(e))};
        }
    })(UTF8ToString(name));
    const text = JSON.stringify(result);
    const size = lengthBytesUTF8(text) + 1;
    const ptr = _malloc(size);
    stringToUTF8(text, ptr, size);
    return ptr;
});

EM_JS(char*, tv_store_put, (const char* name, const char* key, const char* value), {
    const error = (function(name, key, value) {
        try {
            if (ENVIRONMENT_IS_NODE) {
                const fs = require('fs');
                const path = require('path');
                Module.tvStoreFiles = Module.tvStoreFiles || {};
                const entries = Module.tvStoreFiles[name] || (Module.tvStoreFiles[name] = {});
                entries[key] = value;
                const temp = name + '.writing';
                const fd = fs.openSync(temp, 'w');
                try {
                    fs.writeSync(fd, JSON.stringify(entries));
                    fs.fsyncSync(fd);
                } finally {
                    fs.closeSync(fd);
                }
                fs.renameSync(temp, name);
                const dir = fs.openSync(path.dirname(name) || '.', 'r');
                try { fs.fsyncSync(dir); } catch (e) {} finally { fs.closeSync(dir); }
                return "";
            }
            localStorage.setItem(name + '/' + key, value);
            return "";
        } catch (e) {
            return (e && e.name ? e.name + ': ' : "") + (e && e.message ? e.message : String(e));
        }
    })(UTF8ToString(name), UTF8ToString(key), UTF8ToString(value));
    if (!error) return 0;
    const size = lengthBytesUTF8(error) + 1;
    const ptr = _malloc(size);
    stringToUTF8(error, ptr, size);
    return ptr;
});

EM_JS(int, tv_store_in_node, (), { return ENVIRONMENT_IS_NODE ? 1 : 0; });

// 1 when another tab has saved since the last load (and clears the mark).
EM_JS(int, tv_store_stale, (const char* name), {
    const n = UTF8ToString(name);
    if (!Module.tvStoreStale || !Module.tvStoreStale[n]) return 0;
    Module.tvStoreStale[n] = false;
    return 1;
});

// Tells the page that progress cannot be kept, so that it can say so to
// the player (once: the page keeps count).
EM_JS(void, tv_store_trouble, (), {
    if (typeof Module.tvStorageTrouble === 'function') Module.tvStorageTrouble();
});
// clang-format on

namespace tv {
namespace {

std::string takeText(char* text) {
    std::string s = text ? text : "";
    std::free(text);
    return s;
}

bool decode(const std::string& encoded, Store::Value& value) {
    if (encoded.rfind("t:", 0) == 0) {
        value = encoded.substr(2);
        return true;
    }
    if (encoded.rfind("i:", 0) != 0 || encoded.size() < 3) return false;
    char* end = nullptr;
    const char* digits = encoded.c_str() + 2;
    long long n = std::strtoll(digits, &end, 10);
    if (*end != '\0' || n < INT32_MIN || n > INT32_MAX ||
        !(*digits == '-' || std::isdigit(static_cast<unsigned char>(*digits))))
        return false;
    value = static_cast<std::int32_t>(n);
    return true;
}

void put(Store& into, const std::string& key, const Store::Value& value) {
    if (auto* i = std::get_if<std::int32_t>(&value))
        into.setInt(key, *i);
    else
        into.setText(key, std::get<std::string>(value));
}

// The loaded entries into `into`; counts those with no usable value.
void fill(Store& into, const nlohmann::json& entries, int& skipped) {
    if (!entries.is_object()) return;
    for (auto& [key, encoded] : entries.items()) {
        Store::Value value;
        if (!encoded.is_string() || !decode(encoded.get<std::string>(), value)) {
            ++skipped;
            continue;
        }
        put(into, key, value);
    }
}

class WebStore final : public Store {
  public:
    WebStore(std::string name, Log& log, std::unique_ptr<Store> cache, bool saving)
        : name_(std::move(name)), log_(log), cache_(std::move(cache)), saving_(saving) {}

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

    void setInt(std::string_view key, std::int32_t value) override {
        refresh();
        cache_->setInt(key, value);
        save(key, "i:" + std::to_string(value), value);
    }
    void setText(std::string_view key, std::string_view value) override {
        refresh();
        cache_->setText(key, value);
        save(key, "t:" + std::string(value), std::string(value));
    }

  private:
    // On failure the value stays in memory, so the rest of the run sees it.
    void save(std::string_view key, const std::string& encoded, Store::Value value) {
        if (!saving_) return;
        std::string k(key);
        std::string error = takeText(tv_store_put(name_.c_str(), k.c_str(), encoded.c_str()));
        if (error.empty()) {
            unsaved_.erase(k);
            return;
        }
        unsaved_.insert_or_assign(k, std::move(value));
        log_.engine("cannot save key \"" + k + "\" to " + where() + " (" + error +
                    "); keeping it in memory for this run");
        tv_store_trouble();
    }

    // Another tab saved: read the browser's storage again, keeping this
    // run's values that could not be saved.
    void refresh() {
        if (!saving_ || !tv_store_stale(name_.c_str())) return;
        nlohmann::json result =
            nlohmann::json::parse(takeText(tv_store_load(name_.c_str())), nullptr, false);
        if (!result.is_object() || !result.contains("entries")) return;
        auto fresh = makeMemoryStore();
        int skipped = 0;
        fill(*fresh, result["entries"], skipped);
        for (const auto& [k, v] : unsaved_) put(*fresh, k, v);
        cache_ = std::move(fresh);
    }
    std::string where() const {
        return tv_store_in_node() ? "store file " + name_ : "the browser's storage";
    }

    std::string name_;
    Log& log_;
    std::unique_ptr<Store> cache_;
    bool saving_;
    std::map<std::string, Store::Value> unsaved_;  // refused by the storage, kept in memory
};

}  // namespace

std::unique_ptr<Store> openFileStore(const std::string& path, Log& log) {
    const bool node = tv_store_in_node();
    const std::string where = node ? "store file " + path : "the browser's storage";
    nlohmann::json result =
        nlohmann::json::parse(takeText(tv_store_load(path.c_str())), nullptr, false);
    auto cache = makeMemoryStore();
    if (!result.is_object() || result.contains("error")) {
        const std::string reason = result.is_object() && result["error"].is_string()
                                       ? result["error"].get<std::string>()
                                       : "no answer";
        log.engine("cannot open " + where + " (" + reason +
                   "); keeping preferences in memory for this run");
        tv_store_trouble();
        return std::make_unique<WebStore>(path, log, std::move(cache), false);
    }
    if (result.contains("damaged"))
        log.engine(where + " is damaged (" + result.value("damaged", std::string()) +
                   "); moved it to " + result.value("aside", std::string()) +
                   " and started a fresh store");
    int skipped = 0;
    fill(*cache, result["entries"], skipped);
    if (skipped > 0)
        log.engine(where + ": ignored " + std::to_string(skipped) +
                   " entries with no usable value");
    return std::make_unique<WebStore>(path, log, std::move(cache), true);
}

std::string defaultStorePath() {
    if (!tv_store_in_node()) return "torvane";
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (xdg && *xdg == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && *home ? home : ".") + "/.local/share";
    }
    return base + "/torvane/prefs.json";
}

}  // namespace tv
