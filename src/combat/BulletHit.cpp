/*
 * Handles a target's death by bullet and the level's kill bookkeeping. onCollisionEnter() makes
 * sure the stored countdown exists, filters for the first bullet, then advances the on-screen
 * counter, starts the removal routine and either lowers the countdown or schedules the level's
 * completion. The screen text and the stored key are separate tallies: one climbs toward the level
 * number while the other falls to 1.
 */
#include "combat/BulletHit.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "combat/ContactTag.h"
#include "combat/HitEffect.h"
#include "combat/KillCountFinish.h"
#include "combat/LevelEnds.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "state/Keys.h"

namespace {

// The counter's text as a decimal integer, surrounding blanks allowed; any
// other text ends the kill there.
int parseCounter(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    // from_chars() accepts a minus sign but no plus, so a plus is skipped by hand, and only before
    // a digit: "+5" reads as 5, while "+-5" is refused.
    if (begin + 1 < end && text[begin] == '+' &&
        std::isdigit(static_cast<unsigned char>(text[begin + 1])))
        ++begin;
    int value = 0;
    auto [last, error] = std::from_chars(text.data() + begin, text.data() + end, value);
    // The whole text must be used up, so "12a" throws, as do blank text and a number too large for
    // int.
    if (begin == end || error != std::errc() || last != text.data() + end)
        throw std::runtime_error("\"DoneTarget\" does not show a number: '" + text + "'");
    return value;
}

}  // namespace

void BulletHit::describe(tv::Schema<BulletHit>& s) {
    s.field("HitCount", &BulletHit::HitCount)
        .field("BlastVehicle", &BulletHit::BlastVehicle)
        .op("LevelComplete", &BulletHit::LevelComplete);
}

void BulletHit::start() {
    HitCount = 0;
}

void BulletHit::onCollisionEnter(const tv::Collision& hit) {
    tv::Store& saved = store();
    // Seeds the countdown with the level number when the key is absent. This comes before the tag
    // test, so contact with anything can do it.
    if (!saved.has(keys::PlayerHealth)) {
        log().write("plyer health=" + std::to_string(saved.getInt(keys::PlayerHealth)));
        saved.setInt(keys::PlayerHealth, saved.getInt(keys::CurrentLevel));
    }
    if (tagOf(hit) != "bullet") return;
    if (HitCount++ != 0) return;  // dying already: only the first bullet counts

    advanceKillCounter();
    startRoutine(DestroyVehicle(object().ref(), kEffectDelay));

    // Starting from 3, the first two kills store 2 and 1, and the third finds 1 and finishes. The
    // key is left at 1 then.
    int left = saved.getInt(keys::PlayerHealth);
    log().write("health=" + std::to_string(left));
    if (left == 1)
        scheduleLevelComplete();
    else
        saved.setInt(keys::PlayerHealth, left - 1);

    hit.other->setTag("Untagged");  // the same bullet cannot score again
    HitEffect::showAt(*this, object().position());
}

// "DoneTarget" climbs by one per kill and stops at the level number.
void BulletHit::advanceKillCounter() {
    tv::Text& counter = find("DoneTarget")->require<tv::Text>();
    int done = parseCounter(counter.text);
    // At level 3 the text goes 0, 1, 2, 3 and then stays. The sum is done in 64 bits so that the
    // largest int cannot overflow.
    if (done != store().getInt(keys::CurrentLevel))
        counter.text = std::to_string(static_cast<std::int64_t>(done) + 1);
}

void BulletHit::scheduleLevelComplete() {
    // The target is removed after 0.2 s, well before this 1 s delay ends, so the wait is handed to
    // KillCountFinish rather than invoked on this component.
    KillCountFinish::schedule(*this, kCompletionDelay);
}

tv::Routine BulletHit::DestroyVehicle(tv::ObjectRef Vehicle, float delayTime) {
    destroy(Vehicle, kRemovalDelay);
    tv::ObjectRef blast = instantiate(BlastVehicle, Vehicle->position(), Vehicle->rotation());
    destroy(blast, kBlastLifetime);
    // The caller's 0.1 s is shorter than the 0.2 s removal delay, so this component still exists
    // when the effect is hidden. A longer delayTime would break that when Vehicle is this object.
    co_await tv::wait(delayTime);
    HitEffect::hide(*this);
}

void BulletHit::LevelComplete() {
    completeLevelThroughLoading(*this);
}
