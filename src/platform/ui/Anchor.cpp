/*
 * Captures the authored position, scale and Image and Text sizes once in awake, then computes each
 * placement from that baseline and the current Screen, so repeated resolves do not accumulate.
 * Enabling registers the anchor with the Ui and places it at once; disabling unregisters it and
 * leaves the element where it was last put. Until awake has run, resolve does nothing.
 */
#include "platform/ui/Anchor.h"

#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Ui.h"

namespace tv {

namespace {

constexpr float kReferenceW = 1280, kReferenceH = 720;

// The anchor point as fractions of the canvas (0 left/bottom, 1 right/top).
Vec2 fractions(const std::string& to) {
    // Both axes start centred, so "top" gives (0.5, 1), "top-left" gives (0, 1) and "center"
    // matches no test.
    Vec2 f{0.5f, 0.5f};
    if (to.find("left") != std::string::npos) f.x = 0;
    if (to.find("right") != std::string::npos) f.x = 1;
    if (to.find("bottom") != std::string::npos) f.y = 0;
    if (to.find("top") != std::string::npos) f.y = 1;
    return f;
}

bool knownAnchor(const std::string& to) {
    for (const char* n : {"top-left", "top", "top-right", "left", "center", "right", "bottom-left",
                          "bottom", "bottom-right"})
        if (to == n) return true;
    return false;
}

}  // namespace

void Anchor::describe(Schema<Anchor>& s) {
    s.field("to", &Anchor::to)
        .field("controls", &Anchor::controls)
        .field("mirror", &Anchor::mirror)
        .field("stretch", &Anchor::stretch);
}

void Anchor::awake() {
    if (!knownAnchor(to)) {
        log().engine("Anchor on " + object().name() + ": unknown anchor \"" + to +
                     "\"; kept at the centre");
        to = "center";
    }
    for (const Object* up = object().parent(); up; up = up->parent())
        if (up->get<Anchor>())
            log().engine("Anchor on " + object().name() + ": inside the anchored " + up->name() +
                         ", so it is moved twice; anchor one of them");
    position0_ = object().position();
    scale0_ = object().localScale();
    if (auto* img = object().get<Image>()) imageSize0_ = img->size;
    if (auto* txt = object().get<Text>()) textSize0_ = txt->size;
    captured_ = true;
}

void Anchor::onEnable() {
    ui().addAnchor(this);
    resolve();
}

void Anchor::onDisable() {
    ui().removeAnchor(this);
}

bool Anchor::hiddenNow() const {
    return controls && screen().touchControlsHidden;
}

void Anchor::resolve() {
    if (!captured_) return;
    const Screen& sc = screen();
    Vec2 f = fractions(to);
    const bool mirrored = mirror && sc.mirrored;
    // For "top-right" the reference is (1280, 720), so an element authored at (1200, 680) has
    // offset (-80, -40).
    const Vec2 reference{f.x * kReferenceW, f.y * kReferenceH};
    Vec2 offset = Vec2(position0_) - reference;
    // Flipped only after the offset was measured from the authored side: "left" at x = 100 becomes
    // the right edge with offset -100.
    if (mirrored) {
        f.x = 1 - f.x;
        offset.x = -offset.x;
    }
    const Vec2 point = sc.safeMin + (sc.safeMax - sc.safeMin) * f;
    const float grow = sc.physicalScale() * (controls ? sc.controlScale : 1.0f);
    Vec2 at = point + offset * grow;
    // A stretched axis spans the view; its middle is the view's middle.
    const bool sx = stretch.find('x') != std::string::npos;
    const bool sy = stretch.find('y') != std::string::npos;
    const Vec2 view = sc.viewMax - sc.viewMin;
    // The exact comparison holds because f.x is only ever 0, 0.5 or 1; an axis pinned to an edge
    // keeps its safe-area position.
    if (sx && f.x == 0.5f) at.x = (sc.viewMin.x + sc.viewMax.x) / 2 + offset.x * grow;
    if (sy && f.y == 0.5f) at.y = (sc.viewMin.y + sc.viewMax.y) / 2 + offset.y * grow;
    object().setPosition({at.x, at.y, position0_.z});
    if (grow != grown_) {
        grown_ = grow;
        object().setLocalScale({scale0_.x * grow, scale0_.y * grow, scale0_.z});
    }
    if (sx || sy) {
        // Dividing by the growth cancels the scale set above: a 1600 wide view at growth 1.25
        // gives k.x = 1.
        const Vec2 k{sx ? view.x / kReferenceW / grow : 1.0f,
                     sy ? view.y / kReferenceH / grow : 1.0f};
        if (auto* img = object().get<Image>()) img->size = imageSize0_ * k;
        if (auto* txt = object().get<Text>()) txt->size = textSize0_ * k;
    }
}

}  // namespace tv
