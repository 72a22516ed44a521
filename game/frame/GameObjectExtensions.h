#pragma once
// Small helpers on scene objects that the game's code uses everywhere.
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

// The object's component of type T, added when it has none.
template <class T>
T* GetOrAddComponent(engine::GameObject* gameObject) {
    return gameObject->GetOrAddComponent<T>();
}

// Destroys every child of `parent`, last first. The children are hidden at once, so that layouts
// rebuilt in the same frame do not count them while their destruction waits for the frame's end.
inline void DestroyChildren(engine::Transform* parent) {
    if (!parent) return;
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        child->SetActive(false);
        engine::Object::Destroy(child);
    }
}
