// The loader's side of reading content: what a field reader knows while a
// scene or template is being built (the file, the object path and field,
// the objects to resolve paths against), the error that names them, and
// the checked number readers. Used by the content builder and the engine
// features that read their own values; component authors never need it.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/content/JsonFwd.h"

namespace tv {

class Engine;
class Object;

// A problem in a content file: names the file, the object path and the field.
class ContentError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What a field reader needs while a scene or template is being built.
class LoadContext {
  public:
    LoadContext(Engine& engine, std::string file) : engine_(engine), file_(std::move(file)) {}
    Engine& engine() const { return engine_; }
    const std::string& file() const { return file_; }
    std::string where;  // "object path, field name" of the value being read
    // Root of a template being copied (paths "./A/B" resolve below it).
    Object* templateRoot = nullptr;
    bool isTemplate = false;
    // Checking a template on its own: paths into the scene ("/A/B") are
    // resolved only when a copy is made in a running scene.
    bool scenePathsLater = false;
    bool leavesForLater(Object* found, const std::string& path) const {
        return !found && scenePathsLater && path.starts_with("/");
    }
    // Objects of the scene being built, for path look-ups.
    std::vector<Object*>* roots = nullptr;

    // Later, when every object exists: resolve references.
    void later(std::function<void()> fn) { fixups_.push_back(std::move(fn)); }
    void runFixups(std::vector<std::string>& errors);
    // Find an object by content path: "/A/B" from the scene's roots (or the
    // running scene's), "./A" or "." below `relativeRoot`. nullptr when absent.
    Object* resolvePath(const std::string& path, Object* relativeRoot) const;
    [[noreturn]] void fail(const std::string& message) const;

  private:
    Engine& engine_;
    std::string file_;
    std::vector<std::function<void()>> fixups_;
};

// Numbers in content are finite and within these bounds (positions, scales
// and rotations of objects have their own, in the content builder).
inline constexpr double kMaxContentNumber = 1e6;
inline constexpr double kMaxContentInteger = 1e9;

// A value as shown in an error message: its JSON, cut to a few dozen bytes.
std::string brief(const Json& j);
// A number in [-limit, limit]; anything else fails with the value shown.
float readNumber(const Json& j, LoadContext& ctx, double limit = kMaxContentNumber);
// A list of n such numbers.
void readFloats(float* out, int n, const Json& j, LoadContext& ctx,
                double limit = kMaxContentNumber);

}  // namespace tv
