// The minimap's marks: the player (whichever form is shown), every
// "enemy", the target boards still standing and the rings not yet
// collected, each at its place on the map disc (world x and z times
// `Scale`, the world origin at the disc's centre), kept within `Radius`.
// The marks are children of the disc, so they swing with it. The lists of
// enemies, boards and rings are looked up again every `Refresh` seconds.
#pragma once

#include <vector>

#include "platform/core/Component.h"

class MiniMapBlips : public tv::Component {
  public:
    static void describe(tv::Schema<MiniMapBlips>& s);
    void update() override;

    std::vector<tv::ObjectRef> Forms;  // the player's forms
    tv::ObjectRef You;                 // the player's mark (a child of the disc)
    tv::ObjectRef Boards;              // the group of target boards
    tv::ObjectRef Rings;               // the group of rings
    float Scale = 0.33f;               // canvas pixels per world unit
    float Radius = 70;                 // canvas pixels
    float Refresh = 0.25f;             // seconds between look-ups

    tv::Vec3 toMap(tv::Vec3 world) const;

  private:
    struct Mark {
        tv::ObjectRef of;
        tv::ObjectRef dot;
        int kind;
    };
    void lookUp();
    tv::ObjectRef newDot(int kind);
    std::vector<Mark> marks_;
    std::vector<tv::ObjectRef> spare_[3];  // dots not in use, by kind
    double nextLookUp_ = 0;
};
