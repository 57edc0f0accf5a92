#include "combat/NearbySound.h"

#include <glm/geometric.hpp>

#include "platform/core/Object.h"
#include "platform/scene/Scene3d.h"
#include "platform/sound/Audio.h"

void playNearPlayer(const tv::Component& source, std::string_view sound, tv::Vec3 where,
                    float range) {
    // The player's view is the main camera in any level: the engine keeps its
    // cameras in a list, so that costs nothing however big the scene is. A
    // view that is not a camera is looked for by its tag.
    const tv::Object* view = nullptr;
    if (tv::Camera* cam = source.mainCamera(); cam && cam->object().compareTag("MainCamera"))
        view = &cam->object();
    else if (tv::ObjectRef tagged = source.findWithTag("MainCamera"))
        view = tagged.tryGet();
    if (view && glm::distance(view->position(), where) <= range) source.audio().play(sound);
}
