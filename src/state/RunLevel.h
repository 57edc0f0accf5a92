// The level this run plays.
//
// "CurrentLevel" in the store is the level last chosen, by this game or by
// another one sharing the store (a second window, a second browser tab).
// A run keeps its own copy: a level button writes the key and keeps the
// level; a run that starts a level without one (started in the level, or
// carried on from an earlier run) reads the key once, when that level
// starts. Everything after that (the target, the clock, the layout, the
// unlock on the completion screen, retries) uses the kept level, so a game
// that chooses another level meanwhile changes nothing here.
#pragma once

#include "platform/core/Component.h"

// The kept level lives in the class-wide values Loading::RunLevel and
// Loading::RunLevelKept, beside the scene the loading scene loads next.

// The run's level; reads "CurrentLevel" when none is kept yet.
int runLevel(const tv::Component& from);
// A level chosen by a button: written to "CurrentLevel" and kept.
void chooseLevel(const tv::Component& from, int level);
