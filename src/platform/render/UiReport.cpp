/*
 * Walks the canvases in drawing order and writes each element that has a rectangle into a JSON
 * string. ToWindow carries canvas coordinates through drawable pixels into window units, so all
 * the rectangles and font sizes share one conversion.
 */
#include "platform/render/UiReport.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/render/UiBatch.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Ui.h"

namespace tv {

namespace {

struct ToWindow {
    Fit fit;       // canvas -> drawable pixels
    float points;  // window units per drawable pixel
    float height;  // the window's height in its units
    // A canvas rectangle (centre, size) as [left, top, width, height].
    nlohmann::json rect(Vec2 c, Vec2 s) const {
        // Flips y, so the upper edge gives the top. With scale 2, no offset, 0.5 units per pixel
        // and height 720, centre (100, 50) and size (40, 20) give [80, 660, 40, 20].
        Vec2 lo = fit.apply(c - s * 0.5f) * points, hi = fit.apply(c + s * 0.5f) * points;
        return {lo.x, height - hi.y, hi.x - lo.x, hi.y - lo.y};
    }
};

std::string pathOf(const Object& o) {
    std::string p;
    // Prepends each ancestor's name, giving "/Canvas/Menu/Play". Siblings of the same name share a
    // path.
    for (const Object* at = &o; at; at = at->parent()) p = "/" + at->name() + p;
    return p;
}

}  // namespace

std::string uiReport(Engine& engine, const Viewport& layout) {
    const Screen& sc = engine.screen();
    ToWindow to{layout.canvasInDrawable(),
                layout.drawableW > 0 ? float(layout.windowW) / float(layout.drawableW) : 1.0f,
                float(layout.windowH)};
    nlohmann::json elements = nlohmann::json::array();
    std::function<void(Object&)> walk = [&](Object& o) {
        // Skips the whole subtree, whereas an element without a rectangle still has its children
        // visited.
        if (!o.activeInHierarchy()) return;
        Vec2 c, s;
        if (Ui::rectOf(o, c, s)) {
            nlohmann::json e{{"path", pathOf(o)}, {"name", o.name()}, {"rect", to.rect(c, s)}};
            if (Ui::pointerTarget(&o) == &o) {
                Vec2 hc, hs;
                engine.ui().hitRectOf(o, hc, hs);
                e["reach"] = to.rect(hc, hs);
            }
            if (auto* t = o.get<Text>(); t && t->enabled() && !t->text.empty()) {
                e["text"] = t->text;
                // fontPixels is in unscaled units, so the element's scale is applied here: 24 at
                // scale 0.5 is 12 canvas pixels.
                const float px = UiBatch::fontPixels(*t, o, sc) * std::abs(o.lossyScale().y);
                e["font"] = px * to.fit.scale * to.points;
            }
            if (auto* a = o.get<Anchor>(); a && a->enabled()) {
                e["anchor"] = a->to;
                if (a->controls) e["controls"] = true;
                // A hidden control stays in the list with this flag, and its children are still
                // walked.
                if (a->hiddenNow()) e["hidden"] = true;
            }
            elements.push_back(std::move(e));
        }
        for (Object* child : o.children()) walk(*child);
    };
    for (Object* canvas : Ui::canvasesInOrder(engine)) walk(*canvas);
    nlohmann::json out{{"window", {layout.windowW, layout.windowH}},
                       {"pointsPerUnit", sc.pointsPerUnit},
                       {"view", to.rect((sc.viewMin + sc.viewMax) * 0.5f, sc.viewMax - sc.viewMin)},
                       {"safe", to.rect((sc.safeMin + sc.safeMax) * 0.5f, sc.safeMax - sc.safeMin)},
                       {"elements", std::move(elements)}};
    // Names and texts must be valid UTF-8, since dump() throws otherwise.
    return out.dump();
}

}  // namespace tv
