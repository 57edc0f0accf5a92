/*
 * Builds a level from its number: awake checks the content, picks a start marker, has measure sum
 * up each group as seen from that start, and has choose pick groups from those sums. It then
 * switches off every member left out and shifts the player. The getters answer from the state
 * awake stored, so they describe this level only after it has run.
 */
#include "state/LevelLayout.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>

#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/store/Store.h"
#include "state/Foes.h"
#include "state/Keys.h"
#include "state/LevelTargetmanager.h"
#include "state/Levels.h"
#include "state/RunLevel.h"
#include "state/TimeManager.h"

namespace {

// Straight line over the levels: level 1 gives t = 0 and so first, the last level gives t = 1 and
// so last.
float along(int level, float first, float last) {
    float t = static_cast<float>(level - 1) / static_cast<float>(kLevelCount - 1);
    return first + (last - first) * t;
}

// Later levels begin their walk through the groups this many groups on from
// the level before.
constexpr int kGroupStride = 7;

}  // namespace

void LevelLayout::describe(tv::Schema<LevelLayout>& s) {
    s.field("members", &LevelLayout::members)
        .field("memberGroup", &LevelLayout::memberGroup)
        .field("memberMinLevel", &LevelLayout::memberMinLevel)
        .field("groupNames", &LevelLayout::groupNames)
        .field("groupTasks", &LevelLayout::groupTasks)
        .field("boardGroups", &LevelLayout::boardGroups)
        .field("starts", &LevelLayout::starts)
        .field("Player", &LevelLayout::Player)
        .field("lessonLevels", &LevelLayout::lessonLevels)
        .field("lessonGroups", &LevelLayout::lessonGroups)
        .field("clearance", &LevelLayout::clearance)
        .field("maxEnemies", &LevelLayout::maxEnemies)
        .field("bulletSpeedFirst", &LevelLayout::bulletSpeedFirst)
        .field("bulletSpeedLast", &LevelLayout::bulletSpeedLast)
        .field("bulletReachFirst", &LevelLayout::bulletReachFirst)
        .field("bulletReachLast", &LevelLayout::bulletReachLast)
        .field("aimErrorFirst", &LevelLayout::aimErrorFirst)
        .field("aimErrorLast", &LevelLayout::aimErrorLast)
        .field("leadFirst", &LevelLayout::leadFirst)
        .field("leadLast", &LevelLayout::leadLast);
}

int LevelLayout::target() const {
    return LevelTargetmanager::TargetFor(level_, 0);
}

int LevelLayout::seconds() const {
    return TimeManager::LimitFor(level_);
}

int LevelLayout::enemiesNeeded() const {
    return enemiesNeededFor(target());
}

// Content sets speed and reach, and the lifetime is derived as reach / speed, so a faster bullet
// lives for less time: reach 50 at speed 50 gives 1 second. The floor of 1 on speed keeps that
// division away from zero.
EnemyFire LevelLayout::enemyFire() const {
    EnemyFire f;
    f.bulletSpeed = std::max(1.0f, along(level_, bulletSpeedFirst, bulletSpeedLast));
    f.lifetime = std::max(0.0f, along(level_, bulletReachFirst, bulletReachLast)) / f.bulletSpeed;
    f.aimError = std::max(0.0f, along(level_, aimErrorFirst, aimErrorLast));
    f.lead = std::clamp(along(level_, leadFirst, leadLast), 0.0f, 1.0f);
    return f;
}

// A member without an entry in memberMinLevel stands in every level.
bool LevelLayout::standsNow(size_t member) const {
    return member >= memberMinLevel.size() || memberMinLevel[member] <= level_;
}

std::string LevelLayout::tasks() const {
    return tasks_;
}

bool LevelLayout::isPresent(const std::string& group) const {
    return std::find(present_.begin(), present_.end(), group) != present_.end();
}

std::vector<LevelLayout::Group> LevelLayout::measure(tv::Vec3 start) const {
    std::vector<Group> groups(groupNames.size());
    for (int b : boardGroups)
        if (b >= 0 && b < static_cast<int>(groups.size())) groups[b].board = true;
    for (size_t i = 0; i < members.size(); ++i) {
        if (!standsNow(i)) continue;
        // Safe to index only because awake has checked the size and range of memberGroup first.
        Group& g = groups[memberGroup[i]];
        const tv::Object& m = *members[i];
        ++g.standing;
        if (foes::isFoe(m)) ++g.enemies;
        // Every standing member counts here, guards that are not foes too, so one close member can
        // rule out its whole group.
        g.nearest = std::min(g.nearest, glm::distance(m.position(), start));
    }
    return groups;
}

// Takes groups in order until their enemies reach the number needed. A group that is too near or
// would pass maxEnemies is skipped, not the end of the walk, so a smaller one after it can still
// fit. The result may therefore hold fewer enemies than needed.
std::vector<bool> LevelLayout::choose(const std::vector<Group>& groups) const {
    const int n = static_cast<int>(groups.size());
    std::vector<bool> chosen(n, false);
    const int needed = enemiesNeeded();
    int count = 0;
    // A lesson's groups are all there, however few enemies it needs.
    auto take = [&](int g, bool lesson = false) {
        const Group& group = groups[g];
        if (chosen[g] || group.board || (count >= needed && !lesson)) return;
        // These two limits bind lesson groups as well; a lesson only lifts the stop at the needed
        // count.
        if (group.nearest < clearance || count + group.enemies > maxEnemies) return;
        chosen[g] = true;
        count += group.enemies;
    };
    const bool lesson = level_ <= lessonLevels;
    if (lesson)
        for (int g = 0; g < std::min(lessonGroups, n); ++g) take(g, true);
    // With 10 groups, level 4 begins at 28 % 10 = 8 and walks 8, 9, 0, 1 and so on. The max avoids
    // a modulo by zero when there are no groups.
    const int first = lesson ? 0 : (level_ * kGroupStride) % std::max(n, 1);
    for (int k = 0; k < n; ++k) take((first + k) % n);

    // Every board range whose level has come stands: the kill-count path is
    // open in every level.
    for (int g = 0; g < n; ++g)
        if (groups[g].board && groups[g].standing > 0) chosen[g] = true;
    return chosen;
}

void LevelLayout::awake() {
    // Checked before anything changes, because measure and the switch-off loop index memberGroup
    // by member. After this return killsToGo_ keeps its initial 0, so killCountApplies is false.
    if (memberGroup.size() != members.size()) {
        log().engine("LevelLayout: memberGroup has " + std::to_string(memberGroup.size()) +
                     " entries for " + std::to_string(members.size()) +
                     " members; the layout is left as it is");
        return;
    }
    for (int g : memberGroup)
        if (g < 0 || g >= static_cast<int>(groupNames.size())) {
            log().engine("LevelLayout: memberGroup names group " + std::to_string(g) + " of " +
                         std::to_string(groupNames.size()) + "; the layout is left as it is");
            return;
        }
    int n = runLevel(*this);
    // A number outside the range plays as level 1.
    level_ = n >= 1 && n <= kLevelCount ? n : 1;
    // This level's own kills, whichever screen started it.
    killsToGo_ = level_;
    if (store().getInt(keys::PlayerHealth) != killsToGo_)
        store().setInt(keys::PlayerHealth, killsToGo_);

    const int markers = static_cast<int>(starts.size());
    // Lessons use marker 0 and later levels cycle through the rest: with 3 lessons and 4 markers,
    // levels 4, 5, 6, 7 get 1, 2, 3, 1. Testing markers <= 1 first keeps the modulo from dividing
    // by zero.
    start_ = level_ <= lessonLevels || markers <= 1
                 ? 0
                 : 1 + (level_ - lessonLevels - 1) % (markers - 1);
    tv::Vec3 from = markers > 0 ? starts[0]->position() : tv::Vec3(0);
    tv::Vec3 to = markers > 0 ? starts[start_]->position() : tv::Vec3(0);

    // Distances are taken from this level's own start, so the marker has to be picked before the
    // groups.
    std::vector<Group> groups = measure(to);
    std::vector<bool> chosen = choose(groups);
    present_.clear();
    tasks_.clear();
    enemiesPresent_ = 0;
    for (size_t g = 0; g < groups.size(); ++g)
        if (chosen[g]) {
            present_.push_back(groupNames[g]);
            // Board groups are added here too, though choose leaves them out of its count.
            enemiesPresent_ += groups[g].enemies;
            if (level_ <= lessonLevels && g < groupTasks.size() && !groupTasks[g].empty())
                tasks_ += (tasks_.empty() ? "" : "   ") + groupTasks[g];
        }
    // A chosen group still loses the members whose level has not come.
    for (size_t i = 0; i < members.size(); ++i)
        if (!chosen[memberGroup[i]] || !standsNow(i)) members[i]->setActive(false);
    // Moved by the offset between the markers, not onto the marker, so the player keeps its
    // placing relative to the first one. Without markers the offset is zero.
    if (Player) Player->setPosition(Player->position() + (to - from));

    std::string names;
    for (auto& p : present_) names += (names.empty() ? "" : ", ") + p;
    log().write("layout: level " + std::to_string(level_) + " from start " +
                std::to_string(start_ + 1) + ", " + std::to_string(enemiesPresent_) +
                " enemies for " + std::to_string(enemiesNeeded()) + " needed: " + names);
}
