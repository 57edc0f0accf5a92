// Who holds a store file's write lock, for the line the game logs when a
// write has to wait: another run of the same game (two games on one store
// take turns, and one may be slow to finish saving) or some other program.
// Found from the kernel's list of file locks (/proc/locks), never by
// opening the files: a file opened and closed here would drop the locks
// SQLite holds on it in this process.
#pragma once

#include <optional>
#include <string>

namespace tv {

struct LockHolder {
    std::string name;  // the process's short name ("torvane", "python3")
    long pid = 0;
    bool sameGame = false;  // it has this process's name: another run of this game
};

// The other process holding a write lock on `path` or its "-shm", or
// nullopt when none is seen (it let go, or the lock is held inside this
// process).
std::optional<LockHolder> storeLockHolder(const std::string& path);

}  // namespace tv
