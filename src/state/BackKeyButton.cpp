/*
 * Turns a back key press into at most one button click per frame, trying the open panels before
 * the screen's own button.
 */
#include "state/BackKeyButton.h"

#include "platform/content/Schema.h"
#include "platform/ui/Input.h"
#include "platform/ui/Ui.h"

void BackKeyButton::describe(tv::Schema<BackKeyButton>& s) {
    s.field("button", &BackKeyButton::button).field("closers", &BackKeyButton::closers);
}

void BackKeyButton::update() {
    if (!input().backKeyDown()) return;
    // List order decides which panel goes first when several show.
    for (const tv::ObjectRef& closer : closers) {
        if (closer->activeInHierarchy()) {
            closer->require<tv::Button>().click();
            return;
        }
    }
    // A hidden button is not a way the player can see.
    if (button->activeInHierarchy()) button->require<tv::Button>().click();
}
