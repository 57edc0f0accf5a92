// The boot object: lives for the whole run, marks the first start, and one
// second after boot moves on to the main menu. Later scenes reach it through
// `Instance` to open the developer's store page.
#pragma once

#include <string>

#include "platform/core/Component.h"

class GameConfigs : public tv::Component {
  public:
    static void describe(tv::Schema<GameConfigs>& s);

    // The boot object, for components in later scenes.
    static tv::Ref<GameConfigs> Instance;

    // The developer's page in the application store (content). Only http
    // and https addresses are ever opened.
    std::string MoreGamesUrl = "https://store.example.com/developer/torvane-games";

    void awake() override;
    void start() override;
    void onDestroy() override;

    void LoadMenu();
    void MoreGames();
};
