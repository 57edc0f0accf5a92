// The failure screen: a way to the developer's other games, the same level
// again, or the main menu, under a line that says how the level was lost.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Ui.h"

class LevelFail : public tv::Component {
  public:
    static void describe(tv::Schema<LevelFail>& s);

    tv::ObjectRef tittle;
    tv::ObjectRef more;
    tv::ObjectRef home;
    tv::ObjectRef retry;
    tv::Ref<tv::Text> why;  // says how the level was lost

    // How the last level was lost, set by what ended it: time, health or
    // water. Empty for a fail screen reached any other way.
    static std::string Reason;
    static constexpr const char* kOutOfTime = "TIME RAN OUT";
    static constexpr const char* kOutOfHealth = "YOUR HEALTH RAN OUT";
    static constexpr const char* kIntoWater = "YOU WENT INTO THE WATER";

    void start() override;

    void More();
    void Retry();
    void Home();
};
