// The GLSL ES 3.00 sources of the 3D view (without the #version line).
// Every model program is a vertex stage (scenery or moving models, which
// differ only in where a vertex's data comes from) with the shared tail
// kModelVertexTail put before it, and the shared fragment stage, which
// lights per pixel: the sun through the shadow map, sky and ground light,
// darkening where walls meet the ground, the material's pattern, then fog.
// Sources are compiled once per quality level (and for the models once per
// material group, Materials.h; 5 is every group at once), after
// qualityDefines().
#pragma once

#include <string>

#include "platform/render/Quality.h"

namespace tv::shaders {

std::string qualityDefines(Quality q, int group = 5);

extern const char* const kModelVertexTail;
extern const char* const kSceneryVertex;
extern const char* const kModelFragment;
extern const char* const kDepthFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;

}  // namespace tv::shaders
