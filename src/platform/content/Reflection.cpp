/*
 * Reads component fields from JSON, writes them back, and looks up component types by name. Plain
 * values are checked and stored at once. References to objects are only checked for shape, then
 * queued with LoadContext::later, since the object they name may not exist yet. The queued
 * functions hold the address of the field and of the context, so neither may move or go before
 * runFixups. Errors leave through LoadContext::fail as a ContentError built from ctx.where, which
 * must therefore name the current field before a codec runs.
 */
#include "platform/content/Schema.h"
#include "platform/content/LoadContext.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/core/EngineInternals.h"
#include "platform/core/Object.h"

namespace tv {

void LoadContext::fail(const std::string& message) const {
    throw ContentError(file_ + ": " + where + ": " + message);
}

// Paths take three forms: ".", "./A/B" and "/A/B"; a path of another form, the empty one included,
// gives nullptr. "." gives back relativeRoot, which may itself be null.
Object* LoadContext::resolvePath(const std::string& path, Object* relativeRoot) const {
    if (path == ".") return relativeRoot;
    if (path.starts_with("./"))
        return relativeRoot ? relativeRoot->findPath(path.substr(2)) : nullptr;
    if (!path.starts_with("/")) return nullptr;
    std::string rest = path.substr(1);
    // For "/A/B/C", first is "A" and below is "B/C"; for "/A", below is empty and the root itself
    // is the answer.
    std::string first = rest.substr(0, rest.find('/'));
    std::string below = rest.find('/') == std::string::npos ? "" : rest.substr(rest.find('/') + 1);
    // The roots of a scene under construction take the place of the engine's own.
    std::vector<Object*> scope = roots ? *roots : engine_.roots();
    for (Object* r : scope) {
        if (r->name() != first) continue;
        Object* o = below.empty() ? r : r->findPath(below);
        // Roots may share a name: when one lacks the rest of the path, the search goes on to the
        // next.
        if (o) return o;
    }
    return nullptr;
}

std::string brief(const Json& j) {
    constexpr std::size_t kShown = 60;
    std::string text;
    if (j.is_array() || j.is_object()) {
        // Only the first few entries, one level deep: a value may be large.
        const bool array = j.is_array();
        text = array ? "[" : "{";
        std::size_t n = 0;
        // Stopping early leaves at least 60 bytes, and the closing bracket makes it 61 or more, so
        // the cut below adds "..." whenever entries were left out.
        for (auto it = j.begin(); it != j.end() && text.size() < kShown; ++it, ++n) {
            if (n > 0) text += ", ";
            if (!array) text += Json(it.key()).dump() + ": ";
            if (it->is_array()) {
                text += "[...]";
            } else if (it->is_object()) {
                text += "{...}";
            } else {
                text += it->dump();
            }
        }
        text += array ? "]" : "}";
    } else {
        text = j.dump();
    }
    if (text.size() > kShown) text = text.substr(0, kShown) + "...";
    return text;
}

float readNumber(const Json& j, LoadContext& ctx, double limit) {
    if (!j.is_number()) ctx.fail("expected a number, got " + brief(j));
    const double v = j.get<double>();
    // NaN compares false with both limits, so only isfinite rejects it.
    if (!std::isfinite(v) || v < -limit || v > limit) {
        char shown[32];
        std::snprintf(shown, sizeof shown, "%g", limit);
        ctx.fail("expected a number from -" + std::string(shown) + " to " + shown + ", got " +
                 brief(j));
    }
    return static_cast<float>(v);
}

// Demands exactly n entries and writes them to out one by one, so a failure part way leaves the
// earlier ones already changed. out must have room for n floats.
void readFloats(float* out, int n, const Json& j, LoadContext& ctx, double limit) {
    if (!j.is_array() || static_cast<int>(j.size()) != n)
        ctx.fail("expected a list of " + std::to_string(n) + " numbers, got " + brief(j));
    for (int i = 0; i < n; ++i) {
        // Tested here as well as in readNumber so that the message shows the whole list, not just
        // the bad entry.
        if (!j[i].is_number()) ctx.fail("expected numbers, got " + brief(j));
        out[i] = readNumber(j[i], ctx, limit);
    }
}

namespace {
template <class T>
void readPlain(T& v, const Json& j, LoadContext& ctx, bool ok, const char* what) {
    // Checked before get, whose own exception would not name the file and field.
    if (!ok) ctx.fail(std::string("expected ") + what + ", got " + brief(j));
    v = j.template get<T>();
}
}  // namespace

void FieldCodec<bool>::read(bool& v, const Json& j, LoadContext& ctx) {
    readPlain(v, j, ctx, j.is_boolean(), "true or false");
}
void FieldCodec<bool>::write(const bool& v, Json& out) {
    out = v;
}
void FieldCodec<int>::read(int& v, const Json& j, LoadContext& ctx) {
    if (!j.is_number_integer()) ctx.fail("expected an integer, got " + brief(j));
    // Large unsigned values are compared unsigned: 18446744073709551615 read as int64_t would
    // become -1 and pass. Signed ones go through double because abs of the lowest int64_t
    // overflows.
    const bool fits = j.is_number_unsigned()
                          ? j.get<std::uint64_t>() <= std::uint64_t(kMaxContentInteger)
                          : std::abs(double(j.get<std::int64_t>())) <= kMaxContentInteger;
    if (!fits) ctx.fail("expected an integer from -1e9 to 1e9, got " + brief(j));
    v = j.get<int>();
}
void FieldCodec<int>::write(const int& v, Json& out) {
    out = v;
}
void FieldCodec<float>::read(float& v, const Json& j, LoadContext& ctx) {
    v = readNumber(j, ctx);
}
void FieldCodec<float>::write(const float& v, Json& out) {
    out = v;
}
void FieldCodec<std::string>::read(std::string& v, const Json& j, LoadContext& ctx) {
    readPlain(v, j, ctx, j.is_string(), "a text");
}
void FieldCodec<std::string>::write(const std::string& v, Json& out) {
    out = v;
}

void FieldCodec<Vec2>::read(Vec2& v, const Json& j, LoadContext& ctx) {
    // Fills the vector as a float array, which relies on x and y lying side by side in that order;
    // the Vec3, Vec4 and Quat readers rely on the same.
    readFloats(&v.x, 2, j, ctx);
}
void FieldCodec<Vec2>::write(const Vec2& v, Json& out) {
    out = Json::array({v.x, v.y});
}
void FieldCodec<Vec3>::read(Vec3& v, const Json& j, LoadContext& ctx) {
    readFloats(&v.x, 3, j, ctx);
}
void FieldCodec<Vec3>::write(const Vec3& v, Json& out) {
    out = Json::array({v.x, v.y, v.z});
}
void FieldCodec<Vec4>::write(const Vec4& v, Json& out) {
    out = Json::array({v.x, v.y, v.z, v.w});
}
void FieldCodec<Quat>::read(Quat& v, const Json& j, LoadContext& ctx) {
    // Content holds three Euler angles, not the four quaternion parts, and write turns them back
    // the same way.
    Vec3 e;
    readFloats(&e.x, 3, j, ctx);
    v = quatFromEuler(e);
}
void FieldCodec<Quat>::write(const Quat& v, Json& out) {
    FieldCodec<Vec3>::write(eulerFromQuat(v), out);
}
void FieldCodec<TemplateRef>::write(const TemplateRef& v, Json& out) {
    out = v.name;
}
void FieldCodec<Json>::read(Json& v, const Json& j, LoadContext&) {
    v = j;
}
void FieldCodec<Json>::write(const Json& v, Json& out) {
    out = v;
}

void readComponentPath(const Json& j, LoadContext& ctx, std::function<bool(Object&)> assign) {
    // Null leaves the field at the value it already has.
    if (j.is_null()) return;
    if (!j.is_string()) ctx.fail("expected a path to an object, got " + brief(j));
    std::string path = j.get<std::string>();
    std::string where = ctx.where;
    Object* rel = ctx.templateRoot;
    // path, where and rel are copied because the context will have moved on to other fields by the
    // time this runs.
    ctx.later([assign = std::move(assign), path, where, rel, &ctx] {
        Object* o = ctx.resolvePath(path, rel);
        // Put back before any fail, so the error names the field that held the path.
        ctx.where = where;
        // When a template is checked on its own, an unresolved scene path is no error and the
        // field stays unset.
        if (ctx.leavesForLater(o, path)) return;
        if (!o) ctx.fail("no object at path '" + path + "'");
        if (!assign(*o)) ctx.fail("object at '" + path + "' lacks the component this field needs");
    });
}

void readList(const Json& j, LoadContext& ctx, const std::function<void(size_t)>& resize,
              const std::function<void(size_t, const Json&)>& readOne) {
    if (!j.is_array()) ctx.fail("expected a list, got " + brief(j));
    // Sizing comes before the first element is read, because a reference element queues the
    // address of its slot.
    resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) readOne(i, j[i]);
}

void writeList(size_t n, const std::function<void(size_t, Json&)>& writeOne, Json& out) {
    // Made an array up front so that an empty list is written as [] and not null.
    out = Json::array();
    for (size_t i = 0; i < n; ++i) {
        Json e;
        writeOne(i, e);
        out.push_back(std::move(e));
    }
}

Json FieldInfo::write(const Component& c) const {
    Json out;
    writeTo(c, out);
    return out;
}

void FieldCodec<Vec4>::read(Vec4& v, const Json& j, LoadContext& ctx) {
    // A colour without alpha is opaque: [1, 0.5, 0] gives w = 1. Lists of other lengths go on to
    // the four-number reader, which rejects those that do not have four.
    if (j.is_array() && j.size() == 3) {
        readFloats(&v.x, 3, j, ctx);
        v.w = 1;
        return;
    }
    readFloats(&v.x, 4, j, ctx);
}

void FieldCodec<TemplateRef>::read(TemplateRef& v, const Json& j, LoadContext& ctx) {
    if (j.is_null()) {
        v.name.clear();
        return;
    }
    if (!j.is_string()) ctx.fail("expected a template name, got " + brief(j));
    v.name = j.get<std::string>();
    std::string error;
    // Unlike an object path, a template name is looked up at once, so a wrong name fails while the
    // field is being read.
    if (!EngineInternals::templateJson(ctx.engine(), v.name, &error))
        ctx.fail("no template '" + v.name + "' (" + error + ")");
}

// Works as readComponentPath does, but accepts the object whatever components it has. Null leaves
// v unchanged.
void FieldCodec<ObjectRef>::read(ObjectRef& v, const Json& j, LoadContext& ctx) {
    if (j.is_null()) return;
    if (!j.is_string()) ctx.fail("expected a path to an object, got " + brief(j));
    std::string path = j.get<std::string>();
    std::string where = ctx.where;
    Object* rel = ctx.templateRoot;
    ctx.later([&v, path, where, rel, &ctx] {
        Object* o = ctx.resolvePath(path, rel);
        ctx.where = where;
        if (ctx.leavesForLater(o, path)) return;
        if (!o) ctx.fail("no object at path '" + path + "'");
        v = ObjectRef(o);
    });
}

void FieldCodec<ObjectRef>::write(const ObjectRef& v, Json& out) {
    Object* o = v.tryGet();
    // An empty or dead reference is written as null.
    out = o ? Json(o->path()) : Json(nullptr);
}

void FieldCodec<Binding>::read(Binding& v, const Json& j, LoadContext& ctx) {
    // { "target": "/Path", "component": "Class", "op": "Name", "arg": "text" or 1 }
    if (!j.is_object() || !j.contains("op") || !j["op"].is_string())
        ctx.fail("a binding needs {\"target\": path, \"op\": name}, got " + brief(j));
    // Unknown keys are an error, so a misspelt "component" or "arg" is not silently dropped.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "target" && it.key() != "component" && it.key() != "op" &&
            it.key() != "arg")
            ctx.fail("unknown binding key \"" + it.key() + "\"");
    v.op = j["op"].get<std::string>();
    if (j.contains("component")) {
        if (!j["component"].is_string()) ctx.fail("binding component must be a class name");
        v.component = j["component"].get<std::string>();
    }
    if (j.contains("arg")) {
        const Json& a = j["arg"];
        if (a.is_string())
            v.arg = OpArg::of(a.get<std::string>());
        else if (a.is_number())
            v.arg = OpArg::of(readNumber(a, ctx));
        else
            ctx.fail("binding arg must be a text or a number");
    }
    // An absent or null target means ".", the root of the template being copied; with no
    // templateRoot set, the queued lookup fails.
    std::string path = j.contains("target") && j["target"].is_string()
                           ? j["target"].get<std::string>()
                           : std::string(".");
    std::string where = ctx.where;
    Object* rel = ctx.templateRoot;
    ctx.later([&v, path, where, rel, &ctx] {
        ctx.where = where;
        Object* o = ctx.resolvePath(path, rel);
        if (ctx.leavesForLater(o, path)) return;
        if (!o) ctx.fail("binding target: no object at path '" + path + "'");
        v.target = ObjectRef(o);
        // Without a component name, one component with the operation is enough; with one, only
        // components of that class count.
        for (auto& c : o->components()) {
            if (!v.component.empty() && c->className() != v.component) continue;
            if (c->type().findOp(v.op)) return;
        }
        ctx.fail("binding: no component " + (v.component.empty() ? "" : v.component + " ") +
                 "with operation '" + v.op + "' on '" + path + "'");
    });
}

void FieldCodec<Binding>::write(const Binding& v, Json& j) {
    Json target;
    FieldCodec<ObjectRef>::write(v.target, target);
    // The list of key and value pairs becomes a JSON object; "component" and "arg" are added only
    // when set, in the form read accepts.
    j = Json{{"op", v.op}, {"target", target}};
    if (!v.component.empty()) j["component"] = v.component;
    if (v.arg.hasText) j["arg"] = v.arg.text;
    if (v.arg.hasNumber) j["arg"] = v.arg.number;
}

// Returns nullptr for an unknown name. The registry owns the type, so the pointer must not outlive
// it.
const ComponentType* Registry::find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second.get();
}

// Const because the resets write to static values of the component classes, not to the registry.
void Registry::resetClassWide() const {
    for (auto& [n, t] : types_)
        for (auto& reset : t->classWide) reset();
}

// The names come out sorted, as the map keeps them, not in registration order.
std::vector<std::string> Registry::names() const {
    std::vector<std::string> out;
    for (auto& [n, t] : types_) out.push_back(n);
    return out;
}

}  // namespace tv
