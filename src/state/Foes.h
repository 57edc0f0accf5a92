// Which objects are enemies. The bus can ram down an "enemy" (a kill on the
// kill-count path); an "armoured" enemy (a gun post, a guard post's car)
// stops it instead and must be shot. The guns' aim assist, the task
// pointer, the minimap and the level layout treat both alike.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace foes {

inline constexpr const char* Rammable = "enemy";
inline constexpr const char* Armoured = "armoured";

inline bool isFoe(const tv::Object& o) {
    return o.compareTag(Rammable) || o.compareTag(Armoured);
}

// Every enemy of the scene, rammable ones first.
inline std::vector<tv::Object*> all(const tv::Component& by) {
    std::vector<tv::Object*> found = by.findAllWithTag(Rammable);
    for (tv::Object* o : by.findAllWithTag(Armoured)) found.push_back(o);
    return found;
}

}  // namespace foes
