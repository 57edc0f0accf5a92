// The back-key window shared by the level-selection and options screens:
// a first press shows the quit notice and arms the screen for 1.5 s (the
// owner's `QuitingTimer` disarms it); a press while armed leaves for
// "Menu1" through the loading scene.
#pragma once

#include "platform/core/Component.h"

// One frame's back-key handling for `owner`, whose `iQuit` is the armed
// state and whose `QuitPage` is the notice.
void handleBackKeyQuit(tv::Component& owner, bool& iQuit, tv::ObjectRef QuitPage);
