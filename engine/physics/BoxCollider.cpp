/*
 * Keeps the process-wide list of boxes that the 3D ray queries walk. OnEnable adds a box, and
 * OnDisable or the destructor takes it out; registered_ makes repeated calls harmless. The list
 * holds plain pointers, so a box must leave it before its memory is freed.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

std::vector<BoxCollider*>& Registry() {
    // Never freed: components may unregister while the program's statics are torn down.
    static auto* list = new std::vector<BoxCollider*>();
    // A static initialiser, so the reset hook is added once, on the first call.
    static const bool hooked = [] {
        Runtime::AddResetHook([] { BoxCollider::ResetRegistry(); });
        return true;
    }();
    (void)hooked;
    return *list;
}

}  // namespace

BoxCollider::~BoxCollider() {
    if (registered_) {
        auto& list = Registry();
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

// A box without a game object counts as layer 0.
int BoxCollider::layer() const { return gameObject() ? gameObject()->layer() : 0; }

void BoxCollider::OnEnable() {
    if (registered_) return;
    Registry().push_back(this);
    registered_ = true;
}

void BoxCollider::OnDisable() {
    if (!registered_) return;
    auto& list = Registry();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    registered_ = false;
}

const std::vector<BoxCollider*>& BoxCollider::Active() { return Registry(); }

void BoxCollider::ResetRegistry() { Registry().clear(); }

}  // namespace engine
