// Keeps a flying body out of the scenery: touching a body without a tag
// pushes it 5 units away from the contact (back the way it came when the
// contact gives no side) and holds it level, moved only by code, for 1.5 s.
#pragma once

#include "platform/core/Component.h"

class HeliTiltControl : public tv::Component {
  public:
    static void describe(tv::Schema<HeliTiltControl>& s);

    void onCollisionEnter(const tv::Collision& hit) override;
    void update() override;
    void MakeCollFalse();

    static constexpr float kPushBack = 5.0f;
    static constexpr float kHoldLevelFor = 1.5f;

  private:
    bool collided = false;
};
