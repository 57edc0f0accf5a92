// The schema: what a component class says about itself, once, by name, in
// a static `describe`, and the registry that lists every class the content
// may name. This is the one content header a component author includes.
//
//   static void describe(Schema<Blink>& s);        // in Blink.h
//
//   void Blink::describe(Schema<Blink>& s) {       // in Blink.cpp
//       s.field("speed", &Blink::speed);
//       s.op("Toggle", &Blink::Toggle);
//       s.classWide(&Blink::count, 0);             // every static data member
//   }
//
//   registry.add<Blink>("Blink");                  // in <Folder>Components.cpp
//
// Content fills fields by name; buttons, scripts and deferred calls find
// operations by name. Field types: bool, int, float, std::string, Vec2,
// Vec3, Vec4 (colours), Quat (Euler degrees in content), ObjectRef, Ref<T>,
// TemplateRef, Binding and std::vector of any of these. Operations take no
// argument, or one std::string, float or int.
//
// Include this header only in .cpp files (a component header declares
// `describe` against the Schema that Component.h declares). How values are
// read while content loads is the loader's business (LoadContext.h).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/content/Binding.h"
#include "platform/content/FieldCodec.h"
#include "platform/content/JsonFwd.h"
#include "platform/core/Component.h"

namespace tv {

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const Json&, LoadContext&)> read;
    std::function<void(const Component&, Json&)> writeTo;
    // The field's value as content would spell it.
    Json write(const Component& c) const;
};

struct OpInfo {
    std::string name;
    std::function<void(Component&, const OpArg&)> call;
};

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::uint32_t index = 0;  // dense, in registration order
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OpInfo> ops;
    // Each puts one class-wide value back to its initial value.
    std::vector<std::function<void()>> classWide;
    // The per-frame hooks the class overrides; the engine visits a
    // component only for those.
    bool updates = true, lateUpdates = true, paintsGui = true;
    const FieldInfo* findField(std::string_view n) const {
        for (auto& f : fields)
            if (f.name == n) return &f;
        return nullptr;
    }
    const OpInfo* findOp(std::string_view n) const {
        for (auto& o : ops)
            if (o.name == n) return &o;
        return nullptr;
    }
};

template <class T>
class Schema {
  public:
    explicit Schema(ComponentType& type) : type_(type) {}

    template <class F>
    Schema& field(const char* name, F T::*member) {
        type_.fields.push_back({name,
                                [member](Component& c, const Json& j, LoadContext& ctx) {
                                    FieldCodec<F>::read(static_cast<T&>(c).*member, j, ctx);
                                },
                                [member](const Component& c, Json& out) {
                                    FieldCodec<F>::write(static_cast<const T&>(c).*member, out);
                                }});
        return *this;
    }
    Schema& op(const char* name, void (T::*fn)()) {
        type_.ops.push_back(
            {name, [fn](Component& c, const OpArg&) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }
    Schema& op(const char* name, void (T::*fn)(std::string)) {
        type_.ops.push_back(
            {name, [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(argText(a)); }});
        return *this;
    }
    Schema& op(const char* name, void (T::*fn)(const std::string&)) {
        type_.ops.push_back(
            {name, [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(argText(a)); }});
        return *this;
    }
    Schema& op(const char* name, void (T::*fn)(float)) {
        type_.ops.push_back(
            {name, [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(argNumber(a)); }});
        return *this;
    }
    Schema& op(const char* name, void (T::*fn)(int)) {
        type_.ops.push_back({name, [fn](Component& c, const OpArg& a) {
                                 (static_cast<T&>(c).*fn)(static_cast<int>(argNumber(a)));
                             }});
        return *this;
    }
    // A class-wide (static) value of the class and the value it starts
    // with. An engine sets it when it registers the class and again when
    // the engine goes, so no run sees what an earlier engine left there.
    template <class V>
    Schema& classWide(V* value, std::type_identity_t<V> initial = V{}) {
        type_.classWide.push_back([value, initial] { *value = initial; });
        return *this;
    }
    // An operation given as any callable taking T& (for tables of near-equal
    // operations registered in a loop).
    template <class Fn>
    Schema& opFn(std::string name, Fn fn) {
        type_.ops.push_back(
            {std::move(name), [fn](Component& c, const OpArg&) { fn(static_cast<T&>(c)); }});
        return *this;
    }

  private:
    static std::string argText(const OpArg& a) {
        if (a.hasText) return a.text;
        if (a.hasNumber) return std::to_string(a.number);
        return {};
    }
    static float argNumber(const OpArg& a);
    ComponentType& type_;
};

template <class T>
float Schema<T>::argNumber(const OpArg& a) {
    if (a.hasNumber) return a.number;
    if (a.hasText) {
        try {
            return std::stof(a.text);
        } catch (...) {
            return 0;
        }
    }
    return 0;
}

// Every component class the content may name.
class Registry {
  public:
    template <class T>
    void add(std::string name) {
        auto type = std::make_unique<ComponentType>();
        type->name = name;
        type->type = typeid(T);
        type->create = [] { return std::unique_ptr<Component>(new T()); };
        // A hook the class does not declare (nor a base between it and
        // Component) has Component's own address type.
        type->updates = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
        type->lateUpdates = !std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>;
        type->paintsGui =
            !std::is_same_v<decltype(&T::onGui), void (Component::*)(const GuiEvent&)>;
        Schema<T> schema(*type);
        T::describe(schema);
        for (auto& reset : type->classWide) reset();
        type->index = count_++;
        byType_[typeid(T)] = type.get();
        types_[std::move(name)] = std::move(type);
    }
    const ComponentType* find(std::string_view name) const;
    template <class T>
    const ComponentType* of() const {
        return of(typeid(T));
    }
    const ComponentType* of(std::type_index type) const {
        auto it = byType_.find(type);
        return it == byType_.end() ? nullptr : it->second;
    }
    std::vector<std::string> names() const;
    // One more than the highest ComponentType::index given so far.
    std::uint32_t count() const { return count_; }
    // Puts every class-wide value of every class back to its initial value.
    void resetClassWide() const;

  private:
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> types_;
    std::map<std::type_index, const ComponentType*> byType_;
    std::uint32_t count_ = 0;
};

}  // namespace tv
