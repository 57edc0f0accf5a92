/*
 * Fills the manifest from game.json: load fetches the JSON and hands it to read, which logs what
 * it rejects and carries on.
 */
#include "platform/content/GameManifest.h"

#include <nlohmann/json.hpp>

#include "platform/content/JsonText.h"
#include "platform/core/Log.h"

namespace tv {

void GameManifest::load(const std::string& contentDir, Log& log) {
    std::string path = contentDir + "/game.json";
    Json j;
    std::string error;
    // A missing file gives false with an empty error, so nothing is logged for it.
    if (readOptionalJsonFile(path, j, error))
        read(j, path, log);
    else if (!error.empty())
        log.engine(error);
}

void GameManifest::read(const Json& j, const std::string& file, Log& log) {
    firstScene.clear();
    if (!j.is_object()) {
        log.engine(file + ": expected an object");
        return;
    }
    // Unknown fields are reported but do not stop firstScene from being read.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "comment" && it.key() != "firstScene")
            log.engine(file + ": unknown field \"" + it.key() + "\"");
    if (j.contains("firstScene")) {
        if (j["firstScene"].is_string() && !j["firstScene"].get<std::string>().empty())
            firstScene = j["firstScene"].get<std::string>();
        else
            log.engine(file + ": firstScene: expected a scene name, got " + j["firstScene"].dump());
    }
}

}  // namespace tv
