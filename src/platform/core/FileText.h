// Reading a whole input file into memory with a bound on its size. Every
// file the game reads whole (scripts, content, a store file kept as text)
// goes through here, so none can grow without end: a file larger than its
// bound, or one that never ends (/dev/zero, a pipe), is refused with a
// message naming the file and the bound instead of being read.
#pragma once

#include <cstddef>
#include <string>

namespace tv {

// The bounds of the game's inputs.
inline constexpr std::size_t kMaxScriptBytes = std::size_t{1} << 20;        // 1 MiB
inline constexpr std::size_t kMaxContentFileBytes = std::size_t{32} << 20;  // 32 MiB

enum class FileRead { ok, missing, folder, tooLarge, failed };

// Reads at most `limit` bytes of `path` into `out`. `error` says why when
// the answer is not ok ("<path> is larger than 1 MiB", "cannot open <path>").
FileRead readFileBounded(const std::string& path, std::size_t limit, std::string& out,
                         std::string& error);

// "1 MiB", "32 MiB", "512 bytes": a bound as the messages show it.
std::string describeBytes(std::size_t bytes);

}  // namespace tv
