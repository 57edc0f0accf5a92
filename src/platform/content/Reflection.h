// Reflection: each component class describes its fields and operations
// once, by name, in a static `describe`:
//
//   static void describe(Schema<Blink>& s);        // in Blink.h
//
//   void Blink::describe(Schema<Blink>& s) {       // in Blink.cpp
//       s.field("speed", &Blink::speed);
//       s.op("Toggle", &Blink::Toggle);
//   }
//
// Content fills fields by name; buttons, scripts and deferred calls find
// operations by name. Field types: bool, int, float, std::string, Vec2,
// Vec3, Vec4 (colours), Quat (Euler degrees in content), ObjectRef, Ref<T>,
// TemplateRef, Binding and std::vector of any of these. Operations take no
// argument, or one std::string, float or int.
//
// Include this header only in .cpp files (a component header declares
// `describe` against the Schema that Component.h declares). JSON is only
// declared here: reading and writing values lives in Reflection.cpp.
#pragma once

#include "platform/content/JsonFwd.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/content/Binding.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace tv {

// A problem in a content file: names the file, the object path and the field.
class ContentError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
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
    // Checking a template on its own: paths into the scene ("/A/B") are
    // resolved only when a copy is made in a running scene.
    bool scenePathsLater = false;
    bool leavesForLater(Object* found, const std::string& path) const {
        return !found && scenePathsLater && path.starts_with("/");
    }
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

// Numbers in content are finite and within these bounds (positions, scales
// and rotations of objects have their own, in the content builder).
inline constexpr double kMaxContentNumber = 1e6;
inline constexpr double kMaxContentInteger = 1e9;

// A value as shown in an error message: its JSON, cut to a few dozen bytes.
std::string brief(const Json& j);
// A number in [-limit, limit]; anything else fails with the value shown.
float readNumber(const Json& j, LoadContext& ctx, double limit = kMaxContentNumber);
// A list of n such numbers.
void readFloats(float* out, int n, const Json& j, LoadContext& ctx,
                double limit = kMaxContentNumber);

// How a field of type T is read from content and written back. The plain
// types are read and written in Reflection.cpp; lists and component
// references are built on top of them here.
template <class T, class Enable = void>
struct FieldCodec;

#define TV_PLAIN_CODEC(Type)                                        \
    template <>                                                     \
    struct FieldCodec<Type> {                                       \
        static void read(Type& v, const Json& j, LoadContext& ctx); \
        static void write(const Type& v, Json& out);                \
    };
TV_PLAIN_CODEC(bool)
TV_PLAIN_CODEC(int)
TV_PLAIN_CODEC(float)
TV_PLAIN_CODEC(std::string)
TV_PLAIN_CODEC(Vec2)
TV_PLAIN_CODEC(Vec3)
TV_PLAIN_CODEC(Vec4)  // colours: [r, g, b] or [r, g, b, a], each 0 to 1
TV_PLAIN_CODEC(Quat)  // Euler degrees
TV_PLAIN_CODEC(TemplateRef)
TV_PLAIN_CODEC(ObjectRef)
TV_PLAIN_CODEC(Binding)
TV_PLAIN_CODEC(Json)  // any JSON value, kept as it is
#undef TV_PLAIN_CODEC

// A path to an object, resolved once every object exists; `assign` takes the
// object found and says whether it has the component the field needs.
void readComponentPath(const Json& j, LoadContext& ctx, std::function<bool(Object&)> assign);
// A list: checks `j` is an array, lets `resize` size the vector, then reads
// each element in place.
void readList(const Json& j, LoadContext& ctx, const std::function<void(size_t)>& resize,
              const std::function<void(size_t, const Json&)>& readOne);
void writeList(size_t n, const std::function<void(size_t, Json&)>& writeOne, Json& out);

template <class T>
struct FieldCodec<Ref<T>> {
    static void read(Ref<T>& v, const Json& j, LoadContext& ctx) {
        readComponentPath(j, ctx, [&v](Object& o) {
            T* c = o.get<T>();
            if (c) v = Ref<T>(ObjectRef(&o), c);
            return c != nullptr;
        });
    }
    static void write(const Ref<T>& v, Json& out) { FieldCodec<ObjectRef>::write(v.object(), out); }
};
template <class T>
struct FieldCodec<std::vector<T>> {
    // Elements are read in place: references fill them in later, so the
    // vector must not reallocate after this.
    static void read(std::vector<T>& v, const Json& j, LoadContext& ctx) {
        readList(
            j, ctx,
            [&v](size_t n) {
                v.clear();
                v.resize(n);
            },
            [&v, &ctx](size_t i, const Json& e) { FieldCodec<T>::read(v[i], e, ctx); });
    }
    static void write(const std::vector<T>& v, Json& out) {
        writeList(
            v.size(), [&v](size_t i, Json& e) { FieldCodec<T>::write(v[i], e); }, out);
    }
};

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
