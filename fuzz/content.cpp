// The content loader: the input is a scene and templates, separated by lines
// of "---" (the templates are named T0, T1, ...), naming the engine's and
// the game's components. Whatever it holds, the loader returns and the
// scene runs a few frames; a refusal always says why.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameComponents.h"
#include "platform/content/ContentBuilder.h"
#include "platform/content/JsonText.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineInternals.h"

namespace {

// Cuts the text at each separator and keeps the empty pieces, so the result has at least one
// element even for empty input. That is why the caller may read texts[0] without a check.
std::vector<std::string> parts(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t cut = text.find("\n---\n", start);
        out.push_back(text.substr(start, cut == std::string::npos ? cut : cut - start));
        if (cut == std::string::npos) return out;
        // Skips the five characters of the separator, its closing newline included. In
        // "a\n---\n---\nb" the second dashes have lost their leading newline, so the pieces are
        // "a" and "---\nb".
        start = cut + 5;
    }
}

void expectWhy(bool ok, const std::vector<std::string>& errors) {
    if (!ok && errors.empty()) std::abort();  // refused without a message
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> texts =
        parts(std::string(reinterpret_cast<const char*>(data), size));
    tv::EngineOptions options;
    options.contentDir = "/nonexistent";
    tv::Engine engine(options);
    engine.log().setSink(nullptr);
    registerGameComponents(engine.registry());

    std::vector<tv::Json> templates;
    for (std::size_t i = 1; i < texts.size() && i <= 8; ++i) {
        tv::Json j;
        std::string error;
        const bool ok = tv::readJsonText(texts[i], "T.json", j, error);
        if (!ok && error.empty()) std::abort();
        if (ok) engine.addTemplate("T" + std::to_string(i - 1), std::move(j));
    }
    for (std::size_t i = 1; i < texts.size() && i <= 8; ++i) {
        const tv::Json* j = tv::EngineInternals::templateJson(engine, "T" + std::to_string(i - 1));
        if (!j) continue;
        std::vector<std::string> errors;
        tv::ContentBuilder(engine, "T.json").checkTemplate(*j, errors);
    }

    tv::Json scene;
    std::string error;
    if (!tv::readJsonText(texts[0], "Fuzz.json", scene, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    std::vector<std::string> errors;
    const bool loaded = engine.loadSceneFromJson("Fuzz", scene, &errors);
    expectWhy(loaded, errors);
    if (loaded) {
        for (int i = 0; i < 3; ++i) engine.frame(1.0f / 60);
    }
    return 0;
}
