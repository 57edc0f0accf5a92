// Every key the game keeps in the store, spelled as stored (letter case and
// the double l of "Controll" included).
#pragma once

namespace keys {

inline constexpr const char* CurrentLevel = "CurrentLevel";
inline constexpr const char* TotalLevelsUnlocked = "TotalLevelsUnlocked";
// Not a health value: the kills still needed on the kill-count path.
inline constexpr const char* PlayerHealth = "PlayerHealth";
inline constexpr const char* EnemyBulletHitPlayerHealth = "EnemyBulletHitPlayerHealth";
inline constexpr const char* health = "health";
inline constexpr const char* SoundValue = "SoundValue";
inline constexpr const char* Controll = "Controll";
inline constexpr const char* Loaded = "Loaded";
inline constexpr const char* Resolution = "Resolution";
inline constexpr const char* isFirstTime = "isFirstTime";
inline constexpr const char* OneTimeSoundCheck = "OneTimeSoundCheck";
inline constexpr const char* Sound = "Sound";  // a text: "On" or "Off"
// The graphics quality the player chose: 0 (or absent) automatic, 1 low,
// 2 medium, 3 high.
inline constexpr const char* GraphicsQuality = "GraphicsQuality";

// Each level's best result, kept from its first completion on, under the
// level's number: "BestTime7" is the fewest whole seconds level 7 was
// completed in, "BestHealth7" the health left in that run (BestResult.h).
// The keys above keep their meanings.
inline constexpr const char* BestTime = "BestTime";
inline constexpr const char* BestHealth = "BestHealth";

// A phone player's settings (DeviceSettings.h).
inline constexpr const char* ControlSize = "ControlSize";  // 0 normal, 1 large, 2 largest
inline constexpr const char* LeftHanded = "LeftHanded";    // 1: controls mirrored
inline constexpr const char* LookSensitivity = "LookSensitivity";  // percent, 50 to 200
inline constexpr const char* Vibration = "Vibration";  // 0 off; absent or 1 on

}  // namespace keys
