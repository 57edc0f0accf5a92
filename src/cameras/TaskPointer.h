// Where to go next, on the HUD: the nearest task (an enemy worth points or
// a target board still standing) gets a marker over it while it is in view
// and an arrow on the edge of the screen pointing its way while it is not,
// with its distance beside either; enemies near the player but out of view
// show as red pips on the edge on their side. Tasks and enemies are the
// active children of `Tasks` groups and are looked up every `Refresh`
// seconds; the player is the level's PlayerTracker. Places on the screen
// are in canvas pixels (1280 x 720, the origin bottom-left), kept inside
// `EdgeMin`..`EdgeMax` so they clear the bars and the controls; the
// distance's centre stays inside `LabelMin`..`LabelMax`, clear of the
// controls on the right, however close to the edge the marker stands.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Ui.h"
#include "player/PlayerTracker.h"

class TaskPointer : public tv::Component {
  public:
    static void describe(tv::Schema<TaskPointer>& s);
    void start() override;
    void update() override;

    std::vector<tv::ObjectRef> Tasks;  // groups whose children are tasks
    tv::ObjectRef Arrow;               // turned to point (its +x toward the task)
    tv::ObjectRef Marker;              // over the task when it is in view
    tv::Ref<tv::Text> Distance;        // "120 M"
    std::vector<tv::ObjectRef> Pips;   // turned like the arrow
    float PipRange = 120;              // enemies this near show a pip when out of view
    float Refresh = 0.25f;
    tv::Vec2 EdgeMin{90, 150};
    tv::Vec2 EdgeMax{1190, 600};
    tv::Vec2 LabelMin{90, 150};
    tv::Vec2 LabelMax{1190, 630};

    // A world point on the canvas: where it shows, and whether it is in view
    // (in front of the camera and inside the edges).
    struct OnScreen {
        tv::Vec2 at{0.0f};
        bool inView = false;
        float angle = 0;  // degrees about the screen's z, 0 = to the right
    };
    OnScreen place(tv::Vec3 world) const;
    const tv::Object* target() const { return target_.tryGet(); }

  private:
    void lookUp(tv::Vec3 player);
    tv::Ref<PlayerTracker> tracker_;
    tv::ObjectRef target_;
    std::vector<tv::ObjectRef> near_;  // enemies for the pips, nearest first
    float nextLookUp_ = 0;
};
