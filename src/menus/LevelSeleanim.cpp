/*
 * Brings five objects of the screen into place at start, each with the same one-second spring
 * along y, varied only by start height and delay.
 */
#include "menus/LevelSeleanim.h"

#include "platform/content/Schema.h"
#include "platform/ui/Tween.h"

void LevelSeleanim::describe(tv::Schema<LevelSeleanim>& s) {
    s.field("tittle", &LevelSeleanim::tittle)
        .field("home", &LevelSeleanim::home)
        .field("more", &LevelSeleanim::more)
        .field("next", &LevelSeleanim::next)
        .field("prev", &LevelSeleanim::prev);
}

void LevelSeleanim::start() {
    auto springFrom = [&](tv::ObjectRef o, float y, float delay) {
        tweens()
            .moveFrom(o, {0, y, 0}, tv::Axis::Y)
            .duration(1)
            .delay(delay)
            .ease("spring")
            .start();
    };
    // Positive y starts above, negative below; next and prev share 0.35 s, so they rise together.
    springFrom(tittle, 1500, 0.1f);
    springFrom(next, -1500, 0.35f);
    springFrom(prev, -1500, 0.35f);
    springFrom(home, -1500, 0.55f);
    springFrom(more, -1500, 0.55f);
}
