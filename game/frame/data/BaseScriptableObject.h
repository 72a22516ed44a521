#pragma once
// Base of every designer-authored data definition. `Id` is the key the data registry and every saved
// record use; `name` is the asset's own name, which panels show for items and analytics report.
#include <string>

struct BaseScriptableObject {
    std::string Id;
    std::string name;

    BaseScriptableObject() = default;
    BaseScriptableObject(const BaseScriptableObject&) = delete;
    BaseScriptableObject& operator=(const BaseScriptableObject&) = delete;
    virtual ~BaseScriptableObject() = default;
};
