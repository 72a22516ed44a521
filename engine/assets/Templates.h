#pragma once
// Object templates: builders registered by name that make a ready object under a parent, as an
// authored template would be copied into a scene.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;

using TemplateBuilder = std::function<GameObject*(Transform* parent)>;

class Templates {
public:
    static void Register(const std::string& name, TemplateBuilder builder);
    static bool Has(const std::string& name);
    // Builds the template; Awake and OnEnable of its components run once it is complete.
    // nullptr (and an error line) for an unknown name.
    static GameObject* Instantiate(const std::string& name, Transform* parent = nullptr,
                                   std::optional<Vector3> position = std::nullopt);
    static void Reset();
};

}  // namespace engine
