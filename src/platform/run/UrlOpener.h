// Opens http and https addresses with the desktop's opener, without a
// shell; anything else is refused with a log line. The engine makes one for
// its run: in a window it starts the opener, headless it only logs the
// address, so callers never decide that themselves.
#pragma once

#include <string_view>

namespace tv {

class Log;

class UrlOpener {
  public:
    UrlOpener(Log& log, bool launch) : log_(log), launch_(launch) {}
    // An http or https address with a host (and no blanks or control
    // characters): what open() accepts.
    static bool isWebAddress(std::string_view url);
    // Logs "open url <address>" and opens it (only logs, in a headless run);
    // false (and a log line) for an address that is refused or an opener
    // that cannot be started. The opener it starts is reaped when it ends.
    bool open(std::string_view url);
    // The same with the log and the choice given (the engine's own opener
    // uses this with its log and its run's choice).
    static bool open(std::string_view url, Log& log, bool launch);
    // Whether addresses are handed to the desktop (false in headless runs).
    bool launches() const { return launch_; }

  private:
    Log& log_;
    bool launch_;
};

}  // namespace tv
