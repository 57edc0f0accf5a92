/*
 * Saves the opacity of each image and label under both arrows at start, then rewrites them every
 * frame from the strip's position. Saving and rewriting walk the hierarchy alike, so the nth
 * colour meets its own saved value only while that order is unchanged.
 */
#include "menus/PagingArrows.h"

#include "platform/content/Schema.h"
#include "platform/core/Object.h"
#include "platform/ui/Ui.h"

namespace {

// Calls fn(colour) for the image and the labels of `o` and everything on
// it, in hierarchy order.
template <class Fn>
void eachColour(tv::Object& o, Fn&& fn) {
    if (auto* image = o.get<tv::Image>()) fn(image->color);
    if (auto* text = o.get<tv::Text>()) fn(text->color);
    for (tv::Object* child : o.children()) eachColour(*child, fn);
}

void dim(tv::Object& arrow, const std::vector<float>& placed, bool dimmed) {
    size_t i = 0;
    eachColour(arrow, [&](tv::Vec4& c) {
        // Scaling the saved value, not the current one, keeps repeated frames from fading further:
        // 0.8 stays at 0.24.
        if (i < placed.size()) c.a = dimmed ? placed[i] * PagingArrows::kDimmed : placed[i];
        ++i;
    });
}

}  // namespace

void PagingArrows::describe(tv::Schema<PagingArrows>& s) {
    s.field("strip", &PagingArrows::strip)
        .field("prev", &PagingArrows::prev)
        .field("next", &PagingArrows::next)
        .field("firstX", &PagingArrows::firstX)
        .field("lastX", &PagingArrows::lastX);
}

void PagingArrows::start() {
    eachColour(*prev, [&](tv::Vec4& c) { prevOpacity_.push_back(c.a); });
    eachColour(*next, [&](tv::Vec4& c) { nextOpacity_.push_back(c.a); });
}

void PagingArrows::update() {
    float x = strip->localPosition().x;
    // Paging lowers x, hence the opposite comparisons.
    dim(*prev, prevOpacity_, x >= firstX);
    dim(*next, nextOpacity_, x <= lastX);
}
