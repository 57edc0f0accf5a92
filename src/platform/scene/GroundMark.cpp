/*
 * Pins an object to the ground as a fading mark and removes it when it has faded. start() places
 * it, hides its children, notes each Model's opacity and trims the marks sharing its tag; update()
 * then works from the age since start_ and does nothing until started_ is set.
 */
#include "platform/scene/GroundMark.h"

#include <algorithm>
#include <cmath>

#include "platform/content/Schema.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/scene/Scene3d.h"

namespace tv {

void GroundMark::describe(Schema<GroundMark>& s) {
    s.field("duration", &GroundMark::duration)
        .field("settleDelay", &GroundMark::settleDelay)
        .field("groundHeight", &GroundMark::groundHeight)
        .field("lift", &GroundMark::lift)
        .field("maxHeight", &GroundMark::maxHeight)
        .field("limit", &GroundMark::limit);
}

float GroundMark::opacityAt(float age, float duration) {
    // A zero, negative or nan duration gives 0, so update() removes the mark on its first run.
    if (!(duration > 0)) return 0;
    const float half = 0.5f * duration;
    // With duration 12, age 3 gives 1.5, clamped to 1, and age 9 gives 0.5.
    return std::clamp(1.0f - (age - half) / half, 0.0f, 1.0f);
}

void GroundMark::start() {
    Object& o = object();
    const Vec3 at = o.position();
    // Leaves before started_ is set, so this object neither fades nor counts towards the limit.
    if (at.y - groundHeight > maxHeight) {
        destroy(o.ref());
        return;
    }
    // Flat on the ground, turned only about the vertical like its parent.
    const Vec3 f = o.forward();
    const float yaw = std::atan2(f.x, f.z) * kRad2Deg;
    o.setParent(nullptr, true);
    o.setPositionAndRotation({at.x, groundHeight + lift, at.z}, quatFromEuler({0, yaw, 0}));
    start_ = time();
    started_ = true;
    for (Object* child : o.children()) child->setActive(false);
    // Looks at the object and its direct children only. The starting opacity is stored because
    // update() overwrites color.a, and scaling that again each frame would compound the fade.
    auto keep = [this](Object& holder) {
        if (Model* m = holder.get<Model>()) models_.push_back({m, m->color.a});
    };
    keep(o);
    for (Object* child : o.children()) keep(*child);
    keepWithinLimit();
}

void GroundMark::keepWithinLimit() {
    // A limit below 1 means no limit, as does an empty tag.
    if (object().tag().empty() || limit < 1) return;
    std::vector<GroundMark*> marks;
    // Marks not yet started still have start_ at 0 and would sort as the oldest, so they are left
    // out.
    for (Object* other : findAllWithTag(object().tag()))
        if (GroundMark* m = other->get<GroundMark>(); m && m->started_) marks.push_back(m);
    if (static_cast<int>(marks.size()) <= limit) return;
    std::sort(marks.begin(), marks.end(),
              [](const GroundMark* a, const GroundMark* b) { return a->start_ < b->start_; });
    // With 12 marks and a limit of 10, i is 0 and 1: the two oldest go.
    for (size_t i = 0; i + limit < marks.size(); ++i) destroy(marks[i]->object().ref());
}

void GroundMark::update() {
    if (!started_) return;
    const float age = static_cast<float>(time() - start_);
    // Done once, so a child hidden later is not shown again.
    if (!settled_ && age >= settleDelay) {
        settled_ = true;
        for (Object* child : object().children()) child->setActive(true);
    }
    const float k = opacityAt(age, duration);
    for (const Faded& f : models_) f.model->color.a = f.alpha * k;
    if (k <= 0) destroy(object().ref());
}

}  // namespace tv
