/*
 * Runs tweens from request to finish. make() builds a request, start() passes it to submit(),
 * which puts it in active_, and advance() then moves every entry once per call until it ends. The
 * start of a To or By tween is read only when its delay is over, in begin(), while a From tween
 * takes both ends at once in submit(). apply() writes the eased value to the object.
 */
#include "platform/ui/Tween.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/ui/Ui.h"

namespace tv {

namespace {
// Lower case lets two requests that differ only in the case of the curve name compare equal. The
// unsigned char matters because std::tolower is undefined for negative values.
std::string lowerCase(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Takes the components named in the mask from value and the rest from current: with Axis::Y only y
// changes.
Vec3 masked(Vec3 current, Vec3 value, std::uint8_t axes) {
    return {axes & Axis::X ? value.x : current.x, axes & Axis::Y ? value.y : current.y,
            axes & Axis::Z ? value.z : current.z};
}

Vec3 currentValue(const Object& o, const TweenSpec& s) {
    switch (s.kind) {
        case TweenKind::Move:
            return s.local ? o.localPosition() : o.position();
        case TweenKind::Scale:
            return o.localScale();
        case TweenKind::Rotate:
            return s.local ? o.localEulerAngles() : o.eulerAngles();
        case TweenKind::Fade:
            // Opacity travels in x, which is why a fade is made with the mask Axis::X.
            return {opacityOf(o), 0, 0};
    }
    return {};
}

void setValue(Object& o, const TweenSpec& s, Vec3 v) {
    switch (s.kind) {
        case TweenKind::Move:
            s.local ? o.setLocalPosition(v) : o.setPosition(v);
            break;
        case TweenKind::Scale:
            o.setLocalScale(v);
            break;
        case TweenKind::Rotate:
            s.local ? o.setLocalEulerAngles(v) : o.setEulerAngles(v);
            break;
        case TweenKind::Fade:
            setOpacity(o, v.x);
            break;
    }
}
}  // namespace

float opacityOf(const Object& o) {
    // An Image wins over a Text when reading, while setOpacity() writes to both. On an object with
    // both, the Text follows the Image's values.
    if (auto* img = o.get<Image>()) return img->color.a;
    if (auto* txt = o.get<Text>()) return txt->color.a;
    return 1;
}

void setOpacity(Object& o, float a) {
    if (auto* img = o.get<Image>()) img->color.a = a;
    if (auto* txt = o.get<Text>()) txt->color.a = a;
}

void TweenRequest::start() {
    // Cleared before submit(), so a second start() does nothing and the destructor stays silent
    // even if submit() throws.
    Tweens* tweens = std::exchange(tweens_, nullptr);
    if (tweens) tweens->submit(object_, spec_);
}

TweenRequest::~TweenRequest() {
    // Null after start() or after a move, so only a request that was really abandoned is logged.
    if (!tweens_) return;
    try {
        Object* o = object_.tryGet();
        tweens_->engine_.log().engine("tween for " +
                                      (o ? o->path() : std::string("a destroyed object")) +
                                      " was never started");
    } catch (...) {
        // Nothing may leave a destructor; the line is only a hint.
    }
}

TweenRequest& TweenRequest::ease(std::string_view name) {
    spec_.ease = lowerCase(name);
    return *this;
}

TweenRequest Tweens::make(ObjectRef o, TweenKind kind, TweenMode mode, Vec3 v, std::uint8_t axes) {
    o.get();  // a missing object fails the request here, at the caller's step
    TweenSpec params;
    params.kind = kind;
    params.mode = mode;
    params.value = v;
    params.axes = axes;
    return TweenRequest(*this, o, params);
}

void Tweens::submit(ObjectRef ref, const TweenSpec& params) {
    Object& o = ref.get();
    // Looked up once here and kept as a pointer, so advancing needs no search by name.
    EaseFn ease = easeByName(params.ease);
    if (!ease) {
        engine_.log().engine("unknown tween curve '" + params.ease + "' on " + o.path() +
                             ", using linear");
        ease = easeByName("linear");
    }
    // At most one entry exists per object and kind, so the first match is the only one. A tween
    // still waiting for its delay counts too.
    auto it = std::find_if(active_.begin(), active_.end(), [&](const Active& a) {
        return a.object == o.handle() && a.params.kind == params.kind;
    });
    if (it != active_.end()) {
        if (it->params == params) return;  // the same request again: dropped
        active_.erase(it);                 // replaced from where it stands
    }
    Active a;
    a.object = o.handle();
    a.params = params;
    a.ease = ease;
    if (params.mode == TweenMode::From) {
        // Jump to the start now; return to where it stood after the delay.
        Vec3 now = currentValue(o, params);
        // The end is the current value and the start is the masked one. With Axis::Y and 1500, an
        // object at (10, 20, 0) jumps to (10, 1500, 0) and later returns to y 20.
        a.end = now;
        a.start = masked(now, params.value, params.axes);
        setValue(o, params, a.start);
    }
    active_.push_back(a);
}

void Tweens::begin(Active& a, Object& o) {
    a.begun = true;
    const TweenSpec& s = a.params;
    if (s.mode == TweenMode::From) return;  // start and end taken at the request
    if (s.kind == TweenKind::Rotate) {
        a.startRot = s.local ? o.localRotation() : o.rotation();
        if (s.mode == TweenMode::By)
            a.axisDir = s.value;  // degrees about own axes
        else
            a.endRot = quatFromEuler(s.value);
        return;
    }
    a.start = currentValue(o, s);
    if (s.mode == TweenMode::By) {
        // Along the object's own axes as they stand now, in world units.
        Quat r = s.local ? o.localRotation() : o.rotation();
        // The offset is turned once, by the rotation at this moment, so turning the object later
        // does not bend the path. For an object turned 90 degrees about z, (2, 0, 0) becomes (0,
        // 2, 0).
        a.axisDir = r * s.value;
        a.end = a.start + a.axisDir;
    } else {
        a.end = masked(a.start, s.value, s.axes);
    }
}

void Tweens::apply(Active& a, Object& o, float k, bool last) {
    const TweenSpec& s = a.params;
    if (s.kind == TweenKind::Rotate) {
        Quat q;
        if (s.mode == TweenMode::By) {
            // Turn about the object's own axes: z, then x, then y, scaled by k.
            Vec3 d = a.axisDir * k;
            // Multiplying on the right turns about the object's own axes. Scaling the angles, not
            // blending two rotations, keeps full turns: 360 degrees at k 0.5 is 180, where slerp
            // would see equal ends and stand still.
            q = a.startRot * quatFromEuler(d);
        } else {
            q = last ? a.endRot : glm::slerp(a.startRot, a.endRot, k);
        }
        s.local ? o.setLocalRotation(q) : o.setRotation(q);
        return;
    }
    // The last step uses the stored end itself, so no rounding is left over.
    Vec3 v = last ? a.end : a.start + (a.end - a.start) * k;
    setValue(o, s, v);
}

void Tweens::advance(float dt) {
    // Index loop: a hook run by a tween may not add tweens, but be safe.
    for (size_t i = 0; i < active_.size();) {
        Active& a = active_[i];
        Object* o = engine_.resolve(a.object);
        if (!o || o->isDestroyed()) {
            // The next entry slides into index i, so i must not grow here.
            active_.erase(active_.begin() + static_cast<long>(i));
            continue;
        }
        // Skipped before time is added, so the delay pauses as well as the motion.
        if (!o->activeInHierarchy()) {
            ++i;
            continue;
        }
        a.elapsed += dt;
        if (a.elapsed < a.params.delay - 1e-5f) {
            ++i;
            continue;
        }
        if (!a.begun) begin(a, *o);
        // Time past the delay already counts. With elapsed 0.35, delay 0.1 and duration 0.5, run
        // is 0.25 and t is 0.5.
        float run = a.elapsed - a.params.delay;
        bool done = run >= a.params.duration - 1e-5f;  // frame times add up with rounding
        // A duration of 0 must not divide; such a tween reaches its end in the first step after
        // the delay.
        float t = a.params.duration > 0 ? std::min(run / a.params.duration, 1.0f) : 1.0f;
        apply(a, *o, done ? 1.0f : a.ease(t), done);
        if (done)
            active_.erase(active_.begin() + static_cast<long>(i));
        else
            ++i;
    }
}

// Drops the object's tweens of every kind and leaves it as it stands. A From tween cancelled
// during its delay stays at the start value.
void Tweens::cancel(Handle object) {
    std::erase_if(active_, [&](const Active& a) { return a.object == object; });
}

// Also finds a tween still in its delay. The pointer leads into active_, so use it before the list
// changes.
const TweenSpec* Tweens::running(ObjectRef o, TweenKind kind) const {
    for (auto& a : active_)
        if (a.object == o.handle() && a.params.kind == kind) return &a.params;
    return nullptr;
}

}  // namespace tv
