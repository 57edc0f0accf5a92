#include "player/Footsteps.h"

#include "platform/content/Schema.h"
#include "platform/physics/ThirdPersonCharacter.h"
#include "platform/sound/Audio.h"

namespace {
// Farther than this in one frame is a move, not a step.
constexpr float kLongestStep = 4.0f;
}  // namespace

void Footsteps::describe(tv::Schema<Footsteps>& s) {
    s.field("sound", &Footsteps::sound).field("stride", &Footsteps::stride);
}

void Footsteps::onEnable() {
    last_ = object().position();
    walked_ = stride / 2;  // the first step comes half a stride after setting off
}

void Footsteps::update() {
    const tv::Vec3 here = object().position();
    tv::Vec3 moved = here - last_;
    last_ = here;
    moved.y = 0;
    const float d = glm::length(moved);
    const tv::ThirdPersonCharacter* feet = object().get<tv::ThirdPersonCharacter>();
    if (d > kLongestStep || (feet && !feet->grounded()) || stride <= 0) {
        walked_ = 0;
        return;
    }
    walked_ += d;
    if (walked_ >= stride) {
        walked_ -= stride;
        audio().play(sound);
    }
}
