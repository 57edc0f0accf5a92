/*
 * Pauses by setting the time scale to 0, which is also the record of being paused: the back key
 * and a loss of focus read it before acting. Keys, focus and buttons share pause() and resume(),
 * while Retry and Home leave the scene and set the time scale themselves.
 */
#include "state/pausemenu.h"

#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/store/Store.h"
#include "platform/ui/Input.h"
#include "platform/ui/Ui.h"
#include "state/Keys.h"
#include "state/SceneNames.h"

namespace {
constexpr int kRetryHealth = 3;
}

void pausemenu::describe(tv::Schema<pausemenu>& s) {
    s.field("ResumeMenuParent", &pausemenu::ResumeMenuParent)
        .field("Pausemenu", &pausemenu::Pausemenu)
        .field("HideWhilePaused", &pausemenu::HideWhilePaused);
    s.op("OnButtonClick", &pausemenu::OnButtonClick);
}

void pausemenu::start() {
    ResumeMenuParent->setActive(false);
}

void pausemenu::update() {
    if (!input().backKeyDown()) return;
    if (timeScale() == 0)
        resume();
    else
        pause();
}

void pausemenu::onFocusLost() {
    if (timeScale() != 0) OnButtonClick("Pause");
}

// Held controls (fire, climb, the stick) are let go: the panel covers
// them, and nothing may go on firing or climbing through the pause.
void pausemenu::pause() {
    setTimeScale(0);
    ui().releaseAll();
    Pausemenu->setActive(false);
    ResumeMenuParent->setActive(true);
    for (const tv::ObjectRef& ref : HideWhilePaused) {
        tv::Object* o = ref.tryGet();
        // Only what is showing is noted in hidden_, so resume() does not bring up something that
        // was already hidden before the pause.
        if (!o || !o->activeSelf()) continue;
        o->setActive(false);
        hidden_.push_back(ref);
    }
}

void pausemenu::resume() {
    // Full speed whatever ran before the pause: a slow motion at 0.3 is not taken up again.
    setTimeScale(1);
    ResumeMenuParent->setActive(false);
    Pausemenu->setActive(true);
    for (const tv::ObjectRef& ref : hidden_)
        if (tv::Object* o = ref.tryGet()) o->setActive(true);
    hidden_.clear();
}

void pausemenu::OnButtonClick(std::string ButtonName) {
    if (ButtonName == "Pause") {
        pause();
    } else if (ButtonName == "Resume") {
        resume();
    } else if (ButtonName == "Retry") {
        // The load happens at the end of the frame; the steps after it run.
        loadScene(activeSceneName());
        setTimeScale(1);
        ResumeMenuParent->setActive(false);
        log().write("play btn Clicked");
        // Written before the load at the frame's end, so the reloaded level finds 3 in the store.
        store().setInt(keys::health, kRetryHealth);
    } else if (ButtonName == "Home") {
        // Undoes the pause, so that the menu does not open with game time stopped.
        setTimeScale(1);
        loadScene(scenes::Menu);
        ResumeMenuParent->setActive(false);
    }
}
