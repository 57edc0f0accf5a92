// The name of every sound the game plays by name (content/sounds.json
// describes them). Components play sounds only by these names, and the
// tests check the same list against the sound bank.
#pragma once

namespace sounds {

inline constexpr const char* Gun = "gun";            // the player's guns
inline constexpr const char* EnemyGun = "enemygun";  // a gunner's shot, near the player
inline constexpr const char* Hit = "hit";            // an enemy bullet hits the player
inline constexpr const char* Missile = "missile";    // the player's missile leaves
inline constexpr const char* Explosion = "explosion";
inline constexpr const char* Whoosh = "whoosh";  // a transformation
inline constexpr const char* Ring = "ring";      // a ring collected
inline constexpr const char* Splash = "splash";  // a form goes into the harbour

// In a level: its loop, the engines' loops (held at a pitch), the robot's
// feet, a form lost to the harbour; the winning moment and the end screens.
inline constexpr const char* Harbour = "harbour";
inline constexpr const char* EngineBus = "engine-bus";
inline constexpr const char* EngineCraft = "engine-craft";
inline constexpr const char* Footstep = "footstep";
inline constexpr const char* Fanfare = "fanfare";
inline constexpr const char* Win = "win";    // the completion screen's sting
inline constexpr const char* Fail = "fail";  // the failure screen's sting
inline constexpr const char* LowHealth = "lowhealth";  // health below its warning line

inline constexpr const char* kAll[] = {Gun,      EnemyGun, Hit,     Missile,   Explosion,
                                       Whoosh,   Ring,     Harbour, EngineBus, EngineCraft,
                                       Footstep, Splash,   Fanfare, Win,       Fail, LowHealth};

}  // namespace sounds
