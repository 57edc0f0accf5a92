// How a field of each type is read from content and written back: what
// Schema::field needs to turn a member into a named field. The plain types
// are read and written in Reflection.cpp; lists and component references
// are built on top of them here. The reading side (LoadContext) is only
// declared: it belongs to the loader (LoadContext.h).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/content/Binding.h"
#include "platform/content/JsonFwd.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace tv {

class LoadContext;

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

}  // namespace tv
