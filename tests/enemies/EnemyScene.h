// Small scenes for the enemy movers: plain objects at given places, built
// as content JSON.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "GameComponents.h"
#include "platform/content/Schema.h"
#include "platform/core/Math.h"
#include "support/Fixture.h"

inline tv::Json at(tv::Vec3 p) {
    return tv::Json::array({p.x, p.y, p.z});
}

// A root object with a name and a position, and nothing else.
inline tv::Json marker(const std::string& name, tv::Vec3 p) {
    return {{"name", name}, {"position", at(p)}};
}

// The heading difference from `expected` to the object's heading, in
// (-180, 180]: 0 when they agree, whatever the wrapping.
inline float headingError(const tv::Object& o, float expected) {
    return tv::deltaAngle(expected, o.eulerAngles().y);
}

class EnemyFixture : public EngineFixture {
  public:
    EnemyFixture() { registerComponents(registerEnemiesComponents); }
    void loadObjects(const tv::Json& objects) { load(tv::Json{{"objects", objects}}.dump()); }
};
