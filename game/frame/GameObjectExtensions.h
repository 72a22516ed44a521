#pragma once
// Small helpers on scene objects that the game's code uses everywhere.
#include "engine/runtime/GameObject.h"

// The object's component of type T, added when it has none.
template <class T>
T* GetOrAddComponent(engine::GameObject* gameObject) {
    return gameObject->GetOrAddComponent<T>();
}
