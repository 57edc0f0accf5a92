// What the engine is told about the game it runs, from content/game.json:
//
//   {"firstScene": "Boot"}     loaded when no scene is asked for
//
// The engine never names a scene, object or sound of the game itself.
#pragma once

#include <string>

#include "platform/content/JsonFwd.h"

namespace tv {

class Log;

struct GameManifest {
    std::string firstScene;

    // Reads DIR/game.json. No file: an empty manifest. A bad field logs
    // "engine: <file>: <field>: <problem>" and is left out.
    void load(const std::string& contentDir, Log& log);
    void read(const Json& j, const std::string& file, Log& log);
};

}  // namespace tv
