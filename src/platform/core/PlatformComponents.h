// Registers the engine's own components (UI, models, cameras, clip
// players, physics) under their class names.
#pragma once

namespace tv {
class Registry;
void registerPlatformComponents(Registry& registry);
void registerPhysicsComponents(Registry& registry);  // physics/
}  // namespace tv
