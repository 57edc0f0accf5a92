/*
 * Hands the scene's gravity and its ignored layer pairs to the physics when the component wakes,
 * and sets the physics back when it is destroyed. Both start by clearing the earlier pairs, so no
 * pair from previous settings stays in force.
 */
#include "platform/physics/PhysicsSettings.h"

#include "platform/content/Schema.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics.h"

namespace tv {

void PhysicsSettings::describe(Schema<PhysicsSettings>& s) {
    s.field("ignore", &PhysicsSettings::ignore).field("gravity", &PhysicsSettings::gravity);
}

void PhysicsSettings::awake() {
    Physics& physics = engine().physics();
    physics.clearIgnores();
    physics.setGravity(gravity);
    for (const std::string& pair : ignore) {
        std::size_t colon = pair.find(':');
        // Exactly one colon with text on both sides passes: "A:B" splits at 1, while "A", ":B",
        // "A:" and "A:B:C" are skipped.
        if (colon == std::string::npos || colon == 0 || colon + 1 == pair.size() ||
            pair.find(':', colon + 1) != std::string::npos) {
            log().engine("physics: " + object().path() + " PhysicsSettings.ignore: bad entry '" +
                         pair + "' (expected \"LayerA:LayerB\")");
            continue;
        }
        physics.setIgnore(pair.substr(0, colon), pair.substr(colon + 1), true);
    }
}

void PhysicsSettings::onDestroy() {
    Physics& physics = engine().physics();
    physics.clearIgnores();
    physics.setGravity(Vec3(0.0f, -9.81f, 0.0f));
}

}  // namespace tv
