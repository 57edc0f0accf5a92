// Pins a UI element to a corner or an edge of the real screen's safe area,
// or to its middle, so that on a screen wider or taller than the 1280 x 720
// reference it moves out with that edge, and on a physically small screen
// it grows (Screen::physicalScale) to stay thumb-sized.
//
// The element's position as authored (reference canvas pixels) is read as
// an offset from the same point of the reference canvas; the engine puts
// the element at that offset, times the growth, from the point of the safe
// area, and scales it by the growth. It does so before each frame's input
// and again before the GUI passes, so hit tests, scripts and the picture
// all see the placed element. On the reference screen (headless runs) the
// element stays exactly where the content put it.
//
// An anchored element inside another one would be moved twice: the engine
// says so in the log. An anchored element's position belongs to its anchor (move or tween its
// children, or a parent, instead); its scale is set again only when the
// growth changes, so a swell tweened on it in between plays out.
//
//   to        "top-left", "top", "top-right", "left", "center", "right",
//             "bottom-left", "bottom", "bottom-right"
//   controls  an on-screen control: it also grows with the player's control
//             size (Screen::controlScale) and is not drawn while a gamepad
//             is in use (Screen::touchControlsHidden)
//   mirror    swaps sides for a left-handed player (Screen::mirrored): the
//             anchor's left and right trade places and so does its offset
//   stretch   "x", "y" or "xy": the element's Image and Text span the whole
//             screen on that axis, edge to edge (bars, backdrops, look areas)
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace tv {

class Anchor : public Component {
  public:
    static void describe(Schema<Anchor>& s);
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    // Places the element for the screen as it is now.
    void resolve();
    // The element is one of the on-screen controls hidden for a gamepad.
    bool hiddenNow() const;

    std::string to = "center";
    bool controls = false;
    bool mirror = false;
    std::string stretch;

  private:
    bool captured_ = false;
    float grown_ = 0;  // the growth the scale was last set for
    Vec3 position0_{0.0f}, scale0_{1.0f};
    Vec2 imageSize0_{0.0f}, textSize0_{0.0f};
};

}  // namespace tv
