// The moment a level is won, before the completion screen: the fanfare
// plays, "LEVEL COMPLETE!" springs up over the fight and the game slows to
// `slowScale` for `slowFor` seconds of game time (a second of the player's
// time), then runs on at full speed until the completion screen loads as
// it always did. The clock stops at the win, and from then on neither
// enemy fire nor the water can turn the win into a failure.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "state/SoundNames.h"

class VictoryBeat : public tv::Component {
  public:
    static void describe(tv::Schema<VictoryBeat>& s);

    // True from the win to the end of the level.
    static bool Won;

    tv::ObjectRef Banner;
    std::string sound = sounds::Fanfare;
    float slowScale = 0.3f;
    float slowFor = 0.3f;

    // Begins the beat of the level `from` is in (nothing when it has none).
    static void begin(const tv::Component& from);

    void start() override;
    void onDestroy() override;

    void Begin();
    void EndSlowMotion();
};
