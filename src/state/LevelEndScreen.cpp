/*
 * Starts the entrance tweens of an end screen, all along Y with the same spring curve: the title
 * from an offset of 1500, the buttons from -1500.
 */
#include "state/LevelEndScreen.h"

#include "platform/core/Component.h"
#include "platform/ui/Tween.h"

namespace {
constexpr float kTitleFrom = 1500;
constexpr float kButtonsFrom = -1500;
constexpr float kTitleDelay = 0.1f;
constexpr float kButtonsDelay = 0.35f;
constexpr const char* kCurve = "spring";
}  // namespace

void playEndScreenEntrance(const tv::Component& screen, tv::ObjectRef title,
                           std::initializer_list<tv::ObjectRef> buttons) {
    tv::Tweens& tweens = screen.tweens();
    tweens.moveFrom(title, {0, kTitleFrom, 0}, tv::Axis::Y).delay(kTitleDelay).ease(kCurve).start();
    // The buttons share one delay, 0.35 s, so they rise together.
    for (tv::ObjectRef button : buttons)
        tweens.moveFrom(button, {0, kButtonsFrom, 0}, tv::Axis::Y)
            .delay(kButtonsDelay)
            .ease(kCurve)
            .start();
}
