#include "platform/core/ContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/content/ContentBuilder.h"
#include "platform/content/JsonText.h"
#include "platform/content/LoadContext.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineInternals.h"
#include "platform/scene/ClipPlayer.h"

namespace tv {

namespace {

// The .json files of one content folder, sorted, so errors come in a fixed order.
std::vector<std::filesystem::path> jsonFiles(const std::string& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec))
        if (e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

bool checkAllContent(Engine& engine, std::vector<std::string>& errors) {
    const std::string content = engine.options().contentDir;
    const std::size_t before = errors.size();
    for (const auto& file : jsonFiles(content + "/templates")) {
        std::string error;
        const Json* j = EngineInternals::templateJson(engine, file.stem().string(), &error);
        if (!j) {
            errors.push_back(error);
            continue;
        }
        ContentBuilder(engine, file.string()).checkTemplate(*j, errors);
    }
    for (const auto& file : jsonFiles(content + "/scenes"))
        engine.checkScene(file.stem().string(), errors);
    // A clip file is also checked on its own: one no scene names yet is
    // still a file a later scene may load.
    for (const auto& file : jsonFiles(content + "/clips")) {
        Json j;
        std::string error;
        if (!readJsonFile(file.string(), j, error)) {
            errors.push_back(error);
            continue;
        }
        LoadContext ctx(engine, file.string());
        ctx.where = "clip";
        try {
            parseClip(file.stem().string(), j, ctx);
        } catch (const ContentError& e) {
            errors.push_back(e.what());
        }
    }
    return errors.size() == before;
}

}  // namespace tv
