#include "state/VictoryBeat.h"

#include <cstdio>

#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/sound/Audio.h"
#include "platform/ui/Tween.h"
#include "state/TimeManager.h"

bool VictoryBeat::Won = false;

namespace {
constexpr float kBannerFrom = 0.3f;
constexpr float kBannerSeconds = 0.25f;  // of game time: slowed, it takes most of a second
}  // namespace

void VictoryBeat::describe(tv::Schema<VictoryBeat>& s) {
    s.field("Banner", &VictoryBeat::Banner)
        .field("sound", &VictoryBeat::sound)
        .field("slowScale", &VictoryBeat::slowScale)
        .field("slowFor", &VictoryBeat::slowFor);
    s.op("Begin", &VictoryBeat::Begin).op("EndSlowMotion", &VictoryBeat::EndSlowMotion);
    s.classWide(&VictoryBeat::Won, false);
}

void VictoryBeat::begin(const tv::Component& from) {
    if (tv::Ref<VictoryBeat> beat = from.findComponent<VictoryBeat>()) beat->Begin();
}

void VictoryBeat::start() {
    Won = false;
    if (Banner) Banner->setActive(false);
}

void VictoryBeat::Begin() {
    if (Won) return;
    Won = true;
    char line[48];
    std::snprintf(line, sizeof line, "Level won t=%.3f", time());
    log().write(line);
    if (TimeManager::instance) TimeManager::instance->TimerFalse();
    if (!sound.empty()) audio().play(sound);
    if (timeScale() > 0) {
        setTimeScale(slowScale);
        invoke("EndSlowMotion", slowFor);
    }
    Banner->setActive(true);
    tweens()
        .scaleFrom(Banner, {kBannerFrom, kBannerFrom, 1})
        .duration(kBannerSeconds)
        .ease("easeOutBack")
        .start();
}

void VictoryBeat::EndSlowMotion() {
    // A pause during the beat keeps the game paused; resuming runs at full speed.
    if (timeScale() > 0) setTimeScale(1);
}

void VictoryBeat::onDestroy() {
    // The completion screen comes in at full speed whatever the beat was doing.
    if (Won && timeScale() > 0 && timeScale() < 1) setTimeScale(1);
}
