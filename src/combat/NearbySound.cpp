#include "combat/NearbySound.h"

#include <glm/geometric.hpp>

#include "platform/Object.h"
#include "platform/Audio.h"

void playNearPlayer(const tv::Component& source, std::string_view sound, tv::Vec3 where,
                    float range) {
    tv::ObjectRef view = source.findWithTag("MainCamera");
    if (!view) return;
    if (glm::distance(view->position(), where) <= range) source.audio().play(sound);
}
