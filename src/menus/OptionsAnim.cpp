/*
 * Pops three buttons in at start, then passes each frame to the shared back-key handler, which
 * works on this object's iQuit flag and QuitPage notice.
 */
#include "menus/OptionsAnim.h"

#include "menus/BackKeyQuit.h"
#include "platform/content/Schema.h"
#include "platform/ui/Input.h"
#include "platform/ui/Tween.h"
#include "state/Loading.h"
#include "state/SceneNames.h"

void OptionsAnim::describe(tv::Schema<OptionsAnim>& s) {
    s.field("HomeBtn", &OptionsAnim::HomeBtn)
        .field("MusicBtn", &OptionsAnim::MusicBtn)
        .field("MoreBtn", &OptionsAnim::MoreBtn)
        .field("QuitPage", &OptionsAnim::QuitPage)
        .op("QuitingTimer", &OptionsAnim::QuitingTimer);
}

void OptionsAnim::start() {
    QuitPage->setActive(false);
    // The buttons grow from nothing, one after another.
    auto popUp = [&](tv::ObjectRef button, float delay) {
        tweens()
            .scaleFrom(button, {0, 0, 0}, tv::Axis::XY)
            .duration(0.5f)
            .delay(delay)
            .ease("easeInOutBounce")
            .start();
    };
    // Each pop lasts 0.5 s, so they overlap slightly: HomeBtn ends at 0.7 s, after MusicBtn has
    // begun at 0.4 s.
    popUp(HomeBtn, 0.2f);
    popUp(MusicBtn, 0.4f);
    popUp(MoreBtn, 0.8f);
}

void OptionsAnim::update() {
    handleBackKeyQuit(*this, iQuit, QuitPage);
}

// Clearing the flag makes the next back press count as a first one again.
void OptionsAnim::QuitingTimer() {
    iQuit = false;  // the notice stays up
}
