#include "combat/ScoreFeedback.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/content/Schema.h"
#include "platform/scene/Scene3d.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Ui.h"

void ScoreFeedback::describe(tv::Schema<ScoreFeedback>& s) {
    s.field("Counter", &ScoreFeedback::Counter).field("Color", &ScoreFeedback::Color);
}

void ScoreFeedback::enemyDestroyed(const tv::Component& by, tv::Vec3 where, int points) {
    if (ScoreFeedback* f = by.findComponent<ScoreFeedback>().tryGet()) f->popup(where, points);
}

bool ScoreFeedback::toCanvas(tv::Vec3 world, tv::Vec2& out) const {
    tv::Camera* cam = mainCamera();
    if (!cam) return false;
    const tv::Object& eye = cam->object();
    tv::Vec3 rel = world - eye.position();
    float depth = glm::dot(rel, eye.forward());
    if (depth < cam->nearClip) return false;
    float half = std::tan(cam->fieldOfView * 0.5f * tv::kDeg2Rad);
    float x = glm::dot(rel, eye.right()) / (depth * half * cam->effectiveAspect());
    float y = glm::dot(rel, eye.up()) / (depth * half);
    if (std::abs(x) > 1 || std::abs(y) > 1) return false;
    out = {640 + x * 640, 360 + y * 360};
    return true;
}

tv::Vec2 ScoreFeedback::clearOfOthers(tv::Vec2 at) const {
    // The heights of the popups in this one's column, lowest first: one
    // walk up (or down) the column finds the first gap, however many kills
    // there were.
    std::vector<float> column;
    const glm::mat4 canvas = object().worldMatrix();
    for (const tv::Object* o : object().children()) {
        if (o->name() != "ScorePopup") continue;
        tv::Vec3 p(canvas * glm::vec4(o->localPosition(), 1));
        if (std::abs(p.x - at.x) < kPopupWidth) column.push_back(p.y);
    }
    std::sort(column.begin(), column.end());
    // Up the column while there is room under the top bar, else down it.
    float up = at.y;
    for (float y : column)
        if (std::abs(y - up) < kPopupHeight) up = y + kPopupHeight;
    if (up <= std::max(at.y, kHighest)) return {at.x, up};
    float down = at.y;
    for (auto y = column.rbegin(); y != column.rend(); ++y)
        if (std::abs(*y - down) < kPopupHeight) down = *y - kPopupHeight;
    // A column that reaches the bottom of the canvas as well: over the others.
    return {at.x, down >= 0 ? down : at.y};
}

void ScoreFeedback::popup(tv::Vec3 where, int points) {
    tv::Vec2 at;
    if (!toCanvas(where + tv::Vec3(0, 2, 0), at)) {
        tv::Vec3 c = Counter->position();
        at = {c.x, c.y - 50};
    } else {
        at.y = std::min(at.y, kHighest);
    }
    at = clearOfOthers(at);
    tv::Object& label = createObject("ScorePopup", &object());
    label.setPosition({at.x, at.y, 0});
    auto* text = label.add<tv::Text>();
    text->text = '+' + std::to_string(points);
    text->fontSize = 38;
    text->size = {200, 50};
    text->color = Color;
    tv::Tweens& tweens = this->tweens();
    tweens.moveBy(label.ref(), {0, kRise, 0}).duration(kLifetime).ease("easeOutCubic").start();
    tweens.fade(label.ref(), 0)
        .duration(kLifetime * 0.6f)
        .delay(kLifetime * 0.4f)
        .ease("linear")
        .start();
    destroy(label.ref(), kLifetime);
    // The counter swells and settles back.
    tweens.scaleFrom(Counter, {1.45f, 1.45f, 1}).duration(0.45f).ease("easeOutBack").start();
}
