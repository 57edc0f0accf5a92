#include "menus/NumbersBgAnim.h"

#include "platform/content/Schema.h"
#include "platform/ui/Tween.h"

namespace {
// One-second tweens, requested every frame: a request equal to the running
// one is dropped, so each starts when the last has ended, and a reversal
// replaces the running one at once.
constexpr float kMapSlide = 20;   // background, along its own x
constexpr float kPatchSlide = 5;  // text strip, along its own y
constexpr float kFifthTurn = 72;  // degrees
constexpr float kThreeTenthsTurn = 108;
}  // namespace

void NumbersBgAnim::describe(tv::Schema<NumbersBgAnim>& s) {
    s.field("NumbersBg", &NumbersBgAnim::NumbersBg)
        .field("TextPatch", &NumbersBgAnim::TextPatch)
        .field("Point", &NumbersBgAnim::Point)
        .field("icon1", &NumbersBgAnim::icon1)
        .field("icon2", &NumbersBgAnim::icon2)
        .op("MoveDirection", &NumbersBgAnim::MoveDirection)
        .op("MovePointDirection", &NumbersBgAnim::MovePointDirection);
}

void NumbersBgAnim::start() {
    invoke("MoveDirection", 5);
    invoke("MovePointDirection", 1);
}

void NumbersBgAnim::update() {
    RotateMap();
    TextPatchMove();
    MovePoint();
    Rotateicon();
}

void NumbersBgAnim::RotateMap() {
    tweens().moveBy(NumbersBg, {MoveRight ? kMapSlide : -kMapSlide, 0, 0}).ease("linear").start();
}

void NumbersBgAnim::TextPatchMove() {
    tweens()
        .moveBy(TextPatch, {0, MoveRight ? -kPatchSlide : kPatchSlide, 0})
        .ease("linear")
        .start();
}

void NumbersBgAnim::MovePoint() {
    Point->setActive(!MoveRightPoint);
}

void NumbersBgAnim::Rotateicon() {
    float forward = kFifthTurn, back = -kThreeTenthsTurn;
    tweens().rotateBy(icon1, {0, MoveRight ? forward : back, 0}).ease("linear").start();
    tweens().rotateBy(icon2, {0, MoveRight ? back : forward, 0}).ease("linear").start();
}

void NumbersBgAnim::MoveDirection() {
    MoveRight = !MoveRight;
    invoke("MoveDirection", 5);
}

void NumbersBgAnim::MovePointDirection() {
    MoveRightPoint = !MoveRightPoint;
    invoke("MovePointDirection", 0.5f);
}
