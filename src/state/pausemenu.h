// The pause menu of a level: the pause button or the back key freezes game
// time and shows the panel with "Resume", "Retry" and "Home". Losing the
// window's focus pauses as the pause button does. What the panel would cut
// across (the objective card as a level starts) hides while it shows and
// comes back on resume, if it is still there.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

class pausemenu : public tv::Component {
  public:
    static void describe(tv::Schema<pausemenu>& s);

    tv::ObjectRef ResumeMenuParent;  // the panel with the three buttons
    tv::ObjectRef Pausemenu;         // the pause button shown during play
    std::vector<tv::ObjectRef> HideWhilePaused;

    void start() override;
    void update() override;
    void onFocusLost() override;

    // "Pause", "Resume", "Retry" or "Home"; any other text does nothing.
    void OnButtonClick(std::string ButtonName);

  private:
    void pause();
    void resume();

    std::vector<tv::ObjectRef> hidden_;  // what pause() hid, for resume()
};
