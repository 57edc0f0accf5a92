// Builds objects from content JSON (scenes and templates), checking every
// value against the registered components. Objects are built outside the
// scene (no callbacks run); the engine brings them in once all is well.
//
// An object:
//   { "name": "Bus", "tag": "Player", "active": true,
//     "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//     "components": [ { "type": "Model", "shape": "box", "color": [1, 0, 0] } ],
//     "children": [ ... ],
//     "template": "EnemyCar" }   // optional: start from a template's copy
// A scene: { "objects": [ ... ] }. A template file: one object.
// One build makes at most kMaxBuiltObjects objects, gives one object at most
// kMaxComponentsPerObject components, nests at most 64 deep,
// refuses a template that includes itself at any depth, and stops at its
// first error.
// References: "/A/B" is a path from the scene's roots; "." and "./A/B" are
// relative to the template (or template copy) being built.
#pragma once

#include <string>
#include <vector>

#include "platform/content/LoadContext.h"
#include "platform/content/Schema.h"

namespace tv {

class Engine;
class Object;

// A few times what the level benchmark's eight-fold level builds; far
// below what templates that include each other too often reach.
inline constexpr std::size_t kMaxBuiltObjects = 50000;
inline constexpr std::size_t kMaxComponentsPerObject = 64;

class ContentBuilder {
  public:
    ContentBuilder(Engine& engine, std::string file) : engine_(engine), file_(std::move(file)) {}

    // On any error, the errors are appended and nothing is returned.
    std::vector<Object*> buildScene(const Json& scene, std::vector<std::string>& errors);
    Object* buildTemplate(const Json& object, Object* parent, std::vector<std::string>& errors);
    // Builds a template on its own and deletes it again: the errors a copy
    // would meet in any scene (paths into the scene are not checked).
    void checkTemplate(const Json& object, std::vector<std::string>& errors);
    // Delete objects built but never brought into the scene.
    void discard(const std::vector<Object*>& roots);

  private:
    Object* buildObject(const Json& j, Object* parent, LoadContext& ctx, const std::string& file,
                        std::vector<std::string>& errors, int depth);
    void addComponents(Object& o, const Json& list, LoadContext& ctx, const std::string& file,
                       std::vector<std::string>& errors);
    // One build's running totals: objects made, templates being expanded.
    bool stopped(const std::vector<std::string>& errors) const {
        return errors.size() > errorsBefore_;
    }
    Engine& engine_;
    std::string file_;
    std::size_t errorsBefore_ = 0;
    std::size_t objectsBuilt_ = 0;
    std::vector<std::string> expanding_;
};

}  // namespace tv
