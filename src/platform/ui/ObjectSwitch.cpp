/*
 * Applies one change of the active flag to every listed object, through three operations that
 * describe() registers by name.
 */
#include "platform/ui/ObjectSwitch.h"

#include "platform/content/Schema.h"
#include "platform/core/Object.h"

namespace tv {

void ObjectSwitch::describe(Schema<ObjectSwitch>& s) {
    s.field("objects", &ObjectSwitch::objects)
        .op("Toggle", &ObjectSwitch::Toggle)
        .op("ShowAll", &ObjectSwitch::ShowAll)
        .op("HideAll", &ObjectSwitch::HideAll);
}

// Flips each object's own flag separately, so a list with one shown and one hidden object swaps
// them.
void ObjectSwitch::Toggle() {
    for (ObjectRef& o : objects) o->setActive(!o->activeSelf());
}

void ObjectSwitch::ShowAll() {
    for (ObjectRef& o : objects) o->setActive(true);
}

void ObjectSwitch::HideAll() {
    for (ObjectRef& o : objects) o->setActive(false);
}

}  // namespace tv
