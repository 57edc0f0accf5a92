// A patrol that turns toward the player: while the player's form that is
// out is within `Range`, the patrol's end point (the one its CarDriving
// drives out to) is moved to `StandOff` short of the player, on the
// patrol's side, so the patrol closes in, turns about and comes again;
// once the player is out of range the end point goes back where it was.
#pragma once

#include "platform/core/Component.h"
#include "player/PlayerTracker.h"

class PatrolPursuit : public tv::Component {
  public:
    static void describe(tv::Schema<PatrolPursuit>& s);
    void start() override;
    void update() override;

    tv::ObjectRef EndPoint;  // the patrol's end point
    float Range = 90;
    float StandOff = 20;

    bool pursuing() const { return pursuing_; }

  private:
    tv::Ref<PlayerTracker> tracker_;
    tv::Vec3 home_{0.0f};
    bool pursuing_ = false;
};
