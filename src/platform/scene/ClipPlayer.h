// Clip players: named clips of keyframed poses of a model's parts.
//
// A clip (content/clips/NAME.json, or inline in the component's `clips`)
// has a length and tracks; each track names a part by its path below the
// player's object ("" = the object itself) and keys local position,
// rotation (Euler degrees) and scale, interpolated linearly. Playing a clip
// stops the one playing; clips advance after update at their own speed, on
// game time, and hold their last pose (or loop, if marked so).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/content/JsonFwd.h"
#include "platform/core/Component.h"

namespace tv {

class LoadContext;

struct ClipKey {
    float t = 0;
    Vec3 v{0.0f};
};

struct ClipTrack {
    std::string path;
    std::vector<ClipKey> position, rotation, scale;
};

struct Clip {
    std::string name;
    float length = 1;
    bool loop = false;
    float speed = 1;
    std::vector<ClipTrack> tracks;
};

// Parse a clip from JSON (throws ContentError through ctx on bad data).
Clip parseClip(const std::string& name, const Json& j, LoadContext& ctx);

class ClipPlayer : public Component {
  public:
    static void describe(Schema<ClipPlayer>& s);
    ClipPlayer();
    ~ClipPlayer() override;
    void onLoaded() override;
    void awake() override;

    // Play a clip from its start; false (and a log line) if it has no such clip.
    bool play(const std::string& clip);
    bool isPlaying() const { return playing_ != nullptr; }
    bool isPlaying(const std::string& clip) const;
    const std::string& current() const { return current_; }
    float playTime() const { return time_; }
    // The named clip (for its speed), or nullptr.
    Clip* clip(const std::string& name);
    bool hasClip(const std::string& name) const { return clips_.count(name) > 0; }
    // Throws MissingReference for an unknown clip.
    void setSpeed(const std::string& clip, float speed);
    float speedOf(const std::string& clip) const;
    void advance(float dt);
    void sample(const Clip& c, float t);

    // Content: clip names (content/clips/NAME.json) or inline clip objects.
    std::vector<Json> clipsJson;
    std::string playOnStart;

  private:
    std::map<std::string, Clip> clips_;
    Clip* playing_ = nullptr;
    std::string current_;
    float time_ = 0;
};

}  // namespace tv
