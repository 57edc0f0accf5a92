// Shows and hides content objects from a button: `Toggle` flips the active
// flag of each object in `objects`, `ShowAll` and `HideAll` set it. Used
// where a screen offers a choice between views (a camera-view button) and
// no game component owns the switch.
#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace tv {

class ObjectSwitch : public Component {
  public:
    static void describe(Schema<ObjectSwitch>& s);
    void Toggle();
    void ShowAll();
    void HideAll();

    std::vector<ObjectRef> objects;
};

}  // namespace tv
