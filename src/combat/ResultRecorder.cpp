/*
 * Rebuilds the level's result from the store, the clock, the counters and the health bar in each
 * lateUpdate, until the frame after the win is first seen.
 */
#include "combat/ResultRecorder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "combat/playerHealthbar.h"
#include "platform/content/Schema.h"
#include "platform/store/Store.h"
#include "state/Keys.h"
#include "state/LevelLayout.h"
#include "state/LevelResultView.h"
#include "state/LevelTargetmanager.h"
#include "state/TimeManager.h"
#include "state/VictoryBeat.h"

void ResultRecorder::describe(tv::Schema<ResultRecorder>& s) {
    s.field("Kills", &ResultRecorder::Kills);
}

void ResultRecorder::lateUpdate() {
    // The frame of the win is written down too: it holds the winning points.
    if (won_) return;
    record();
    won_ = VictoryBeat::Won;
}

void ResultRecorder::record() {
    LevelResult r;
    r.level = store().getInt(keys::CurrentLevel);
    // Time left and time played are both floored at zero: a limit of 120 with 45 left gives 75
    // played, and -0.3 left gives 120.
    r.seconds = std::max(0.0f, static_cast<float>(TimeManager::LimitFor(r.level)) -
                                   std::max(0.0f, TimeManager::guiTime));
    r.points = LevelTargetmanager::TargetsFinished;
    if (auto counter = LevelTargetmanager::instance) r.target = counter->LevelTarget;
    if (auto layout = findComponent<LevelLayout>(); layout && layout->killCountApplies()) {
        r.killsNeeded = r.level;
        // Text that does not start with a number reads as 0, and kills beyond the number needed
        // are cut to it.
        if (Kills) r.kills = std::clamp(std::atoi(Kills->text.c_str()), 0, r.level);
    }
    // Rounds up, so a player still alive on 0.4 health is recorded with 1, not 0.
    r.health = std::max(0, static_cast<int>(std::ceil(playerHealthbar::Health)));
    if (auto bar = findComponent<playerHealthbar>()) r.maxHealth = bar->MaxHealth;
    LevelResultView::Last = r;
}
