#include "player/FixedButton.h"

#include "platform/content/Reflection.h"

void FixedButton::describe(tv::Schema<FixedButton>& s) {
    s.field("Pressed", &FixedButton::Pressed);
}
