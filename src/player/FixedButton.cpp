#include "player/FixedButton.h"

void FixedButton::describe(tv::Schema<FixedButton>& s) {
    s.field("Pressed", &FixedButton::Pressed);
}
