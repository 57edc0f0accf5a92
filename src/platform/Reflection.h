// Reflection: each component class describes its fields and operations
// once, by name, in a static `describe`:
//
//   static void describe(Schema<Blink>& s) {
//       s.field("speed", &Blink::speed);
//       s.op("Toggle", &Blink::Toggle);
//   }
//
// Content fills fields by name; buttons, scripts and deferred calls find
// operations by name. Field types: bool, int, float, std::string, Vec2,
// Vec3, Vec4 (colours), Quat (Euler degrees in content), ObjectRef, Ref<T>,
// TemplateRef, Binding and std::vector of any of these. Operations take no
// argument, or one std::string, float or int.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace tv {

using Json = nlohmann::json;

// A problem in a content file: names the file, the object path and the field.
class ContentError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The argument a button or script passes to an operation.
struct OpArg {
    std::string text;
    float number = 0;
    bool hasText = false;
    bool hasNumber = false;
    static OpArg none() { return {}; }
    static OpArg of(std::string t) { return {std::move(t), 0, true, false}; }
    static OpArg of(float n) { return {{}, n, false, true}; }
};

// A click or value-changed binding: an operation on a component of an object.
struct Binding {
    ObjectRef target;
    std::string component;  // class name; empty: the first component with `op`
    std::string op;
    OpArg arg;
    bool isSet() const { return !op.empty(); }
};

class Engine;

// What a field reader needs while a scene or template is being built.
class LoadContext {
  public:
    LoadContext(Engine& engine, std::string file) : engine_(engine), file_(std::move(file)) {}
    Engine& engine() const { return engine_; }
    const std::string& file() const { return file_; }
    std::string where;  // "object path, field name" of the value being read
    // Root of a template being copied (paths "./A/B" resolve below it).
    Object* templateRoot = nullptr;
    bool isTemplate = false;
    // Objects of the scene being built, for path look-ups.
    std::vector<Object*>* roots = nullptr;

    // Later, when every object exists: resolve references.
    void later(std::function<void()> fn) { fixups_.push_back(std::move(fn)); }
    void runFixups(std::vector<std::string>& errors);
    // Find an object by content path: "/A/B" from the scene's roots (or the
    // running scene's), "./A" or "." below `relativeRoot`. nullptr when absent.
    Object* resolvePath(const std::string& path, Object* relativeRoot) const;
    [[noreturn]] void fail(const std::string& message) const;

  private:
    Engine& engine_;
    std::string file_;
    std::vector<std::function<void()>> fixups_;
};

template <class T, class Enable = void>
struct FieldCodec;  // specialised below for each supported type

#define TV_SIMPLE_CODEC(Type, test, what)                                    \
    template <>                                                              \
    struct FieldCodec<Type> {                                                \
        static void read(Type& v, const Json& j, LoadContext& ctx) {         \
            if (!(j.test())) ctx.fail("expected " what ", got " + j.dump()); \
            v = j.template get<Type>();                                      \
        }                                                                    \
        static Json write(const Type& v) { return v; }                       \
    };
TV_SIMPLE_CODEC(bool, is_boolean, "true or false")
TV_SIMPLE_CODEC(int, is_number_integer, "an integer")
TV_SIMPLE_CODEC(float, is_number, "a number")
TV_SIMPLE_CODEC(std::string, is_string, "a text")
#undef TV_SIMPLE_CODEC

void readFloats(float* out, int n, const Json& j, LoadContext& ctx);

template <>
struct FieldCodec<Vec2> {
    static void read(Vec2& v, const Json& j, LoadContext& ctx) { readFloats(&v.x, 2, j, ctx); }
    static Json write(const Vec2& v) { return Json::array({v.x, v.y}); }
};
template <>
struct FieldCodec<Vec3> {
    static void read(Vec3& v, const Json& j, LoadContext& ctx) { readFloats(&v.x, 3, j, ctx); }
    static Json write(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }
};
template <>
struct FieldCodec<Vec4> {
    // Colours: [r, g, b] or [r, g, b, a], each 0 to 1.
    static void read(Vec4& v, const Json& j, LoadContext& ctx);
    static Json write(const Vec4& v) { return Json::array({v.x, v.y, v.z, v.w}); }
};
template <>
struct FieldCodec<Quat> {
    static void read(Quat& v, const Json& j, LoadContext& ctx) {
        Vec3 e;
        readFloats(&e.x, 3, j, ctx);
        v = quatFromEuler(e);
    }
    static Json write(const Quat& v) { return FieldCodec<Vec3>::write(eulerFromQuat(v)); }
};
template <>
struct FieldCodec<TemplateRef> {
    static void read(TemplateRef& v, const Json& j, LoadContext& ctx);
    static Json write(const TemplateRef& v) { return v.name; }
};
template <>
struct FieldCodec<ObjectRef> {
    static void read(ObjectRef& v, const Json& j, LoadContext& ctx);
    static Json write(const ObjectRef& v);
};
template <class T>
struct FieldCodec<Ref<T>> {
    static void read(Ref<T>& v, const Json& j, LoadContext& ctx) {
        if (j.is_null()) return;
        if (!j.is_string()) ctx.fail("expected a path to an object, got " + j.dump());
        std::string path = j.get<std::string>();
        std::string where = ctx.where;
        Object* rel = ctx.templateRoot;
        ctx.later([&v, path, where, rel, &ctx] {
            Object* o = ctx.resolvePath(path, rel);
            ctx.where = where;
            if (!o) ctx.fail("no object at path '" + path + "'");
            T* c = o->get<T>();
            if (!c) ctx.fail("object at '" + path + "' lacks the component this field needs");
            v = Ref<T>(ObjectRef(o), c);
        });
    }
    static Json write(const Ref<T>& v) { return FieldCodec<ObjectRef>::write(v.object()); }
};
template <>
struct FieldCodec<Binding> {
    static void read(Binding& v, const Json& j, LoadContext& ctx);
    static Json write(const Binding& v);
};
template <class T>
struct FieldCodec<std::vector<T>> {
    static void read(std::vector<T>& v, const Json& j, LoadContext& ctx) {
        if (!j.is_array()) ctx.fail("expected a list, got " + j.dump());
        // Elements are read in place: references fill them in later, so the
        // vector must not reallocate after this.
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) FieldCodec<T>::read(v[i], j[i], ctx);
    }
    static Json write(const std::vector<T>& v) {
        Json a = Json::array();
        for (auto& e : v) a.push_back(FieldCodec<T>::write(e));
        return a;
    }
};

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const Json&, LoadContext&)> read;
    std::function<Json(const Component&)> write;
};

struct OpInfo {
    std::string name;
    std::function<void(Component&, const OpArg&)> call;
};

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OpInfo> ops;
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
                                [member](const Component& c) {
                                    return FieldCodec<F>::write(static_cast<const T&>(c).*member);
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
        Schema<T> schema(*type);
        T::describe(schema);
        byType_[typeid(T)] = type.get();
        types_[std::move(name)] = std::move(type);
    }
    const ComponentType* find(std::string_view name) const;
    template <class T>
    const ComponentType* of() const {
        auto it = byType_.find(typeid(T));
        return it == byType_.end() ? nullptr : it->second;
    }
    std::vector<std::string> names() const;

  private:
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> types_;
    std::map<std::type_index, const ComponentType*> byType_;
};

}  // namespace tv
