// The kill-count path ends a level through the loading scene: "Complete"
// after the last needed kill, "Fail" after the player's vehicle touches
// water. Each writes its log line first.
#pragma once

#include "platform/core/Component.h"

// Logs "Level Complete" and loads "Complete" through the loading scene.
void completeLevelThroughLoading(const tv::Component& by);
// Logs "Level fail" and loads "Fail" through the loading scene.
void failLevelThroughLoading(const tv::Component& by);
// The splash of a form going into the harbour, heard as it is lost.
void splashIntoWater(const tv::Component& by);
