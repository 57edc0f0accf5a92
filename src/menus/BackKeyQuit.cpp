#include "menus/BackKeyQuit.h"

#include "platform/ui/Input.h"
#include "state/Loading.h"
#include "state/SceneNames.h"

void handleBackKeyQuit(tv::Component& owner, bool& iQuit, tv::ObjectRef QuitPage) {
    bool back = owner.input().backKeyDown();
    if (iQuit && back) {
        iQuit = false;
        Loading::loadThrough(owner, scenes::Menu1);
    }
    // A press also (re)arms the window; on the second press the scene
    // change replaces all of this after the frame.
    if (back) {
        iQuit = true;
        QuitPage->setActive(true);
        owner.invoke("QuitingTimer", 1.5f);
    }
}
