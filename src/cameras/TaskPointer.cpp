/*
 * Guides the player with a marker or edge arrow for the nearest task and edge pips for nearby
 * foes. On a timer, lookUp() stores the goal in target_ and the foes in near_; update() checks
 * both on each frame, since either may vanish between look-ups. place() does the screen geometry
 * for goal and pips alike, and its inView result decides which kind of sign is drawn.
 */
#include "cameras/TaskPointer.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <string>
#include <utility>

#include "platform/content/Schema.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/scene/Scene3d.h"
#include "state/Foes.h"

namespace {
constexpr float kCanvasHalfHeight = 360;
constexpr float kCanvasCentreX = 640;
}  // namespace

void TaskPointer::describe(tv::Schema<TaskPointer>& s) {
    s.field("Tasks", &TaskPointer::Tasks)
        .field("Arrow", &TaskPointer::Arrow)
        .field("Marker", &TaskPointer::Marker)
        .field("Distance", &TaskPointer::Distance)
        .field("Pips", &TaskPointer::Pips)
        .field("PipRange", &TaskPointer::PipRange)
        .field("Refresh", &TaskPointer::Refresh)
        .field("EdgeMin", &TaskPointer::EdgeMin)
        .field("EdgeMax", &TaskPointer::EdgeMax)
        .field("LabelMin", &TaskPointer::LabelMin)
        .field("LabelMax", &TaskPointer::LabelMax);
}

void TaskPointer::start() {
    tracker_ = findComponent<PlayerTracker>();
}

TaskPointer::OnScreen TaskPointer::place(tv::Vec3 world) const {
    OnScreen s;
    tv::Camera* cam = mainCamera();
    // Without a camera the default result stands: out of view, at (0, 0), angle 0.
    if (!cam) return s;
    const tv::Object& eye = cam->object();
    tv::Vec3 v = world - eye.position();
    float ahead = glm::dot(v, eye.forward());
    float across = glm::dot(v, eye.right());
    float up = glm::dot(v, eye.up());
    float tanHalf = std::tan(cam->fieldOfView * 0.5f * tv::kDeg2Rad);
    float halfWidth = kCanvasHalfHeight * cam->effectiveAspect();
    tv::Vec2 centre(kCanvasCentreX, kCanvasHalfHeight);
    // Perspective projection, used only for points clearly in front, because dividing by a tiny or
    // negative depth would throw the point far off or mirror it. At a 90 degree field of view
    // tanHalf is 1, so a point 20 ahead and 5 up gets y = 360 + 5 / 20 * 360 = 450.
    if (ahead > 0.5f) {
        tv::Vec2 p = centre + tv::Vec2(across / (ahead * tanHalf) * halfWidth,
                                       up / (ahead * tanHalf) * kCanvasHalfHeight);
        s.inView = p.x >= EdgeMin.x && p.x <= EdgeMax.x && p.y >= EdgeMin.y && p.y <= EdgeMax.y;
        if (s.inView) {
            s.at = p;
            return s;
        }
    }
    // Out of view: toward its side on the screen; one behind points down
    // its side, or straight down when it is right behind.
    tv::Vec2 d(across, ahead > 0.5f ? up : std::min(up, 0.0f) - std::abs(ahead) * 0.5f);
    // A point practically at the camera has no direction, and normalizing a zero vector would give
    // NaN; straight down is used instead.
    if (glm::length(d) < 1e-3f) d = tv::Vec2(0, -1);
    d = glm::normalize(d);
    tv::Vec2 half = (EdgeMax - EdgeMin) * 0.5f, mid = (EdgeMax + EdgeMin) * 0.5f;
    // Distance along d to the nearer side of the edge rectangle; 1e9 stands for a side that d runs
    // parallel to. With the default edges half is (550, 225) and mid (640, 375), so d = (0.6, 0.8)
    // gives min(916.7, 281.25) and lands on the top edge at (808.75, 600).
    float k = std::min(std::abs(d.x) > 1e-4f ? half.x / std::abs(d.x) : 1e9f,
                       std::abs(d.y) > 1e-4f ? half.y / std::abs(d.y) : 1e9f);
    s.at = mid + d * k;
    s.angle = std::atan2(d.y, d.x) * tv::kRad2Deg;
    return s;
}

void TaskPointer::lookUp(tv::Vec3 player) {
    // Cleared first, so that when no task is active the goal is empty and the signs go away.
    target_ = {};
    near_.clear();
    float best = 1e9f;
    std::vector<std::pair<float, tv::ObjectRef>> close;
    for (const tv::ObjectRef& group : Tasks) {
        if (!group) continue;
        for (tv::Object* o : group->children()) {
            if (!o->activeInHierarchy()) continue;
            float d = glm::distance(o->position(), player);
            if (d < best) {
                best = d;
                target_ = o->ref();
            }
            // The goal may be any active child, but only foes within PipRange qualify for pips.
            if (d < PipRange && foes::isFoe(*o)) close.emplace_back(d, o->ref());
        }
    }
    // There may be more foes than pips, and update() hands pips out from the front of the list, so
    // the nearest must come first.
    std::sort(close.begin(), close.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& c : close) near_.push_back(c.second);
}

void TaskPointer::update() {
    const PlayerTracker* t = tracker_.tryGet();
    if (!t) return;
    tv::Vec3 player = t->aimPoint();
    if (time() >= nextLookUp_) {
        lookUp(player);
        nextLookUp_ = time() + Refresh;
    }
    const tv::Object* goal = target_.tryGet();
    // A goal that is switched off between look-ups hides its signs at once; another is chosen only
    // at the next look-up.
    if (goal && !goal->activeInHierarchy()) goal = nullptr;
    Arrow->setActive(goal != nullptr);
    Marker->setActive(goal != nullptr);
    Distance.object()->setActive(goal != nullptr);
    if (goal) {
        OnScreen s = place(goal->position() + tv::Vec3(0, 4, 0));
        Marker->setActive(s.inView);
        Arrow->setActive(!s.inView);
        if (s.inView) {
            Marker->setLocalPosition({s.at.x, s.at.y, 0});
        } else {
            Arrow->setLocalPosition({s.at.x, s.at.y, 0});
            Arrow->setLocalEulerAngles({0, 0, s.angle});
        }
        // The distance sits over the marker, or beyond the arrow's tail
        // (toward the middle of the screen) and a little above it; near the
        // controls it stays on their side of the screen.
        tv::Vec2 toMiddle = tv::Vec2(640, 360) - s.at;
        // The small constant keeps normalize() off a zero vector when the arrow is at the screen's
        // middle. An arrow at (1190, 360) puts the label at about (1110, 376): 80 toward the
        // middle, then 16 up.
        tv::Vec2 label =
            s.inView ? s.at + tv::Vec2(0, 30)
                     : s.at + glm::normalize(toMiddle + tv::Vec2(1e-3f)) * 80.0f + tv::Vec2(0, 16);
        label = glm::clamp(label, LabelMin, LabelMax);
        Distance.object()->setLocalPosition({label.x, label.y, 0});
        // Measured from the task itself, not from the raised point used for the marker, and cut to
        // whole units: 119.9 shows as 119.
        int metres = static_cast<int>(glm::distance(goal->position(), player));
        Distance->text = std::to_string(metres) + " M";
    }
    size_t shown = 0;
    for (const tv::ObjectRef& e : near_) {
        if (shown == Pips.size()) break;
        const tv::Object* o = e.tryGet();
        // The goal already has its own marker or arrow, so it takes no pip.
        if (!o || !o->activeInHierarchy() || o == goal) continue;
        OnScreen s = place(o->position() + tv::Vec3(0, 2, 0));
        if (s.inView) continue;
        Pips[shown]->setActive(true);
        Pips[shown]->setLocalPosition({s.at.x, s.at.y, 0});
        Pips[shown]->setLocalEulerAngles({0, 0, s.angle});
        ++shown;
    }
    // Pips left over from an earlier frame are switched off, as fewer foes may need one now.
    for (size_t i = shown; i < Pips.size(); ++i) Pips[i]->setActive(false);
}
