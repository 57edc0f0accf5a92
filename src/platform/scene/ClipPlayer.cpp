/*
 * Reads keyframed clips from JSON and poses an object's parts from them as time passes. onLoaded()
 * fills clips_ from named files and inline objects, both through parseClip(); play() selects one,
 * rewinds it and poses it at once; each advance() then moves time_ on and samples every track.
 * playing_ points into clips_ and is null when nothing plays, while current_ keeps the last name
 * played.
 */
#include "platform/scene/ClipPlayer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

#include "platform/content/JsonText.h"
#include "platform/content/LoadContext.h"
#include "platform/content/Schema.h"
#include "platform/core/Engine.h"

namespace tv {

namespace {

// Each check relies on ctx.fail() throwing: the lines after it use the value as if the check had
// passed.
std::vector<ClipKey> parseKeys(const Json& j, LoadContext& ctx) {
    // [[t, x, y, z], ...] in increasing t.
    std::vector<ClipKey> keys;
    if (!j.is_array()) ctx.fail("clip keys must be a list of [t, x, y, z]");
    for (const Json& k : j) {
        if (!k.is_array() || k.size() != 4) ctx.fail("a clip key must be [t, x, y, z]");
        for (const Json& n : k)
            if (!n.is_number()) ctx.fail("a clip key must hold numbers");
        ClipKey key{readNumber(k[0], ctx),
                    {readNumber(k[1], ctx), readNumber(k[2], ctx), readNumber(k[3], ctx)}};
        // Equal times are accepted and make a jump: with two keys at t = 1, sampling just before 1
        // nears the first one's value, and at 1 gives the second's.
        if (!keys.empty() && key.t < keys.back().t) ctx.fail("clip keys must be in time order");
        keys.push_back(key);
    }
    return keys;
}

// Any t is safe: before the first key (or nan) gives the first pose, after
// the last the last.
Vec3 sampleKeys(const std::vector<ClipKey>& keys, float t) {
    // Needs at least one key, which sample() checks. The comparison is negated because any
    // comparison with nan is false, so nan ends here and never reaches the search.
    if (!(t > keys.front().t)) return keys.front().v;
    if (!(t < keys.back().t)) return keys.back().v;
    // Here t lies strictly between the first and last key times, so the search finds neither
    // begin() nor end() and the key before it exists. With keys at 0, 1 and 3 and t = 1.5, b is
    // the key at 3, a the one at 1, and k is 0.25.
    auto it = std::upper_bound(keys.begin(), keys.end(), t,
                               [](float tt, const ClipKey& k) { return tt < k.t; });
    const ClipKey& b = *it;
    const ClipKey& a = *(it - 1);
    float span = b.t - a.t;
    float k = span > 0 ? (t - a.t) / span : 1.0f;
    return a.v + (b.v - a.v) * k;
}

}  // namespace

// Speed is not a content key: a parsed clip starts at speed 1 and changes through setSpeed() or
// clip().
Clip parseClip(const std::string& name, const Json& j, LoadContext& ctx) {
    Clip c;
    c.name = name;
    if (!j.is_object()) ctx.fail("a clip must be an object");
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        // The clip's name is the one passed in, so a "name" inside a clip file has no effect; for
        // an inline clip onLoaded() has already read it.
        if (k == "name" || k == "comment") continue;
        if (k == "length") {
            if (!it->is_number() || it->get<double>() < 0) ctx.fail("clip length must be >= 0");
            c.length = readNumber(*it, ctx);
        } else if (k == "loop") {
            if (!it->is_boolean()) ctx.fail("clip loop must be true or false");
            c.loop = it->get<bool>();
        } else if (k == "tracks") {
            if (!it->is_array()) ctx.fail("clip tracks must be a list");
            for (const Json& tj : *it) {
                ClipTrack t;
                if (!tj.is_object()) ctx.fail("a clip track must be an object");
                for (auto f = tj.begin(); f != tj.end(); ++f) {
                    if (f.key() == "path") {
                        if (!f->is_string()) ctx.fail("track path must be a text");
                        t.path = f->get<std::string>();
                    } else if (f.key() == "position") {
                        t.position = parseKeys(*f, ctx);
                    } else if (f.key() == "rotation") {
                        t.rotation = parseKeys(*f, ctx);
                    } else if (f.key() == "scale") {
                        t.scale = parseKeys(*f, ctx);
                    } else {
                        ctx.fail("unknown track key \"" + f.key() + "\"");
                    }
                }
                c.tracks.push_back(std::move(t));
            }
        } else {
            // Unknown keys are errors, so a misspelt "lenght" stops the load instead of leaving
            // the default length of 1.
            ctx.fail("unknown clip key \"" + k + "\"");
        }
    }
    return c;
}

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::describe(Schema<ClipPlayer>& s) {
    s.field("clips", &ClipPlayer::clipsJson).field("playOnStart", &ClipPlayer::playOnStart);
}

void ClipPlayer::onLoaded() {
    // Clips are read when content fills the component, so a bad clip is a
    // content error of the scene that uses it.
    LoadContext ctx(engine(), engine().options().contentDir + "/clips");
    clips_.clear();
    for (const Json& entry : clipsJson) {
        if (entry.is_string()) {
            std::string name = entry.get<std::string>();
            std::string path = engine().options().contentDir + "/clips/" + name + ".json";
            // Two contexts: cctx, made with the clip file's path, reports faults inside that file,
            // while ctx reports faults in this component's own list.
            LoadContext cctx(engine(), path);
            cctx.where = "clip";
            // The name becomes part of a file path, so an empty one, one with a slash ("a/b") or
            // one with a leading dot ("..") is refused before the file is read.
            if (name.empty() || name.find('/') != std::string::npos || name.starts_with(".")) {
                ctx.where = object().path() + ": ClipPlayer.clips";
                ctx.fail("no clip '" + name + "'");
            }
            Json j;
            std::string error;
            if (!readJsonFile(path, j, error)) {
                ctx.where = object().path() + ": ClipPlayer.clips";
                ctx.fail("no usable clip '" + name + "' (" + error + ")");
            }
            // A later entry with the same name replaces the earlier one, whether it is inline or
            // from a file.
            clips_[name] = parseClip(name, j, cctx);
        } else if (entry.is_object() && entry.contains("name") && entry["name"].is_string()) {
            ctx.where = object().path() + ": ClipPlayer.clips";
            std::string name = entry["name"].get<std::string>();
            clips_[name] = parseClip(name, entry, ctx);
        } else {
            ctx.where = object().path() + ": ClipPlayer.clips";
            ctx.fail("a clip entry is a clip name or an object with a \"name\"");
        }
    }
    // Checked after the whole list is read, so playOnStart may name any entry regardless of order.
    if (!playOnStart.empty() && !clips_.count(playOnStart)) {
        ctx.where = object().path() + ": ClipPlayer.playOnStart";
        ctx.fail("no clip '" + playOnStart + "' on this player");
    }
}

void ClipPlayer::awake() {
    // A clip that is already playing by now is kept.
    if (!playOnStart.empty() && !playing_) play(playOnStart);
}

// An unknown name leaves the current clip running. Playing the current clip again rewinds it.
bool ClipPlayer::play(const std::string& name) {
    auto it = clips_.find(name);
    if (it == clips_.end()) {
        log().engine("no clip '" + name + "' on " + object().path());
        return false;
    }
    // A std::map keeps its elements in place when others are added, so this pointer stays good,
    // and a speed set on the clip counts from the next advance().
    playing_ = &it->second;
    current_ = name;
    time_ = 0;
    // advance() adds time before it samples, so without this the pose at time 0 would not be
    // shown.
    sample(*playing_, 0);
    return true;
}

bool ClipPlayer::isPlaying(const std::string& clip) const {
    // Both tests are needed: current_ still holds the name after the clip has ended.
    return playing_ && current_ == clip;
}

Clip* ClipPlayer::clip(const std::string& name) {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

void ClipPlayer::setSpeed(const std::string& name, float speed) {
    Clip* c = clip(name);
    if (!c) throw MissingReference("no clip '" + name + "' on " + object().path());
    c->speed = speed;
}

// Gives 0 for an unknown clip, which is also a speed a clip can have; hasClip() tells the two
// apart.
float ClipPlayer::speedOf(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? 0.0f : it->second.speed;
}

void ClipPlayer::advance(float dt) {
    if (!playing_) return;
    time_ += dt * playing_->speed;
    float t = time_;
    bool finished = false;
    // A looping clip of length 0 takes the other branch, since fmod by zero gives nan.
    if (playing_->loop && playing_->length > 0) {
        // With length 2 and time_ 4.5 the pose is that of 0.5. time_ itself is not wrapped, so
        // playTime() runs past the length.
        t = std::fmod(time_, playing_->length);
    } else if (time_ >= playing_->length) {
        // A long step may overshoot; clamping ends on the pose at exactly the clip's length, so
        // keys later than that are not reached.
        t = playing_->length;
        finished = true;
    }
    sample(*playing_, t);
    if (finished) playing_ = nullptr;  // holds the last pose
}

void ClipPlayer::sample(const Clip& c, float t) {
    for (const ClipTrack& track : c.tracks) {
        // Parts are looked up anew for each sample, and a track whose part is not found is skipped
        // without a message.
        Object* part = track.path.empty() ? &object() : object().findPath(track.path);
        if (!part || part == nullptr) continue;
        // A property without keys keeps whatever value the part has, and sampleKeys() is never
        // handed an empty list.
        if (!track.position.empty()) part->setLocalPosition(sampleKeys(track.position, t));
        if (!track.rotation.empty()) part->setLocalEulerAngles(sampleKeys(track.rotation, t));
        if (!track.scale.empty()) part->setLocalScale(sampleKeys(track.scale, t));
    }
}

}  // namespace tv
