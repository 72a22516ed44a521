/*
 * Gives components their link to the owning object, their enabled state and their coroutines.
 * Changes of state go to Runtime and routines go to RoutineScheduler.
 */
#include "engine/runtime/Component.h"

#include "engine/core/Debug.h"
#include "engine/runtime/Runtime.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

// Unlike transform(), this needs an owning object, so it cannot be used in a component's
// constructor.
const std::string& Component::tag() const { return gameObject_->tag(); }

bool Component::CompareTag(const std::string& t) const { return gameObject_->CompareTag(t); }

void Component::setEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    Runtime::OnEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && awoken_ && gameObject_ && gameObject_->activeInHierarchy();
}

// Reached when a subclass has no override, and clears the flag. An override should not call it, as
// that would mark the component as needing no updates.
void Component::Update() { wantsUpdate_ = false; }
void Component::LateUpdate() { wantsLateUpdate_ = false; }

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + (gameObject_ ? gameObject_->name() : std::string()) +
                        "' is inactive!");
        return {};
    }
    return RoutineHandle(RoutineScheduler::Start(std::move(routine), this));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    // The host check keeps a component from stopping another one's routine.
    if (auto s = handle.state(); s && s->host == this) RoutineScheduler::Stop(s);
}

void Component::StopAllCoroutines() {
    if (routineCount_ > 0) RoutineScheduler::StopAll(this);
}

}  // namespace engine
