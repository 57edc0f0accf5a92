// torvane: the game. Without --headless it opens a window; with it, it runs
// the same game frame by frame at a fixed frame time for tests and tools.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "GameComponents.h"
#include "platform/Engine.h"
#include "platform/Runner.h"
#include "platform/window/WindowApp.h"

namespace {

std::string contentDir() {
    if (const char* env = std::getenv("TORVANE_CONTENT"); env && *env) return env;
    return TORVANE_CONTENT_DIR;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Torvane: a giant robot that turns into a bus or a flying craft."};
    tv::RunOptions opt;
    bool headless = false;
    std::vector<std::string> sets;
    app.add_flag("--headless", headless, "Run without a window, at a fixed frame time");
    app.add_option("--fps", opt.fps, "Frame rate of the fixed frame time (default 60)");
    app.add_option("--seconds", opt.seconds, "Stop after this many seconds of unscaled time");
    app.add_option("--frames", opt.frames, "Stop after this many frames");
    app.add_option("--store", opt.storePath,
                   "The store file (default $XDG_DATA_HOME/torvane/prefs.sqlite)");
    app.add_option("--scene", opt.scene, "Start in this scene instead of the boot scene");
    app.add_option("--set", sets,
                   "KEY=VALUE: write a key before the game starts (integer, or \"text\")");
    app.add_option("--log", opt.logFile, "Write the log to FILE instead of standard output");
    app.add_flag("--trace-scenes", opt.traceScenes,
                 "Log 'engine: scene NAME t=SECONDS' at each scene load");
    app.add_option("--until-scene", opt.untilScene, "Stop after the frame in which NAME loaded");
    app.add_flag("--dump-store", opt.dumpStore, "At exit print every key as KEY=VALUE, sorted");
    app.add_option("--dump-scene", opt.dumpSceneFile, "At exit write the active scene as JSON");
    app.add_option("--script", opt.scriptFile, "Timed input: lines of 'SECONDS ACTION ARGS...'");
    app.add_option("--screenshot", opt.screenshotFile, "Window mode: save a PNG at exit");
    app.add_flag("--fullscreen", opt.fullscreen, "Window mode: start in full screen");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        int rc = app.exit(e);
        return rc == 0 ? 0 : 2;
    }
    opt.headless = headless;
    for (auto& s : sets) {
        std::pair<std::string, std::string> kv;
        std::string error;
        if (!tv::Runner::parseSet(s, kv, error)) {
            std::cerr << "torvane: " << error << "\n";
            return 2;
        }
        opt.sets.push_back(kv);
    }

    tv::EngineOptions eo;
    eo.contentDir = contentDir();
    eo.headless = headless;
    tv::Engine engine(eo);
    registerGameComponents(engine.registry());

    std::ofstream logFile;
    if (!opt.logFile.empty()) {
        logFile.open(opt.logFile);
        if (!logFile) {
            std::cerr << "torvane: cannot write log " << opt.logFile << "\n";
            return 2;
        }
        engine.log().setSink([&logFile](std::string_view line) {
            logFile << line << '\n';
            logFile.flush();
        });
    }
    engine.setStore(tv::openFileStore(
        opt.storePath.empty() ? tv::defaultStorePath() : opt.storePath, engine.log()));

    tv::Runner runner(engine, opt);
    if (headless) return runner.runHeadless();
    return tv::runWindow(engine, runner);
}
