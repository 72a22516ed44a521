#pragma once
// Accessor of the one global settings definition, the built-in resource "GameSettings".
#include "engine/assets/Resources.h"
#include "game/frame/data/BaseScriptableObject.h"

template <class T>
struct SingletonScriptableObject : BaseScriptableObject {
    // The settings asset, or nullptr when the resource is missing or of another class. The engine's
    // resource table keeps the loaded asset for the run, so nothing is cached here that could outlive
    // a runtime reset.
    static T* Instance() { return engine::Resources::Load<T>("GameSettings"); }
};
