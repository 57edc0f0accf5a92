/*
 * Reads the optional game.json of a content folder, logging problems in it instead of throwing.
 */
#include "platform/GameManifest.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "platform/Log.h"

namespace tv {

void GameManifest::load(const std::string& contentDir, Log& log) {
    std::string path = contentDir + "/game.json";
    std::ifstream f(path);
    // A missing file passes silently and, like a parse failure, leaves firstScene as it was; only
    // read() clears it.
    if (!f) return;
    Json j;
    try {
        j = Json::parse(f);
    } catch (const std::exception& e) {
        log.engine(path + ": not valid JSON: " + e.what());
        return;
    }
    read(j, path, log);
}

void GameManifest::read(const Json& j, const std::string& file, Log& log) {
    firstScene.clear();
    if (!j.is_object()) {
        log.engine(file + ": expected an object");
        return;
    }
    // Unknown keys are logged but do not stop the load.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "comment" && it.key() != "firstScene")
            log.engine(file + ": unknown field \"" + it.key() + "\"");
    if (j.contains("firstScene")) {
        // An empty string is refused like a wrong type, so an empty firstScene means that none was
        // given.
        if (j["firstScene"].is_string() && !j["firstScene"].get<std::string>().empty())
            firstScene = j["firstScene"].get<std::string>();
        else
            log.engine(file + ": firstScene: expected a scene name, got " + j["firstScene"].dump());
    }
}

}  // namespace tv
