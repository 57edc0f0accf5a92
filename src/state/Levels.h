// Facts about the game's levels that several parts of the game share: how
// many levels there are, and what one destroyed enemy is worth. The content
// tools read kLevelCount from this file too (content/tools/common.py).
#pragma once

// The levels are numbered 1 to kLevelCount.
inline constexpr int kLevelCount = 50;

// Points for each enemy destroyed: what a kill adds to the level's points,
// and what the objective card and the level layout count targets in.
inline constexpr int kPointsPerEnemy = 500;
