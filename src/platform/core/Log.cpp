/*
 * Sends each line to the sink and to a bounded ring, and on request to an unbounded list. Both
 * entry points meet in emit; the counting methods search only the unbounded list, so they find
 * nothing unless keeping was on.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace tv {

Log::Log() {
    sink_ = [](std::string_view line) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    };
}

void Log::write(std::string_view line) {
    emit(std::string(line));
}

void Log::engine(std::string_view message) {
    emit("engine: " + std::string(message));
}

void Log::emit(std::string line) {
    if (sink_) sink_(line);
    // Drops the oldest line first, so the ring never exceeds kRingLines.
    if (ring_.size() == kRingLines) ring_.pop_front();
    ring_.push_back(line);
    if (keep_) lines_.push_back(std::move(line));
}

int Log::count(std::string_view line) const {
    int n = 0;
    for (const auto& l : lines_) n += (l == line);
    return n;
}

int Log::countPrefix(std::string_view prefix) const {
    int n = 0;
    for (const auto& l : lines_) n += l.starts_with(prefix);
    return n;
}

}  // namespace tv
