// The name of every scene the game loads. Components load scenes only by
// these names, so a renamed scene file is changed in one place.
#pragma once

namespace scenes {

inline constexpr const char* Boot = "Boot";  // the first scene: the boot object
inline constexpr const char* Menu = "Menu";
inline constexpr const char* Menu1 = "Menu1";
inline constexpr const char* LevelSelection = "LevelSelection";
inline constexpr const char* Options = "Options";
inline constexpr const char* Loading = "Loading";
inline constexpr const char* MainLevel = "MainLevel";
inline constexpr const char* Complete = "Complete";
inline constexpr const char* Fail = "Fail";

}  // namespace scenes
