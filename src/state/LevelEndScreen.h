// What the completion and failure screens share: the title drops in from
// above the screen and, a quarter of a second later, the buttons rise from
// below, each back to where the scene placed it.
#pragma once

#include <initializer_list>

#include "platform/core/Ref.h"

namespace tv {
class Component;
}

void playEndScreenEntrance(const tv::Component& screen, tv::ObjectRef title,
                           std::initializer_list<tv::ObjectRef> buttons);
