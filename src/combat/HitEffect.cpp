/*
 * Both calls look the object up by name afresh and then move it; no reference is cached.
 */
#include "combat/HitEffect.h"

namespace HitEffect {

void showAt(const tv::Component& by, tv::Vec3 point) {
    by.find(kName)->setPosition(point);
}

void hide(const tv::Component& by) {
    by.find(kName)->setPosition(tv::Vec3(0.0f));
}

}  // namespace HitEffect
