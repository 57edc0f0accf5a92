// The level's points target: set from the level number, shown as
// "points/target", and one second after the points reach it the
// completion screen loads. Destroyed enemies add to `TargetsFinished`.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Ui.h"

class LevelTargetmanager : public tv::Component {
  public:
    static void describe(tv::Schema<LevelTargetmanager>& s);

    // The counter of the current gameplay scene.
    static tv::Ref<LevelTargetmanager> instance;
    // Points needed; kept as set in the scene for a level outside 1 to 50.
    int LevelTarget = 0;
    // Points earned in this level: + 500 per destroyed enemy.
    static int TargetsFinished;
    // While true the completion is not scheduled.
    static bool LevelCompleted;
    tv::Ref<tv::Text> CounterText;

    // The target of level `level` (1 to 50), or `otherwise` outside them.
    static int TargetFor(int level, int otherwise);

    void start() override;
    void update() override;
    void onGui(const tv::GuiEvent& e) override;
    void onDestroy() override;

    void FinishLevel();
};
