#include "cameras/MiniMapRotationScript.h"

#include "platform/content/Schema.h"

void MiniMapRotationScript::describe(tv::Schema<MiniMapRotationScript>& s) {
    s.field("MiniMap", &MiniMapRotationScript::MiniMap)
        .op("RotateDirection", &MiniMapRotationScript::RotateDirection)
        .op("RotateMap", &MiniMapRotationScript::RotateMap);
}

void MiniMapRotationScript::start() {
    invoke("RotateDirection", 5);
}

void MiniMapRotationScript::update() {
    RotateMap();
}

// Both the swing and its schedule run on game time, so a pause holds the
// phase.
void MiniMapRotationScript::RotateDirection() {
    RotateRight = !RotateRight;
    invoke("RotateDirection", 5);
}

void MiniMapRotationScript::RotateMap() {
    MiniMap->rotate({0, 0, (RotateRight ? 20.0f : -20.0f) * deltaTime()});
}
