/*
 * Keeps builder functions by name and runs them on request to make objects. Registering a name
 * again replaces its builder, while objects already built are left as they are.
 */
#include "engine/assets/Templates.h"

#include <map>

#include "engine/core/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
std::map<std::string, TemplateBuilder>& Builders() {
    static std::map<std::string, TemplateBuilder> builders;
    return builders;
}
}  // namespace

void Templates::Register(const std::string& name, TemplateBuilder builder) { Builders()[name] = std::move(builder); }

bool Templates::Has(const std::string& name) { return Builders().count(name) > 0; }

GameObject* Templates::Instantiate(const std::string& name, Transform* parent, std::optional<Vector3> position) {
    auto it = Builders().find(name);
    if (it == Builders().end()) {
        Debug::LogError("No object template named '" + name + "'");
        return nullptr;
    }
    GameObject* go = nullptr;
    {
        // The position is set inside this scope, so components already see it when their Awake
        // runs.
        Runtime::BuildScope scope;
        // A copy, because a builder may itself register or reset templates, which would otherwise
        // destroy the function while it runs.
        TemplateBuilder builder = it->second;
        go = builder(parent);
        if (go && position) go->transform()->setPosition(*position);
    }
    return go;
}

void Templates::Reset() { Builders().clear(); }

}  // namespace engine
