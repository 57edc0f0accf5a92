// The placed UI as a player's screen shows it, for the page's tests and
// problem reports: every active element under an enabled canvas that has
// an Image or a Text, in drawing order, with its drawn rectangle and (for
// an element that takes taps) its hit rectangle ("reach"), and a text's drawn font
// size, all in window units (CSS pixels in a browser) with the origin at
// the top-left, as a page measures; and the screen: its size, the canvas's
// view and safe area, and the point size of a canvas pixel.
#pragma once

#include <string>

#include "platform/render/Viewport.h"

namespace tv {

class Engine;

std::string uiReport(Engine& engine, const Viewport& layout);

}  // namespace tv
