// The option parser: the input is the command line, one argument per line.
// Whatever it holds, a run that goes on has every number in its range, and
// a refused one says why.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/Options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args{"torvane"};
    std::string arg;
    for (std::size_t i = 0; i < size && args.size() < 64; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n') {
            args.push_back(arg);
            arg.clear();
        } else if (c != '\0') {
            arg += c;
        }
    }
    if (!arg.empty()) args.push_back(arg);
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());

    tv::RunOptions options;
    std::ostringstream help, err;
    const int rc =
        tv::parseCommandLine(static_cast<int>(argv.size()), argv.data(), options, help, err);
    if (rc == 2 && err.str().empty()) std::abort();  // refused without a message
    if (rc == -1) {
        if (!tv::Runner::checkOptions(options).empty()) std::abort();
        if (!std::isfinite(options.fps) || options.fps < 1 || options.fps > 1000) std::abort();
        if (options.frames > tv::kMaxFrames || options.seconds > tv::kMaxSeconds) std::abort();
    }
    return 0;
}
