#include "platform/Physics.h"

namespace tv {

struct Physics::Impl {
    Engine& engine;
};

Physics::Physics(Engine& engine) : impl_(std::make_unique<Impl>(Impl{engine})) {}
Physics::~Physics() = default;
void Physics::step(float) {}

}  // namespace tv

#include "platform/PlatformComponents.h"
namespace tv {
void registerPhysicsComponents(Registry&) {}
}  // namespace tv
