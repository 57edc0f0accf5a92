/*
 * Turns four stored settings into screen, vibration and view state, and into label text. The
 * helpers at the top make any stored value usable, and both apply and show read through them, so
 * labels and effects agree. Each button handler stores its new value first, then calls apply and
 * show, which read it back from the store.
 */
#include "state/DeviceSettings.h"

#include <algorithm>
#include <iterator>

#include "platform/content/Schema.h"
#include "platform/store/Store.h"
#include "platform/ui/Haptics.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Ui.h"
#include "state/Keys.h"

float DeviceSettings::LookScale = 1;

namespace {

constexpr int kSizes = static_cast<int>(std::size(DeviceSettings::kControlScales));

// Used as an index into kControlScales and the size names, so it must stay in range: a stored 7
// becomes 2.
int sizeStep(tv::Store& st) {
    return std::clamp(st.getInt(keys::ControlSize), 0, kSizes - 1);
}

// The stored percentage, as the nearest of the steps; 100 when absent.
int lookPercent(tv::Store& st) {
    if (!st.has(keys::LookSensitivity)) return 100;
    int want = st.getInt(keys::LookSensitivity), best = 100;
    // Only a strictly nearer step replaces the current one, and the search begins at 100, so a
    // stored 125, equally far from 100 and 150, stays 100.
    for (int step : DeviceSettings::kLookSteps)
        if (std::abs(step - want) < std::abs(best - want)) best = step;
    return best;
}

bool vibrationOn(tv::Store& st) {
    // A missing key means on, so a player who never touched the setting gets vibration.
    return !st.has(keys::Vibration) || st.getInt(keys::Vibration) != 0;
}

void setLabel(tv::ObjectRef& label, const std::string& text) {
    if (!label.isSet()) return;
    label->get<tv::Text>()->text = text;
}

}  // namespace

void DeviceSettings::describe(tv::Schema<DeviceSettings>& s) {
    s.field("controlSizeText", &DeviceSettings::controlSizeText)
        .field("handText", &DeviceSettings::handText)
        .field("lookText", &DeviceSettings::lookText)
        .field("vibrationText", &DeviceSettings::vibrationText)
        .op("CycleControlSize", &DeviceSettings::CycleControlSize)
        .op("ToggleLeftHanded", &DeviceSettings::ToggleLeftHanded)
        .op("CycleLookSensitivity", &DeviceSettings::CycleLookSensitivity)
        .op("ToggleVibration", &DeviceSettings::ToggleVibration)
        .classWide(&DeviceSettings::LookScale, 1.0f);
}

void DeviceSettings::apply(tv::Component& by) {
    tv::Store& st = by.store();
    tv::Screen& screen = by.screen();
    screen.controlScale = kControlScales[sizeStep(st)];
    screen.mirrored = st.getInt(keys::LeftHanded) == 1;
    by.haptics().enabled = vibrationOn(st);
    LookScale = float(lookPercent(st)) / 100.0f;
}

void DeviceSettings::awake() {
    apply(*this);
    show();
}

void DeviceSettings::show() {
    // Needs one name for each entry of kControlScales, since sizeStep indexes both.
    static const char* kSizeNames[] = {"NORMAL", "LARGE", "LARGEST"};
    tv::Store& st = store();
    setLabel(controlSizeText, std::string("CONTROLS: ") + kSizeNames[sizeStep(st)]);
    setLabel(handText, st.getInt(keys::LeftHanded) == 1 ? "LEFT-HANDED" : "RIGHT-HANDED");
    setLabel(lookText, "LOOK SPEED: " + std::to_string(lookPercent(st)) + "%");
    setLabel(vibrationText, vibrationOn(st) ? "VIBRATION: ON" : "VIBRATION: OFF");
}

void DeviceSettings::CycleControlSize() {
    // Wraps after the last size: 0, 1, 2, then 0 again.
    store().setInt(keys::ControlSize, (sizeStep(store()) + 1) % kSizes);
    apply(*this);
    show();
}

void DeviceSettings::ToggleLeftHanded() {
    // Any stored value other than 1 counts as right-handed, here and in apply and show.
    store().setInt(keys::LeftHanded, store().getInt(keys::LeftHanded) == 1 ? 0 : 1);
    apply(*this);
    show();
}

void DeviceSettings::CycleLookSensitivity() {
    const int now = lookPercent(store());
    // lookPercent returns one of the steps, so the search finds it and reading the one after is
    // valid; 200 wraps round to 50.
    const int* at = std::find(std::begin(kLookSteps), std::end(kLookSteps), now);
    const int next = (at + 1 == std::end(kLookSteps)) ? kLookSteps[0] : *(at + 1);
    store().setInt(keys::LookSensitivity, next);
    apply(*this);
    show();
}

void DeviceSettings::ToggleVibration() {
    store().setInt(keys::Vibration, vibrationOn(store()) ? 0 : 1);
    apply(*this);
    show();
    // Relies on apply having just updated the enabled flag, so switching vibration off gives no
    // pulse.
    if (haptics().enabled) haptics().pulse(0.05f);  // so the player feels it is on
}
