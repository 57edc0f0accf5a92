// The engine of a form that drives or flies: its loop plays while the form
// is out and the game runs, at a pitch that climbs with the form's speed
// (from `idleRate` standing to `topRate` at `topSpeed`, a little louder as
// it goes), and stops when the form is folded away or the game pauses.
#pragma once

#include <string>

#include "platform/core/Component.h"

class EngineSound : public tv::Component {
  public:
    static void describe(tv::Schema<EngineSound>& s);
    void update() override;
    void onDisable() override;

    std::string sound;
    float idleRate = 0.7f;
    float topRate = 2.0f;
    float topSpeed = 30;
    float idleGain = 0.35f;
    float topGain = 0.6f;

    // The playback rate and gain at `speed` (units per second).
    float rateAt(float speed) const;
    float gainAt(float speed) const;
};
