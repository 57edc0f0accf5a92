// Buttons of the scene-per-screen menu: navigation through the loading
// scene, the fifteen level buttons, the settings of the options screen and
// the quit page. It keeps no state: everything lives in the store.
#pragma once

#include "platform/core/Component.h"

class ButtonActions : public tv::Component {
  public:
    static void describe(tv::Schema<ButtonActions>& s);

    void MenuPlay();
    void Home();
    void Options();
    void Next();
    void Retry();
    void MoreGames();
    void About();
    void QuitYes();
    void QuitNo();
    void Steering();
    void Arrows();
    void Music();
    // Level1 to Level15.
    void PlayLevel(int level);
};
