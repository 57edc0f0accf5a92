// The result on an end screen: how long the level was played, its points
// (and kills made on the kill-count path), the health left and the level's
// best; with the screen's sting as it comes in. On the completion screen
// (`won`) a faster run than the stored best is kept as the new best. With
// no result from this level (a screen opened on its own) the panel stays
// hidden.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Ui.h"
#include "state/LevelResult.h"

class LevelResultView : public tv::Component {
  public:
    static void describe(tv::Schema<LevelResultView>& s);

    // The result of the level that ended last, set by the level as it ends.
    static LevelResult Last;

    bool won = false;
    std::string sting;
    tv::ObjectRef Panel;
    tv::Ref<tv::Text> Time;
    tv::Ref<tv::Text> Score;
    tv::Ref<tv::Text> Health;
    tv::Ref<tv::Text> Best;

    void start() override;
};
