// Reading content JSON. Nesting is bounded while reading (kMaxJsonDepth), a
// file that is not valid JSON is reported with its path, line and column,
// and values shown in error messages are cut short.
#pragma once

#include <string>

#include "platform/content/JsonFwd.h"

namespace tv {

inline constexpr int kMaxJsonDepth = 128;

// Parses `text` read from `file`; false with "file: line L, column C: why".
bool readJsonText(const std::string& text, const std::string& file, Json& out, std::string& error);
// The same for a file on disk; false with "file: cannot open file" when absent.
bool readJsonFile(const std::string& path, Json& out, std::string& error);
// The same for a file that may be absent: false with an empty error then.
bool readOptionalJsonFile(const std::string& path, Json& out, std::string& error);

}  // namespace tv
