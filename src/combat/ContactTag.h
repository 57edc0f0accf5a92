// The tag a touching body wears right now. A handler earlier in the same
// step may have retagged it (a scoring bullet becomes "Untagged"), so the
// live tag wins over the one recorded with the event; a body already gone
// keeps the recorded one.
#pragma once

#include <string>

#include "platform/core/Events.h"
#include "platform/core/Object.h"

inline const std::string& tagOf(const tv::Collision& hit) {
    if (const tv::Object* o = hit.other.tryGet()) return o->tag();
    return hit.otherTag;
}

inline const std::string& tagOf(const tv::TriggerHit& hit) {
    if (const tv::Object* o = hit.other.tryGet()) return o->tag();
    return hit.otherTag;
}
