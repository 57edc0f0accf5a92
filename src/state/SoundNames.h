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

inline constexpr const char* kAll[] = {Gun, EnemyGun, Hit, Missile, Explosion, Whoosh, Ring};

}  // namespace sounds
