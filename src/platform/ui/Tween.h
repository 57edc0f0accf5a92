// Tweens: move, scale, rotate and fade scene objects over game time.
//
//   tweens().moveFrom(title, Axis::Y, 1500).delay(0.1f).ease("spring").start();
//
// A request starts when start() is called on it, after the chained
// settings; one left unstarted is dropped with a log line.
// Defaults: 1 s, no delay, "easeOutExpo" (curve names match regardless of
// case), world coordinates unless local() is asked. A tween ends exactly on
// its target. Modes:
//   to    from the value at the end of the delay to the target;
//   from  the object is placed at the given value at the moment of the
//         request and, after the delay, returns to the value it had before;
//   by    a relative move along the object's own axes (world units), or a
//         relative turn about its own axes (degrees).
// An axis mask limits a request to some components (the rest keep their
// values). An object runs at most one tween of each kind (move, scale,
// rotate, fade): a request whose values all equal the running tween's is
// dropped; a different one stops the running tween where it stands and
// starts from there. Tweens advance after update (frame step 6), on game
// time; an inactive object's tweens wait; a destroyed object's are dropped.
// Fade sets the opacity of the object's Image or Text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace tv {

class Object;
class Engine;

// An easing curve by name (case-insensitive), or nullptr if unknown. Every
// curve maps 0 to 0 and 1 to 1.
using EaseFn = float (*)(float);
EaseFn easeByName(std::string_view name);

enum class TweenKind { Move, Scale, Rotate, Fade };
enum class TweenMode { To, From, By };
namespace Axis {
inline constexpr std::uint8_t X = 1, Y = 2, Z = 4, XY = 3, All = 7;
}

struct TweenSpec {
    TweenKind kind = TweenKind::Move;
    TweenMode mode = TweenMode::To;
    Vec3 value{0.0f};  // position, scale, Euler degrees, or x = opacity
    std::uint8_t axes = Axis::All;
    bool local = false;
    float duration = 1.0f;
    float delay = 0.0f;
    std::string ease = "easeoutexpo";  // kept in lower case
    bool operator==(const TweenSpec&) const = default;
};

class Tweens;

// Returned by each request: chain the settings, then start() it. A request
// that is never started does nothing and says so in the log when it goes.
class [[nodiscard]] TweenRequest {
  public:
    TweenRequest(Tweens& tweens, ObjectRef object, TweenSpec params)
        : tweens_(&tweens), object_(object), spec_(std::move(params)) {}
    TweenRequest(TweenRequest&& o) noexcept
        : tweens_(std::exchange(o.tweens_, nullptr)),
          object_(o.object_),
          spec_(std::move(o.spec_)) {}
    TweenRequest(const TweenRequest&) = delete;
    TweenRequest& operator=(const TweenRequest&) = delete;
    ~TweenRequest();

    // Makes the request (once). Throws MissingReference when the object
    // has gone since the request was written.
    void start();

    TweenRequest& duration(float s) {
        spec_.duration = s;
        return *this;
    }
    TweenRequest& delay(float s) {
        spec_.delay = s;
        return *this;
    }
    TweenRequest& ease(std::string_view name);
    TweenRequest& local(bool l = true) {
        spec_.local = l;
        return *this;
    }

  private:
    Tweens* tweens_;
    ObjectRef object_;
    TweenSpec spec_;
};

class Tweens {
  public:
    explicit Tweens(Engine& engine) : engine_(engine) {}

    // Every request throws MissingReference when the object is missing.
    TweenRequest move(ObjectRef o, Vec3 to, std::uint8_t axes = Axis::All) {
        return make(o, TweenKind::Move, TweenMode::To, to, axes);
    }
    TweenRequest moveFrom(ObjectRef o, Vec3 from, std::uint8_t axes = Axis::All) {
        return make(o, TweenKind::Move, TweenMode::From, from, axes);
    }
    // Along the object's own axes, in world units.
    TweenRequest moveBy(ObjectRef o, Vec3 delta) {
        return make(o, TweenKind::Move, TweenMode::By, delta, Axis::All);
    }
    TweenRequest scale(ObjectRef o, Vec3 to, std::uint8_t axes = Axis::All) {
        return make(o, TweenKind::Scale, TweenMode::To, to, axes);
    }
    TweenRequest scaleFrom(ObjectRef o, Vec3 from, std::uint8_t axes = Axis::All) {
        return make(o, TweenKind::Scale, TweenMode::From, from, axes);
    }
    TweenRequest rotate(ObjectRef o, Vec3 eulerTo) {
        return make(o, TweenKind::Rotate, TweenMode::To, eulerTo, Axis::All);
    }
    // About the object's own axes, in degrees.
    TweenRequest rotateBy(ObjectRef o, Vec3 degrees) {
        return make(o, TweenKind::Rotate, TweenMode::By, degrees, Axis::All);
    }
    TweenRequest fade(ObjectRef o, float opacity) {
        return make(o, TweenKind::Fade, TweenMode::To, {opacity, 0, 0}, Axis::X);
    }

    void submit(ObjectRef o, const TweenSpec& params);
    void advance(float dt);
    void cancel(Handle object);
    // The running tween of that kind, or nullptr.
    const TweenSpec* running(ObjectRef o, TweenKind kind) const;
    size_t count() const { return active_.size(); }
    void clear() { active_.clear(); }

  private:
    friend class TweenRequest;
    struct Active {
        Handle object;
        TweenSpec params;
        EaseFn ease = nullptr;
        float elapsed = 0;
        bool begun = false;  // the delay has passed and the start is taken
        Vec3 start{0.0f}, end{0.0f}, axisDir{0.0f};
        Quat startRot{1, 0, 0, 0}, endRot{1, 0, 0, 0};
    };
    TweenRequest make(ObjectRef o, TweenKind kind, TweenMode mode, Vec3 v, std::uint8_t axes);
    void begin(Active& a, Object& o);
    void apply(Active& a, Object& o, float k, bool last);

    Engine& engine_;
    std::vector<Active> active_;
};

// Opacity of an object's Image or Text (1 when it has neither).
float opacityOf(const Object& o);
void setOpacity(Object& o, float opacity);

}  // namespace tv
