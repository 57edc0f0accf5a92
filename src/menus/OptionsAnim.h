// The options screen: its buttons pop up one after another, and the back
// key shows a notice on the first press and goes home on a second press
// within 1.5 s.
#pragma once

#include "platform/core/Component.h"

class OptionsAnim : public tv::Component {
  public:
    static void describe(tv::Schema<OptionsAnim>& s);
    void start() override;
    void update() override;
    void QuitingTimer();

    tv::ObjectRef HomeBtn;
    tv::ObjectRef MusicBtn;
    tv::ObjectRef MoreBtn;
    tv::ObjectRef QuitPage;

  private:
    bool iQuit = false;  // a second back-key press now leaves the screen
};
