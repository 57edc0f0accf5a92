// The script parser: any text either parses, each action applying to a
// running engine without harm, or is refused with the line and the reason.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/run/Script.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<tv::ScriptAction> actions;
    std::string error;
    if (!tv::parseScript(text, actions, error)) {
        if (error.rfind("line ", 0) != 0) std::abort();  // every refusal names its line
        return 0;
    }
    tv::EngineOptions options;
    options.contentDir = "/nonexistent";
    tv::Engine engine(options);
    engine.log().setSink(nullptr);
    if (!engine.loadSceneFromJson("Fuzz", tv::Json::parse(R"({"objects": [
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "Play", "position": [640, 360, 0],
           "components": [{"type": "Image"}, {"type": "Button"}]}]}]})"))) {
        std::abort();
    }
    for (const auto& a : actions) {
        if (!(a.time >= 0 && a.time <= 1e6)) std::abort();
        if (!tv::applyAction(engine, a)) break;
        engine.frame(1.0f / 60);
    }
    return 0;
}
