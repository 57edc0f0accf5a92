/*
 * Registers the held flag, which the pointer handlers set.
 */
#include "player/FixedButton.h"

#include "platform/content/Schema.h"

void FixedButton::describe(tv::Schema<FixedButton>& s) {
    s.field("Pressed", &FixedButton::Pressed);
}
