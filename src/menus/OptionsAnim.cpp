#include "menus/OptionsAnim.h"

#include "platform/Input.h"
#include "platform/Tween.h"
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
            .ease("easeInOutBounce");
    };
    popUp(HomeBtn, 0.2f);
    popUp(MusicBtn, 0.4f);
    popUp(MoreBtn, 0.8f);
}

void OptionsAnim::update() {
    bool back = input().backKeyDown();
    if (iQuit && back) {
        iQuit = false;
        Loading::loadThrough(*this, scenes::Menu1);
    }
    // A press also (re)arms the window; on the second press the scene
    // change replaces all of this after the frame.
    if (back) {
        iQuit = true;
        QuitPage->setActive(true);
        invoke("QuitingTimer", 1.5f);
    }
}

void OptionsAnim::QuitingTimer() {
    iQuit = false;  // the notice stays up
}
