/*
 * Builds the text of the card that opens a level and takes the card away again by itself. start()
 * gathers the level, points target, time limit and kill count, linesFor() turns them into strings
 * without touching the scene, and HideCard() runs later through invoke, under the name registered
 * in describe().
 */
#include "state/ObjectiveCard.h"

#include <cstdio>

#include "platform/content/Schema.h"
#include "platform/store/Store.h"
#include "platform/ui/Tween.h"
#include "state/Keys.h"
#include "state/LevelLayout.h"
#include "state/LevelTargetmanager.h"
#include "state/Levels.h"
#include "state/RunLevel.h"
#include "state/TimeManager.h"

namespace {
constexpr float kFadeTime = 0.6f;
}  // namespace

void ObjectiveCard::describe(tv::Schema<ObjectiveCard>& s) {
    s.field("Card", &ObjectiveCard::Card)
        .field("Title", &ObjectiveCard::Title)
        .field("Goal", &ObjectiveCard::Goal)
        .field("Clock", &ObjectiveCard::Clock)
        .field("KillPath", &ObjectiveCard::KillPath)
        .field("Tasks", &ObjectiveCard::Tasks)
        .field("ShowFor", &ObjectiveCard::ShowFor);
    s.op("HideCard", &ObjectiveCard::HideCard);
}

ObjectiveCard::Lines ObjectiveCard::linesFor(int level, int target, int seconds, int kills) {
    Lines l;
    l.title = "LEVEL " + std::to_string(level);
    // Rounds up, so the enemies named are enough to reach the target: 8000 points give 8499 / 500
    // = 16, and 8001 would give 17.
    int enemies = (target + kPointsPerEnemy - 1) / kPointsPerEnemy;
    l.goal = "DESTROY " + std::to_string(enemies) + (enemies == 1 ? " ENEMY" : " ENEMIES") + "  (" +
             std::to_string(target) + " POINTS)";
    char clock[32];
    std::snprintf(clock, sizeof clock, "TIME %02d:%02d", seconds / 60, seconds % 60);
    l.clock = clock;
    if (kills > 0)
        l.killPath = "OR " + std::to_string(kills) + (kills == 1 ? " KILL" : " KILLS") +
                     ": BOARDS (THEIR GUARD FIRST) OR RAMS WITH THE BUS";
    return l;
}

void ObjectiveCard::start() {
    int level = runLevel(*this);
    auto* counter = findComponent<LevelTargetmanager>().tryGet();
    // The scene's own LevelTarget serves for a level outside 1 to 50; with no counter in the scene
    // either, the target is 0.
    int target = LevelTargetmanager::TargetFor(level, counter ? counter->LevelTarget : 0);
    int seconds = TimeManager::LimitFor(level);
    // The kill-count path counts down "PlayerHealth"; off it the key is unset.
    int kills = store().getInt(keys::PlayerHealth);
    Lines l = linesFor(level, target, seconds, kills);
    Title->text = l.title;
    Goal->text = l.goal;
    Clock->text = l.clock;
    KillPath->text = l.killPath;
    if (Tasks) {
        auto* layout = findComponent<LevelLayout>().tryGet();
        Tasks->text = layout ? layout->tasks() : "";
        // The kill-count line closes up under the clock when there are no
        // tasks, so the card shows no empty line between them.
        if (Tasks->text.empty())
            KillPath.object()->setLocalPosition(Tasks.object()->localPosition());
    }
    Card->setActive(true);
    invoke("HideCard", ShowFor);
}

void ObjectiveCard::HideCard() {
    // Fade every image and text of the card, then put it away.
    std::vector<tv::Object*> parts{&Card.get()};
    // Goes by index because children are appended while the loop runs: that is how it reaches
    // grandchildren too, and growth may move the vector's storage and invalidate iterators.
    for (size_t i = 0; i < parts.size(); ++i)
        for (tv::Object* child : parts[i]->children()) parts.push_back(child);
    for (tv::Object* o : parts)
        if (o->get<tv::Image>() || o->get<tv::Text>())
            tweens().fade(o->ref(), 0).duration(kFadeTime).ease("linear").start();
    // Waits as long as the fade, since destroying the card at once would cut it off.
    destroy(Card, kFadeTime);
}
