/*
 * Registers the held flag with the component's schema under its name.
 */
#include "player/FixedButton.h"

#include "platform/Reflection.h"

void FixedButton::describe(tv::Schema<FixedButton>& s) {
    s.field("Pressed", &FixedButton::Pressed);
}
