// The fifteen-card level screen: lock overlays, the opening card, and the
// back key (a first press shows the quit page, a second within 1.5 s goes
// back to the home screen).
#pragma once

#include "platform/core/Component.h"

class CheckLevelLocks : public tv::Component {
  public:
    static void describe(tv::Schema<CheckLevelLocks>& s);
    void start() override;
    void update() override;
    void QuitingTimer();

    // LockN covers the card of level N.
    tv::ObjectRef Lock2, Lock3, Lock4, Lock5, Lock6, Lock7, Lock8, Lock9, Lock10, Lock11, Lock12,
        Lock13, Lock14, Lock15;
    tv::ObjectRef QuitPage;
    tv::ObjectRef Levels;

  private:
    void SetLevelPositions();
    tv::Object& lockOf(int level) const;

    bool iQuit = false;  // a second back-key press now leaves the screen
};
