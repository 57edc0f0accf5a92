// Small scenes for the cameras: the camera components (and the touch field
// the fly camera reads) registered, objects built as content JSON, and a
// content folder for scenes that are loaded by name.
#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "GameComponents.h"
#include "platform/content/Schema.h"
#include "platform/core/Math.h"
#include "player/FixedTouchField.h"
#include "support/Fixture.h"

inline tv::Json at(tv::Vec3 p) {
    return tv::Json::array({p.x, p.y, p.z});
}

// The heading difference from `expected` to the object's heading, in
// (-180, 180]: 0 when they agree, whatever the wrapping.
inline float headingError(const tv::Object& o, float expected) {
    return tv::deltaAngle(expected, o.eulerAngles().y);
}

inline bool near(tv::Vec3 a, tv::Vec3 b, float tolerance = 1e-4f) {
    return glm::length(a - b) < tolerance;
}

// A content folder of its own for scenes that the cameras load by name.
inline tv::EngineOptions cameraContent(const std::string& scene, const tv::Json& objects) {
    auto root = std::filesystem::path(testing::TempDir()) / "torvane-cameras-content";
    std::filesystem::create_directories(root / "scenes");
    std::ofstream(root / "scenes" / (scene + ".json")) << tv::Json{{"objects", objects}}.dump();
    tv::EngineOptions o;
    o.contentDir = root.string();
    return o;
}

class CameraFixture : public EngineFixture {
  public:
    explicit CameraFixture(tv::EngineOptions options = {}) : EngineFixture(std::move(options)) {
        registerComponents(registerCamerasComponents);
        engine.registry().add<FixedTouchField>("FixedTouchField");
    }
    void loadObjects(const tv::Json& objects) { load(tv::Json{{"objects", objects}}.dump()); }
    // A field of a component as content would write it.
    template <class T>
    tv::Json field(const std::string& path, const char* name) {
        T& c = comp<T>(path);
        return c.type().findField(name)->write(c);
    }
};
