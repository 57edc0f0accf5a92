// The JSON value type, declared only: headers that pass JSON by reference
// include this; the .cpp files that read or build JSON include
// <nlohmann/json.hpp> themselves.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace tv {
using Json = nlohmann::json;
}  // namespace tv
