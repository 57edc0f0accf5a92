// The recording reader: any bytes either read as a recording, whose input
// then plays through the input bridge into a running engine without harm
// and writes back out to the same frames, or are refused with the offset
// and line of the fault.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/Engine.h"
#include "platform/run/Recording.h"
#include "platform/ui/InputBridge.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    tv::Recording rec;
    std::string error;
    if (!tv::parseRecording(text, rec, error)) {
        if (error.rfind("offset ", 0) != 0 || error.find("(line ") == std::string::npos)
            std::abort();  // every refusal names its place
        return 0;
    }
    // What was read writes out as the same frames, and reads again.
    tv::Recorder again;
    again.start(rec.scene, rec.store);
    for (const auto& f : rec.frames) {
        for (long i = 0; i < f.count; ++i) {
            if (i == 0)
                for (const auto& in : f.inputs) again.input(in);
            again.frame(f.dt);
        }
        if (again.frames() > 100000) return 0;  // long runs: the reading was the test
    }
    tv::Recording back;
    if (!tv::parseRecording(again.text(), back, error) || back.frameCount() != rec.frameCount() ||
        back.store.size() > rec.store.size())
        std::abort();

    tv::EngineOptions options;
    options.contentDir = "/nonexistent";
    tv::Engine engine(options);
    engine.log().setSink(nullptr);
    if (!engine.loadSceneFromJson("Fuzz", tv::Json::parse(R"({"objects": [
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "Play", "position": [640, 360, 0], "components": [
            {"type": "Image"}, {"type": "Button", "key": "A"}]}]}]})"))) {
        std::abort();
    }
    tv::InputBridge bridge(engine);
    long played = 0;
    for (const auto& f : rec.frames) {
        for (const auto& in : f.inputs) bridge.replay(in);
        bridge.flush();
        engine.frame(f.dt);
        if (++played > 2000) break;
    }
    return 0;
}
