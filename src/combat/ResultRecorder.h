// Writes down how the level is going, frame by frame, as the result its end
// screen will show (LevelResultView::Last): the time played, the points
// against the target, the kills on the kill-count path (read off the HUD's
// `Kills` counter) and the health left. From the win on (VictoryBeat) the
// result stands as it was at the winning moment. A scene load comes at the
// end of the frame that asked for it, after every lateUpdate, so a failure
// is written down in the frame that caused it.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Ui.h"

class ResultRecorder : public tv::Component {
  public:
    static void describe(tv::Schema<ResultRecorder>& s);
    void lateUpdate() override;

    tv::Ref<tv::Text> Kills;

  private:
    void record();
    bool won_ = false;
};
