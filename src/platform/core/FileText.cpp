#include "platform/core/FileText.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace tv {

std::string describeBytes(std::size_t bytes) {
    if (bytes >= (std::size_t{1} << 20) && bytes % (std::size_t{1} << 20) == 0)
        return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

FileRead readFileBounded(const std::string& path, std::size_t limit, std::string& out,
                         std::string& error) {
    out.clear();
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = path + " is a folder, not a file";
        return FileRead::folder;
    }
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        const bool absent = !std::filesystem::exists(path, ec);
        error = "cannot open " + path;
        return absent ? FileRead::missing : FileRead::failed;
    }
    // Read in pieces, never more than the bound and one byte: a device or
    // pipe that never ends is stopped there like a file that is too large.
    char piece[64 * 1024];
    while (f) {
        f.read(piece, sizeof piece);
        const auto got = static_cast<std::size_t>(f.gcount());
        if (out.size() + got > limit) {
            out.clear();
            error = path + " is larger than " + describeBytes(limit);
            return FileRead::tooLarge;
        }
        out.append(piece, got);
    }
    if (f.bad()) {
        out.clear();
        error = "cannot read " + path;
        return FileRead::failed;
    }
    return FileRead::ok;
}

}  // namespace tv
