// The fifteen-card level screen (the scene-per-screen menu's level
// choice): its cards are levels 1 to kCardLevels, each with a button and,
// from level 2 on, a lock. The content tools read this value too
// (content/tools/common.py).
#pragma once

inline constexpr int kCardLevels = 15;
