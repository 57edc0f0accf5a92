#include "state/GameConfigs.h"

#include "platform/content/Schema.h"
#include "platform/run/UrlOpener.h"
#include "platform/store/Store.h"
#include "state/Keys.h"
#include "state/SceneNames.h"

tv::Ref<GameConfigs> GameConfigs::Instance;

namespace {
constexpr float kMenuDelay = 1.0f;
}

void GameConfigs::describe(tv::Schema<GameConfigs>& s) {
    s.field("MoreGamesUrl", &GameConfigs::MoreGamesUrl);
    s.op("LoadMenu", &GameConfigs::LoadMenu).op("MoreGames", &GameConfigs::MoreGames);
    s.classWide(&GameConfigs::Instance, {});
}

void GameConfigs::awake() {
    Instance = tv::Ref<GameConfigs>(this);
    object().markSurvive();
}

void GameConfigs::start() {
    invoke("LoadMenu", kMenuDelay);
    if (!store().has(keys::isFirstTime)) store().setInt(keys::isFirstTime, 1);
}

void GameConfigs::onDestroy() {
    // Only at program end: later scenes must never reach a boot object
    // that is gone.
    if (Instance.tryGet() == this) Instance = {};
}

void GameConfigs::LoadMenu() {
    loadScene(scenes::Menu);
}

void GameConfigs::MoreGames() {
    // The opener refuses anything but a web address; a headless run only logs.
    urlOpener().open(MoreGamesUrl);
}
