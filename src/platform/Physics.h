// Rigid-body physics on Bullet. The engine calls step() once per fixed step
// of 0.02 s game time; contact and trigger events are delivered right after
// each step. Bodies and colliders are components (see physics/).
#pragma once

#include <memory>

namespace tv {

class Engine;

class Physics {
public:
    explicit Physics(Engine& engine);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // One fixed step, then the step's new contacts and trigger entries.
    void step(float dt);

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace tv
