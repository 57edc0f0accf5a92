// The diagnostic log.
//
// The game's own lines are written exactly as given, one per line, with no
// prefix. The engine's lines (errors, traces) are separate lines starting
// with "engine: ". Lines go to the sink (standard output by default); a log
// may also keep every line in memory, which tests use to assert on it, and
// always keeps its last kRingLines lines (for a problem report).
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

class Log {
  public:
    using Sink = std::function<void(std::string_view line)>;

    Log();

    // A line of the game's, written exactly as given.
    void write(std::string_view line);
    // An engine line: written as "engine: " + message.
    void engine(std::string_view message);

    void setSink(Sink sink) { sink_ = std::move(sink); }
    // Keep every line in memory (off by default: a long run logs a lot).
    void keepLines(bool keep) { keep_ = keep; }
    const std::vector<std::string>& lines() const { return lines_; }
    void clearLines() { lines_.clear(); }
    // How many kept lines equal `line` exactly / start with `prefix`.
    int count(std::string_view line) const;
    int countPrefix(std::string_view prefix) const;

    static constexpr std::size_t kRingLines = 400;
    // The last lines written, oldest first.
    const std::deque<std::string>& recent() const { return ring_; }

  private:
    void emit(std::string line);
    Sink sink_;
    bool keep_ = false;
    std::vector<std::string> lines_;
    std::deque<std::string> ring_;
};

}  // namespace tv
