/*
 * Carries what a component asks for to the engine that owns its object, reached through object_,
 * and looks up its operations by name through type_. Engine::addComponent sets both pointers just
 * after construction, so a constructor can use none of this. Most methods forward a single call;
 * setEnabled and the invoke family add rules of their own. Changing the enabled flag may run hooks
 * at once, while an invoked operation waits in the scheduler until a later frame step picks it up.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/EngineInternals.h"
#include "platform/scene/Scene3d.h"
#include "platform/sound/Audio.h"
#include "platform/ui/Input.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Tween.h"

namespace tv {

const std::string& Component::className() const {
    return type_->name;
}

// Setting the value it already has runs no hook. On an object that is inactive or not yet in the
// scene only the flag changes; awakeComponent reads it when the object becomes active.
void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!object_->activeInHierarchy() || !object_->inScene_) return;
    if (enabled) {
        // This also runs awake if it has not run yet, and queues start if that is still to come.
        EngineInternals::awakeComponent(engine(), *this);
    } else if (awoken_) {
        EngineInternals::guarded(engine(), this, "onDisable", [&] { onDisable(); });
    }
}

Log& Component::log() const {
    return engine().log();
}
Store& Component::store() const {
    return engine().store();
}
Input& Component::input() const {
    return engine().input();
}
Tweens& Component::tweens() const {
    return engine().tweens();
}
Audio& Component::audio() const {
    return engine().audio();
}
float Component::time() const {
    return static_cast<float>(engine().time());
}
float Component::deltaTime() const {
    return engine().deltaTime();
}
float Component::timeScale() const {
    return engine().timeScale();
}
void Component::setTimeScale(float scale) const {
    engine().setTimeScale(scale);
}
long Component::frameCount() const {
    return engine().frameCount();
}
Screen& Component::screen() const {
    return engine().screen();
}
Physics& Component::physics() const {
    return engine().physics();
}
Ui& Component::ui() const {
    return engine().ui();
}
UrlOpener& Component::urlOpener() const {
    return engine().urlOpener();
}
Camera* Component::mainCamera() const {
    return Camera::main(engine());
}
// Without a reporter installed the answer is the empty string, which callers read as a report that
// could not be made.
std::string Component::reportProblem() const {
    return engine().problemReporter ? engine().problemReporter() : std::string();
}
void Component::quit() const {
    engine().quit();
}

// The name is looked up now, so a misspelt operation throws in the caller rather than failing when
// the delay ends.
void Component::invoke(std::string_view op, float delay) {
    const OpInfo* info = type_->findOp(op);
    if (!info) {
        throw std::runtime_error("invoke: " + className() + " has no operation '" +
                                 std::string(op) + "'");
    }
    // A negative delay counts as 0. The object's handle goes along so that the frame can drop the
    // call if the object has gone by then.
    EngineInternals::scheduler(engine()).add(engine().time() + (delay > 0 ? delay : 0),
                                             object_->handle(), this, info);
}

// A name the class does not have is ignored here, whereas invoke throws on it.
void Component::cancelInvoke(std::string_view op) {
    if (const OpInfo* info = type_->findOp(op))
        EngineInternals::scheduler(engine()).cancel(this, info);
}

void Component::cancelInvokes() {
    EngineInternals::scheduler(engine()).cancel(this, nullptr);
}

bool Component::isInvoking(std::string_view op) const {
    const OpInfo* info = type_->findOp(op);
    return info && EngineInternals::scheduler(engine()).pending(this, info);
}

void Component::startRoutine(Routine routine) {
    EngineInternals::startRoutine(engine(), *this, std::move(routine));
}
void Component::stopRoutines() {
    EngineInternals::stopRoutines(engine(), *this);
}

ObjectRef Component::find(std::string_view name) const {
    return engine().find(name);
}
ObjectRef Component::findWithTag(std::string_view tag) const {
    return engine().findWithTag(tag);
}
std::vector<Object*> Component::findAllWithTag(std::string_view tag) const {
    return engine().findAllWithTag(tag);
}

ObjectRef Component::instantiate(const TemplateRef& templ, Vec3 position, Quat rotation) const {
    return engine().instantiate(templ, position, rotation);
}

Object& Component::createObject(std::string name, Object* parent) const {
    return engine().createObject(std::move(name), parent);
}

Component* Component::findComponentMatching(bool (*match)(Component&)) const {
    return engine().findComponentOfKind(match);
}

void Component::destroy(ObjectRef object, float delay) const {
    engine().destroy(object, delay);
}
void Component::loadScene(std::string_view name) const {
    engine().loadScene(name);
}
std::string Component::activeSceneName() const {
    return engine().activeSceneName();
}

}  // namespace tv
