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
// a count in the log; a node store file that is not JSON is moved aside to
// "<path>.damaged-<time>" and a fresh store starts.
#include <emscripten.h>

#include <cctype>
#include <climits>
#include <cstdlib>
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
                const text = fs.readFileSync(name, 'utf8');
                try {
                    const parsed = JSON.parse(text);
                    if (parsed === null || typeof parsed !== 'object' || Array.isArray(parsed))
                        throw new Error('not an object of entries');
                    out.entries = parsed;
                    Module.tvStoreFiles[name] = parsed;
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

class WebStore final : public Store {
  public:
    WebStore(std::string name, Log& log, std::unique_ptr<Store> cache, bool saving)
        : name_(std::move(name)), log_(log), cache_(std::move(cache)), saving_(saving) {}

    std::int32_t getInt(std::string_view key) override { return cache_->getInt(key); }
    std::string getText(std::string_view key) override { return cache_->getText(key); }
    bool has(std::string_view key) override { return cache_->has(key); }
    std::vector<Entry> all() override { return cache_->all(); }

    void setInt(std::string_view key, std::int32_t value) override {
        cache_->setInt(key, value);
        save(key, "i:" + std::to_string(value));
    }
    void setText(std::string_view key, std::string_view value) override {
        cache_->setText(key, value);
        save(key, "t:" + std::string(value));
    }

  private:
    // On failure the value stays in memory, so the rest of the run sees it.
    void save(std::string_view key, const std::string& encoded) {
        if (!saving_) return;
        std::string k(key);
        std::string error = takeText(tv_store_put(name_.c_str(), k.c_str(), encoded.c_str()));
        if (!error.empty()) {
            log_.engine("cannot save key \"" + k + "\" to " + where() + " (" + error +
                        "); keeping it in memory for this run");
            tv_store_trouble();
        }
    }
    std::string where() const {
        return tv_store_in_node() ? "store file " + name_ : "the browser's storage";
    }

    std::string name_;
    Log& log_;
    std::unique_ptr<Store> cache_;
    bool saving_;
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
    for (auto& [key, encoded] : result["entries"].items()) {
        Store::Value value;
        if (!encoded.is_string() || !decode(encoded.get<std::string>(), value)) {
            ++skipped;
            continue;
        }
        if (auto* i = std::get_if<std::int32_t>(&value))
            cache->setInt(key, *i);
        else
            cache->setText(key, std::get<std::string>(value));
    }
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
