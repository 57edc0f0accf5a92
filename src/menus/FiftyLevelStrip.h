// Geometry of the fifty-level screen: the strip named "Levels" holds eight
// level buttons per page, and page p is in view when the strip rests at
// local x = -2000 * (p - 1). Page 7 holds levels 49 and 50 only.
#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Tween.h"
#include "state/Levels.h"

namespace fiftyLevelStrip {

inline constexpr int kLevelsPerPage = 8;
inline constexpr int kPageCount = (kLevelCount + kLevelsPerPage - 1) / kLevelsPerPage;  // 7
inline constexpr float kPageWidth = 2000;

// The strip's local x with page `page` (1 to 7) in view.
constexpr float pageX(int page) {
    return -kPageWidth * static_cast<float>(page - 1);
}

// The page that holds `level` (1 to 50).
constexpr int pageOf(int level) {
    return (level - 1) / kLevelsPerPage + 1;
}

// Slides the strip's local x to `x` over half a second, evenly.
void slideTo(tv::Tweens& tweens, tv::Object& strip, float x);

}  // namespace fiftyLevelStrip
