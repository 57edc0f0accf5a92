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

// A phone player's settings (DeviceSettings.h).
inline constexpr const char* ControlSize = "ControlSize";  // 0 normal, 1 large, 2 largest
inline constexpr const char* LeftHanded = "LeftHanded";    // 1: controls mirrored
inline constexpr const char* LookSensitivity = "LookSensitivity";  // percent, 50 to 200
inline constexpr const char* Vibration = "Vibration";  // 0 off; absent or 1 on

}  // namespace keys
