/*
 * Puts dots on the minimap from a list that is rebuilt on a timer and repositioned on each update.
 * lookUp() returns the listed dots to pools kept by kind, then pairs each active enemy, board and
 * ring with a dot from newDot(), which reuses a pooled dot or builds one. In between, update()
 * moves the listed dots through toMap() and hides those whose source has gone.
 */
#include "cameras/MiniMapBlips.h"

#include <glm/geometric.hpp>

#include "platform/content/Schema.h"
#include "platform/ui/Ui.h"
#include "state/Foes.h"

namespace {

enum Kind { kEnemy = 0, kBoard = 1, kRing = 2 };

struct Look {
    tv::Vec2 size;
    tv::Vec4 color;
    const char* shape;
};
// Indexed by Kind, as are the pools in spare_, so the rows must stay in the enum's order.
constexpr Look kLooks[] = {{{5, 5}, {1, 0.2f, 0.15f, 1}, "circle"},
                           {{7, 7}, {1, 0.9f, 0.1f, 1}, "rect"},
                           {{6, 6}, {1, 0.75f, 0.2f, 0.9f}, "circle"}};

}  // namespace

void MiniMapBlips::describe(tv::Schema<MiniMapBlips>& s) {
    s.field("Forms", &MiniMapBlips::Forms)
        .field("You", &MiniMapBlips::You)
        .field("Boards", &MiniMapBlips::Boards)
        .field("Rings", &MiniMapBlips::Rings)
        .field("Scale", &MiniMapBlips::Scale)
        .field("Radius", &MiniMapBlips::Radius)
        .field("Refresh", &MiniMapBlips::Refresh);
}

tv::Vec3 MiniMapBlips::toMap(tv::Vec3 world) const {
    tv::Vec2 p{world.x * Scale, world.z * Scale};
    float len = glm::length(p);
    // Too far out: pulled back to the rim along the same bearing. With the default Scale and
    // Radius, world (300, 400) scales to (99, 132), length 165, and ends at (42, 56).
    if (len > Radius) p *= Radius / len;
    return {p.x, p.y, 0};
}

tv::ObjectRef MiniMapBlips::newDot(int kind) {
    if (!spare_[kind].empty()) {
        tv::ObjectRef dot = spare_[kind].back();
        spare_[kind].pop_back();
        // A pooled dot whose object no longer exists is dropped here and a new one built instead.
        if (dot.tryGet()) {
            if (!dot->activeSelf()) dot->setActive(true);
            return dot;
        }
    }
    tv::Object& o = createObject("Blip", &object());
    auto* img = o.add<tv::Image>();
    img->size = kLooks[kind].size;
    img->color = kLooks[kind].color;
    img->shape = kLooks[kind].shape;
    img->raycastTarget = false;
    return o.ref();
}

void MiniMapBlips::lookUp() {
    // Every dot goes back to its pool; the ones still wanted come out again.
    // A dot is switched only when its state changes: one that is taken
    // again at once stays shown, and only those left in the pool are hidden.
    for (Mark& m : marks_)
        if (m.dot.tryGet()) spare_[m.kind].push_back(m.dot);
    marks_.clear();
    auto mark = [&](tv::Object* of, int kind) {
        if (of->activeInHierarchy()) marks_.push_back({of->ref(), newDot(kind), kind});
    };
    for (tv::Object* enemy : foes::all(*this)) mark(enemy, kEnemy);
    for (tv::Object* board : Boards->children()) mark(board, kBoard);
    for (tv::Object* ring : Rings->children()) mark(ring, kRing);
    for (auto& pool : spare_)
        for (tv::ObjectRef& dot : pool)
            if (tv::Object* o = dot.tryGet(); o && o->activeSelf()) o->setActive(false);
}

void MiniMapBlips::update() {
    if (time() >= nextLookUp_) {
        lookUp();
        nextLookUp_ = time() + Refresh;
    }
    for (Mark& m : marks_) {
        tv::Object* of = m.of.tryGet();
        tv::Object* dot = m.dot.tryGet();
        if (!dot) continue;
        if (!of || !of->activeInHierarchy()) {
            // Hidden at once, but kept in marks_ so that the next look-up can return it to its
            // pool.
            dot->setActive(false);
            continue;
        }
        dot->setLocalPosition(toMap(of->position()));
    }
    // If several forms are active the last in the list wins; with none active the mark stays where
    // it was.
    for (tv::ObjectRef& form : Forms)
        if (form->activeInHierarchy()) You->setLocalPosition(toMap(form->position()));
}
