#include "platform/run/Runner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/ContentCheck.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineInternals.h"
#include "platform/core/FileText.h"
#include "platform/sound/Audio.h"
#include "platform/ui/Input.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Ui.h"

namespace tv {

Runner::Runner(Engine& engine, RunOptions options)
    : engine_(engine), options_(std::move(options)) {}

bool Runner::parseSet(const std::string& text, std::pair<std::string, std::string>& out,
                      std::string& error) {
    auto eq = text.find('=');
    if (eq == std::string::npos || eq == 0) {
        error = "--set needs KEY=VALUE, got '" + text + "'";
        return false;
    }
    out.first = text.substr(0, eq);
    out.second = text.substr(eq + 1);
    for (unsigned char c : out.first) {
        if (c <= 0x20 || c == 0x7f) {
            error = "--set: the key in '" + text +
                    "' holds a blank or control character (keys are names like Level3)";
            return false;
        }
    }
    const std::string& v = out.second;
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return true;
    try {
        size_t used = 0;
        long long n = std::stoll(v, &used);
        if (used != v.size() || n < INT32_MIN || n > INT32_MAX) throw std::out_of_range("");
    } catch (...) {
        error = "--set " + out.first + ": '" + v +
                "' is not a 32-bit integer (put a text in double quotes)";
        return false;
    }
    return true;
}

std::string Runner::checkOptions(const RunOptions& o) {
    if (!std::isfinite(o.fps) || o.fps < kMinFps || o.fps > kMaxFps)
        return "--fps must be a number from 1 to 1000";
    if (o.seconds != -1 && !(o.seconds >= 0 && o.seconds <= kMaxSeconds))
        return "--seconds must be a number from 0 to 1000000";
    if (o.frames != -1 && (o.frames < 0 || o.frames > kMaxFrames))
        return "--frames must be a whole number from 0 to 1000000000";
    for (const auto& [key, value] : o.sets) {
        std::pair<std::string, std::string> kv;
        std::string error;
        if (!parseSet(key + "=" + value, kv, error) || kv.first != key) return error;
    }
    return {};
}

int Runner::check() {
    if (checked_) return 0;
    if (std::string error = checkOptions(options_); !error.empty()) {
        std::cerr << "torvane: " << error << "\n";
        return 2;
    }
    if (!options_.scriptFile.empty()) {
        std::string text, error;
        if (readFileBounded(options_.scriptFile, kMaxScriptBytes, text, error) != FileRead::ok) {
            std::cerr << "torvane: script: " << error << "\n";
            return 2;
        }
        script_.clear();
        if (!parseScript(text, script_, error)) {
            std::cerr << "torvane: " << options_.scriptFile << ": " << error << "\n";
            return 2;
        }
    }
    std::error_code ec;
    if (!options_.dumpSceneFile.empty() &&
        std::filesystem::is_directory(options_.dumpSceneFile, ec)) {
        std::cerr << "torvane: --dump-scene " << options_.dumpSceneFile
                  << " is a folder, not a file\n";
        return 2;
    }
    if (!options_.scene.empty() && !engine_.sceneExists(options_.scene)) {
        std::cerr << "torvane: --scene: unknown scene '" << options_.scene << "' (no file "
                  << engine_.options().contentDir << "/scenes/" << options_.scene << ".json)\n";
        return 2;
    }
    std::string first = options_.scene.empty() ? engine_.game().firstScene : options_.scene;
    if (first.empty()) {
        std::cerr << "torvane: no scene to start: " << engine_.options().contentDir
                  << "/game.json names no firstScene\n";
        return 2;
    }
    // Every scene, template and clip is checked before anything is written.
    std::vector<std::string> errors;
    if (!checkAllContent(engine_, errors)) {
        std::cerr << "torvane: broken content:\n";
        for (auto& e : errors) std::cerr << "  " << e << "\n";
        return 2;
    }
    if (options_.frames >= 0)
        frameLimit_ = options_.frames;
    else if (options_.seconds >= 0)
        frameLimit_ = std::lround(options_.seconds * options_.fps);
    checked_ = true;
    return 0;
}

int Runner::prepare() {
    if (int rc = check(); rc != 0) return rc;
    if (openStore) openStore();
    for (auto& [key, value] : options_.sets) {
        if (value.size() >= 2 && value.front() == '"')
            engine_.store().setText(key, value.substr(1, value.size() - 2));
        else
            engine_.store().setInt(key, static_cast<std::int32_t>(std::stoll(value)));
    }

    auto previous = engine_.onSceneLoaded;
    engine_.onSceneLoaded = [this, previous](const std::string& name) {
        if (previous) previous(name);
        if (options_.traceScenes) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.3f", engine_.time());
            engine_.log().engine("scene " + name + " t=" + buf);
        }
        if (!options_.untilScene.empty() && name == options_.untilScene) untilHit_ = true;
    };
    const std::string first = options_.scene.empty() ? engine_.game().firstScene : options_.scene;
    std::vector<std::string> errors;
    if (!engine_.loadSceneNow(first, &errors)) {
        std::cerr << "torvane: cannot start scene '" << first << "':\n";
        for (auto& e : errors) std::cerr << "  " << e << "\n";
        return 2;
    }
    if (untilHit_) stop_ = true;
    return 0;
}

bool Runner::step(float dt) {
    if (stop_ || engine_.quitRequested()) return false;
    if (frameLimit_ >= 0 && frames_ >= frameLimit_) return false;
    double frameEnd = engine_.unscaledTime() + dt;
    std::vector<std::string> keys;
    while (nextAction_ < script_.size() && script_[nextAction_].time <= frameEnd + 1e-9) {
        const ScriptAction& a = script_[nextAction_++];
        if (a.verb == "key") keys.push_back(a.args[0]);
        if (!applyAction(engine_, a)) {
            stop_ = true;
            return false;
        }
    }
    engine_.frame(dt);
    for (auto& k : keys) engine_.input().releaseKey(k);
    ++frames_;
    if (untilHit_) stop_ = true;
    return !stop_ && !engine_.quitRequested() && !(frameLimit_ >= 0 && frames_ >= frameLimit_);
}

int Runner::finish() {
    if (options_.dumpStore) std::cout << dumpStore(engine_) << std::flush;
    if (!options_.dumpSceneFile.empty()) {
        std::ofstream f(options_.dumpSceneFile);
        f << dumpScene(engine_);
        if (!f) {
            std::cerr << "torvane: cannot write " << options_.dumpSceneFile << "\n";
            return 2;
        }
    }
    return 0;
}

int Runner::runHeadless() {
    if (int rc = prepare(); rc != 0) return rc;
    if (frameLimit_ < 0 && options_.untilScene.empty() && script_.empty())
        engine_.log().engine("running until quit (use --seconds or --frames to stop)");
    float dt = 1.0f / options_.fps;
    while (step(dt)) {
    }
    return finish();
}

std::string Runner::dumpStore(Engine& engine) {
    std::string out;
    for (auto& e : engine.store().all()) {
        out += e.key + "=";
        if (auto* i = std::get_if<std::int32_t>(&e.value))
            out += std::to_string(*i);
        else
            out += "\"" + std::get<std::string>(e.value) + "\"";
        out += "\n";
    }
    return out;
}

std::string Runner::dumpScene(Engine& engine) {
    auto v3 = [](Vec3 v) { return Json::array({v.x, v.y, v.z}); };
    Json objects = Json::array();
    engine.forEachObject([&](Object& o) {
        if (o.isDestroyed()) return;
        Json j;
        j["path"] = o.path();
        j["name"] = o.name();
        j["tag"] = o.tag();
        Json comps = Json::array();
        for (auto& c : o.components()) comps.push_back(c->className());
        j["components"] = comps;
        j["activeSelf"] = o.activeSelf();
        j["activeInHierarchy"] = o.activeInHierarchy();
        j["position"] = v3(o.position());
        j["rotation"] = v3(o.eulerAngles());
        j["localPosition"] = v3(o.localPosition());
        j["localScale"] = v3(o.localScale());
        if (auto* t = o.get<Text>()) j["text"] = t->text;
        if (auto* s = o.get<Slider>()) j["sliderValue"] = s->value;
        if (auto* i = o.get<Image>()) {
            j["fillAmount"] = i->fillAmount;
            j["opacity"] = i->color.a;
        }
        objects.push_back(std::move(j));
    });
    Json scene;
    scene["scene"] = engine.activeSceneName();
    scene["time"] = engine.time();
    scene["timeScale"] = engine.timeScale();
    scene["volume"] = engine.audio().volume();
    scene["music"] = engine.audio().music();
    Json played = Json::object();
    for (auto& [name, n] : engine.audio().playCounts()) played[name] = n;
    scene["soundsPlayed"] = played;
    Screen& s = engine.screen();
    scene["screen"] = {{"width", s.width},
                       {"height", s.height},
                       {"fullScreen", s.fullScreen},
                       {"requestedWidth", s.requestedWidth},
                       {"requestedHeight", s.requestedHeight},
                       {"requestedFullScreen", s.requestedFullScreen}};
    scene["objects"] = std::move(objects);
    return scene.dump(2) + "\n";
}

}  // namespace tv
