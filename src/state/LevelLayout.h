// The level's layout, chosen from the level number ("CurrentLevel") when
// the level comes to life: which groups of enemies (with the gunners and
// robots that guard them) and which ranges of target boards are present,
// and where the player starts.
//
// Content lists every member of every group (`members`, with its group's
// number in `memberGroup`), the groups' names, which groups are board
// ranges, and the start markers; `Player` is the object that holds the
// player's forms and cameras, placed in the scene at the first marker.
//
// The choice, before any other component of the level comes to life:
//   - enough enemies: target / 400 rounded up (the target's 500-point
//     enemies plus a quarter more, so misses can be made up), but never a
//     group that would bring the count past `maxEnemies` (the frame budget);
//   - none near the start: a group counts only if each of its members is
//     at least `clearance` from the start (beyond the guns' reach, with room
//     for the first seconds of its drive);
//   - the first `lessonLevels` levels start at the first marker and take the
//     first `lessonGroups` groups first (one task for each form); later
//     levels start at the other markers in turn and take the groups in
//     order from a place that moves with the level, so neighbours differ;
//   - members with a `memberMinLevel` above the level (the guards that
//     later levels add) are switched off and do not count;
//   - board ranges: every one whose level has come (its members'
//     `memberMinLevel`), since every level can be won on the kill-count
//     path.
// Groups not chosen are switched off, and the player is moved to the start.
//
// The kill count: a level counts only its own kills, whatever screen started
// it, so "PlayerHealth" is set to the level number here (a count left over
// from an earlier level would otherwise win it in one kill).
//
// Enemy fire grows along the levels: each `...First` value holds at level 1,
// each `...Last` at level 50, in a straight line between.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "state/EnemyFire.h"
#include "state/Levels.h"

class LevelLayout : public tv::Component {
  public:
    static void describe(tv::Schema<LevelLayout>& s);
    void awake() override;

    // Content.
    std::vector<tv::ObjectRef> members;
    std::vector<int> memberGroup;
    std::vector<int> memberMinLevel;  // per member, the first level it stands in (empty: all)
    std::vector<std::string> groupNames;
    // What the player is asked to do about a group in a lesson (empty: nothing).
    std::vector<std::string> groupTasks;
    std::vector<int> boardGroups;
    std::vector<tv::ObjectRef> starts;
    tv::ObjectRef Player;
    int lessonLevels = 3;
    int lessonGroups = 3;
    float clearance = 250;
    int maxEnemies = 140;
    float bulletSpeedFirst = 50, bulletSpeedLast = 50;
    float bulletReachFirst = 50, bulletReachLast = 50;
    float aimErrorFirst = 0, aimErrorLast = 0;
    float leadFirst = 0, leadLast = 0;

    // What was chosen (for the objective card and the tests).
    int level() const { return level_; }
    int startIndex() const { return start_; }
    int target() const;
    int seconds() const;
    int enemiesNeeded() const;
    int enemiesPresent() const { return enemiesPresent_; }
    bool isPresent(const std::string& group) const;
    const std::vector<std::string>& presentGroups() const { return present_; }
    // The kill-count path applies while kills are still to be made.
    bool killCountApplies() const { return killsToGo_ > 0; }
    int killsToGo() const { return killsToGo_; }
    // The enemy guns of this level.
    EnemyFire enemyFire() const;
    // In a lesson, the tasks of its groups, three blanks apart (else empty).
    std::string tasks() const;

    // A target's enemies plus a quarter more: one enemy per four fifths
    // of an enemy's points.
    static constexpr int kPointsPerEnemyNeeded = kPointsPerEnemy * 4 / 5;
    static int enemiesNeededFor(int target) {
        return (target + kPointsPerEnemyNeeded - 1) / kPointsPerEnemyNeeded;
    }

  private:
    struct Group {
        int enemies = 0;       // members that are enemies (rammable or armoured)
        int standing = 0;      // members that stand in this level
        float nearest = 1e9f;  // the nearest member's distance to the start
        bool board = false;
    };
    std::vector<Group> measure(tv::Vec3 start) const;
    bool standsNow(size_t member) const;
    std::vector<bool> choose(const std::vector<Group>& groups) const;

    int level_ = 1;
    int start_ = 0;
    int killsToGo_ = 0;
    int enemiesPresent_ = 0;
    std::vector<std::string> present_;
    std::string tasks_;
};
