/*
 * Turns the command line into a RunOptions and decides whether the program goes on. The parser
 * library fills flags, names and file paths straight into the options, while the numbers and the
 * --set pairs arrive as text and are checked afterwards, so that a bad one gets a message in this
 * program's own words. The first fault ends the call with 2, by which time the options may be
 * partly filled, so they count only after a return of -1.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace tv {

namespace {

// A number in [lo, hi]; nan, inf and trailing text are refused.
bool readNumber(const std::string& text, double lo, double hi, double& out) {
    // The whole text must be used up: "30x" stops at the x and is refused, while "1e3" reads as
    // 1000. The finite test is needed because from_chars accepts "nan" and "inf" as numbers.
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, out);
    return r.ec == std::errc() && r.ptr == end && std::isfinite(out) && out >= lo && out <= hi;
}

// Whole numbers only, so "1e3" stops at the e and is refused. `out` may already hold an
// out-of-range value when this returns false.
bool readCount(const std::string& text, long lo, long hi, long& out) {
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, out);
    return r.ec == std::errc() && r.ptr == end && out >= lo && out <= hi;
}

}  // namespace

int parseCommandLine(int argc, const char* const* argv, RunOptions& opt, std::ostream& help,
                     std::ostream& err) {
    CLI::App app{"Torvane: a giant robot that turns into a bus or a flying craft."};
    // Kept as text so that the range checks below, not the library, judge them.
    std::string fps, seconds, frames;
    std::vector<std::string> sets;
    opt.headless = false;  // the program opens a window unless told otherwise
    app.add_flag("--headless", opt.headless, "Run without a window, at a fixed frame time");
    app.add_option("--fps", fps, "Frame rate of the fixed frame time, 1 to 1000 (default 60)");
    app.add_option("--seconds", seconds,
                   "Stop after this many seconds of unscaled time, 0 to 1000000");
    app.add_option("--frames", frames, "Stop after this many frames, 0 to 1000000000");
    app.add_option("--store", opt.storePath,
                   "The store file (default $XDG_DATA_HOME/torvane/prefs.sqlite)");
    app.add_option("--scene", opt.scene, "Start in this scene instead of the boot scene");
    app.add_option("--set", sets,
                   "KEY=VALUE: write a key before the game starts (integer, or \"text\")");
    app.add_option("--log", opt.logFile, "Write the log to FILE instead of standard output");
    app.add_flag("--trace-scenes", opt.traceScenes,
                 "Log 'engine: scene NAME t=SECONDS' at each scene load");
    app.add_flag("--trace-clock", opt.traceClock,
                 "Log 'engine: clock t=SECONDS' each tenth of a second of unscaled time");
    app.add_option("--until-scene", opt.untilScene, "Stop after the frame in which NAME loaded");
    app.add_flag("--dump-store", opt.dumpStore, "At exit print every key as KEY=VALUE, sorted");
    app.add_option("--dump-scene", opt.dumpSceneFile, "At exit write the active scene as JSON");
    app.add_option("--script", opt.scriptFile, "Timed input: lines of 'SECONDS ACTION ARGS...'");
    app.add_option("--screenshot", opt.screenshotFile, "Window mode: save a PNG at exit");
    app.add_flag("--fullscreen", opt.fullscreen, "Window mode: start in full screen");
    app.add_option("--record", opt.recordFile,
                   "At exit write the run's recording (input and frame steps) to FILE");
    app.add_option("--replay", opt.replayFile,
                   "Play a recording (made by --record or a problem report) on this build: "
                   "headless to the same state, or watched in the window");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help also arrives as an exception, with exit code 0. The library's other
        // codes all become 2, the one status for a bad command line.
        const int rc = app.exit(e, help, err);
        return rc == 0 ? 0 : 2;
    }

    auto refuse = [&](const std::string& message) {
        err << "torvane: " << message << "\n";
        return 2;
    };
    double number = 0;
    // An option given with an empty value is refused like any other bad one.
    auto given = [&](const char* name) { return app.count(name) > 0; };
    // An option that was not given skips its check and leaves the default in `opt` alone.
    if (given("--fps")) {
        if (!readNumber(fps, kMinFps, kMaxFps, number))
            return refuse("--fps must be a number from 1 to 1000, got '" + fps + "'");
        opt.fps = static_cast<float>(number);
    }
    if (given("--seconds")) {
        if (!readNumber(seconds, 0, kMaxSeconds, number))
            return refuse("--seconds must be a number from 0 to 1000000, got '" + seconds + "'");
        opt.seconds = number;
    }
    if (given("--frames") && !readCount(frames, 0, kMaxFrames, opt.frames))
        return refuse("--frames must be a whole number from 0 to 1000000000, got '" + frames + "'");
    // Pairs are appended in the order given, and the first one that does not parse refuses the
    // run.
    for (const auto& s : sets) {
        std::pair<std::string, std::string> kv;
        std::string error;
        if (!Runner::parseSet(s, kv, error)) return refuse(error);
        opt.sets.push_back(kv);
    }
    return -1;
}

}  // namespace tv
