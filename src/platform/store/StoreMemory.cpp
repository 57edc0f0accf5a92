// The in-memory store: a sorted map from key to value. Also used by the file
// store as its read cache and as the fallback when no file can be opened.
#include <functional>
#include <map>

#include "platform/store/Store.h"

namespace tv {
namespace {

class MemoryStore final : public Store {
  public:
    std::int32_t getInt(std::string_view key) override {
        const Value* v = find(key);
        const auto* i = v ? std::get_if<std::int32_t>(v) : nullptr;
        return i ? *i : 0;
    }

    void setInt(std::string_view key, std::int32_t value) override { put(key, Value(value)); }

    std::string getText(std::string_view key) override {
        const Value* v = find(key);
        const auto* s = v ? std::get_if<std::string>(v) : nullptr;
        return s ? *s : std::string();
    }

    void setText(std::string_view key, std::string_view value) override {
        put(key, Value(std::string(value)));
    }

    bool has(std::string_view key) override { return find(key) != nullptr; }

    // std::string orders by unsigned bytes, so the map is already in key byte order.
    std::vector<Entry> all() override {
        std::vector<Entry> out;
        out.reserve(values_.size());
        for (const auto& [key, value] : values_) out.push_back({key, value});
        return out;
    }

  private:
    const Value* find(std::string_view key) const {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : &it->second;
    }

    void put(std::string_view key, Value value) {
        auto it = values_.find(key);
        if (it == values_.end()) {
            values_.emplace(std::string(key), std::move(value));
        } else {
            it->second = std::move(value);
        }
    }

    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace

std::unique_ptr<Store> makeMemoryStore() {
    return std::make_unique<MemoryStore>();
}

}  // namespace tv
