// Checks every piece of content before the first frame: each scene file,
// each template and each clip file is read and built once (and thrown away
// again), so a broken file stops the start with its errors instead of
// failing when a player first reaches it. Nothing of the game runs.
#pragma once

#include <string>
#include <vector>

namespace tv {

class Engine;

// True when all is well; otherwise the errors (file, object path, field)
// are appended, at most one per file.
bool checkAllContent(Engine& engine, std::vector<std::string>& errors);

}  // namespace tv
