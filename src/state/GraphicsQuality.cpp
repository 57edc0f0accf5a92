/*
 * Passes the stored quality choice to the screen on awake and lets a button step through the four
 * settings. Cycle writes store and screen together, and update rebuilds the label from the
 * screen's values.
 */
#include "state/GraphicsQuality.h"

#include "platform/content/Schema.h"
#include "platform/store/Store.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Ui.h"
#include "state/Keys.h"

namespace {

// Indexed by the stored value, so the order must match it.
const char* const kNames[] = {"AUTO", "LOW", "MEDIUM", "HIGH"};

}  // namespace

void GraphicsQuality::describe(tv::Schema<GraphicsQuality>& s) {
    s.field("label", &GraphicsQuality::label).op("Cycle", &GraphicsQuality::Cycle);
}

int GraphicsQuality::chosen() const {
    int q = store().getInt(keys::GraphicsQuality);
    return q >= 0 && q <= 3 ? q : 0;
}

std::string GraphicsQuality::labelFor(int chosen, int drawn) {
    if (chosen < 0 || chosen > 3) chosen = 0;
    std::string text = std::string("GRAPHICS: ") + kNames[chosen];
    if (chosen == 0 && drawn >= 1 && drawn <= 3) text += std::string(" (") + kNames[drawn] + ")";
    return text;
}

void GraphicsQuality::awake() {
    screen().requestedQuality = chosen();
}

void GraphicsQuality::update() {
    if (!label.isSet()) return;
    auto& t = label->require<tv::Text>();
    std::string text = labelFor(screen().requestedQuality, screen().quality);
    if (t.text != text) t.text = text;
}

void GraphicsQuality::Cycle() {
    // High (3) wraps to automatic (0); an out-of-range stored value counts as 0, so its next step
    // is 1.
    const int next = (chosen() + 1) % 4;
    store().setInt(keys::GraphicsQuality, next);
    screen().requestedQuality = next;
}
