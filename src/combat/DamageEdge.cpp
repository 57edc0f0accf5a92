/*
 * Shows hits as four edge images whose opacity is the only state kept. A hit sets one edge to
 * Strength and update wears all four down each frame, so edges lit by different hits can fade side
 * by side.
 */
#include "combat/DamageEdge.h"

#include <algorithm>
#include <cmath>

#include "platform/content/Schema.h"
#include "platform/scene/Scene3d.h"

void DamageEdge::describe(tv::Schema<DamageEdge>& s) {
    s.field("Top", &DamageEdge::Top)
        .field("Bottom", &DamageEdge::Bottom)
        .field("Left", &DamageEdge::Left)
        .field("Right", &DamageEdge::Right)
        .field("FadeRate", &DamageEdge::FadeRate)
        .field("Strength", &DamageEdge::Strength);
}

void DamageEdge::hitBy(const tv::Component& by, tv::Vec3 shotVelocity) {
    if (DamageEdge* e = by.findComponent<DamageEdge>().tryGet()) e->showFrom(-shotVelocity);
}

void DamageEdge::showFrom(tv::Vec3 towardShooter) {
    tv::Camera* cam = mainCamera();
    if (!cam) return;
    const tv::Object& eye = cam->object();
    tv::Vec3 f = eye.forward(), r = eye.right();
    // Height is dropped so that a shot from above or below still picks an edge by its ground
    // direction.
    f.y = r.y = towardShooter.y = 0;
    float ahead = glm::dot(towardShooter, f), side = glm::dot(towardShooter, r);
    tv::Ref<tv::Image>* edge = nullptr;
    // The larger part wins: side -4 with ahead 3 lights Left, while a tie such as 2 and 2 goes to
    // Top.
    if (std::abs(side) > std::abs(ahead))
        edge = side > 0 ? &Right : &Left;
    else
        edge = ahead >= 0 ? &Top : &Bottom;
    (*edge)->setOpacity(Strength);
}

void DamageEdge::update() {
    float drop = FadeRate * deltaTime();
    for (tv::Ref<tv::Image>* edge : {&Top, &Bottom, &Left, &Right})
        (*edge)->setOpacity(std::max(0.0f, (*edge)->opacity() - drop));
}
