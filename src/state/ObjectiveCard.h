// The card that opens a level: the level number, the points target as a
// number of enemies to destroy, the time, and, when the level was started
// from a menu card (the kill-count path), the kills that also win it. It
// shows for `ShowFor` seconds of game time and then fades away; it never
// takes a touch, so play goes on under it.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Ui.h"

class ObjectiveCard : public tv::Component {
  public:
    static void describe(tv::Schema<ObjectiveCard>& s);
    void start() override;

    tv::ObjectRef Card;          // the panel, shown at the start
    tv::Ref<tv::Text> Title;     // "LEVEL 7"
    tv::Ref<tv::Text> Goal;      // "DESTROY 16 ENEMIES  (8000 POINTS)"
    tv::Ref<tv::Text> Clock;     // "TIME 05:50"
    tv::Ref<tv::Text> KillPath;  // "OR 7 KILLS: ..." (empty off that path)
    tv::Ref<tv::Text> Tasks;     // a lesson's tasks, from the level layout (optional)
    float ShowFor = 5;

    void HideCard();

    // What the card says for a level; kills is 0 off the kill-count path.
    struct Lines {
        std::string title, goal, clock, killPath;
    };
    static Lines linesFor(int level, int target, int seconds, int kills);
};
