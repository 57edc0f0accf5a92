/*
 * Identifies files by device and inode rather than by path, because that is how the kernel's lock
 * list names them. The store path and its "-shm" become such keys, and the list is scanned for
 * another process's write lock on either. The first match whose process still has a name is
 * returned.
 */
#include "platform/store/sqlite/LockHolder.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace tv {
namespace {

struct FileKey {
    unsigned major = 0, minor = 0;
    unsigned long long inode = 0;
};

bool keyOf(const std::string& path, FileKey& out) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    out = {::major(st.st_dev), ::minor(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
    return true;
}

// A process's short name, as the kernel keeps it (at most 15 characters).
std::string nameOf(const std::string& pid) {
    std::ifstream in("/proc/" + pid + "/comm");
    std::string name;
    std::getline(in, name);
    return name;
}

}  // namespace

std::optional<LockHolder> storeLockHolder(const std::string& path) {
    std::vector<FileKey> files;
    // In WAL mode SQLite takes its write lock on the "-shm" file, so checking the main file alone
    // would miss that writer. A file that does not exist is skipped.
    for (const std::string& p : {path, path + "-shm"}) {
        FileKey key;
        if (keyOf(p, key)) files.push_back(key);
    }
    if (files.empty()) return std::nullopt;
    // Lines read "1: POSIX  ADVISORY  WRITE 2772 fe:00:10952826 120 120";
    // a waiter's line has "->" after the number and is skipped.
    std::ifstream locks("/proc/locks");
    const std::string self = std::to_string(::getpid());
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, kind, advisory, mode, pid, where;
        if (!(fields >> number >> kind >> advisory >> mode >> pid >> where)) continue;
        // On a waiter's line "->" lands in kind, which fails the first test.
        if (kind != "POSIX" || mode != "WRITE" || pid == self) continue;
        FileKey key;
        // Device numbers are hexadecimal, the inode decimal: "fe:00:10952826" gives 254, 0 and
        // 10952826.
        if (std::sscanf(where.c_str(), "%x:%x:%llu", &key.major, &key.minor, &key.inode) != 3)
            continue;
        for (const FileKey& f : files) {
            if (f.major != key.major || f.minor != key.minor || f.inode != key.inode) continue;
            const std::string name = nameOf(pid);
            if (name.empty()) continue;  // gone since
            return LockHolder{name, std::stol(pid), name == nameOf(self)};
        }
    }
    return std::nullopt;
}

}  // namespace tv
