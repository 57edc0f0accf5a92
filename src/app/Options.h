// The command line: every option with its range, checked as a whole before
// anything runs (no store is opened, no key written, for a refused run).
#pragma once

#include <ostream>

#include "platform/run/Runner.h"

namespace tv {

// Parses argv into `out`. Returns -1 to go on, else the exit status: 0 after
// --help, 2 for a bad option with its message written to `err`.
int parseCommandLine(int argc, const char* const* argv, RunOptions& out, std::ostream& help,
                     std::ostream& err);

}  // namespace tv
