#pragma once
// What a mesh renderer paints with: a tint colour and named values that effects drive (a fake
// specular highlight reads its position and strength from here). Shared between renderers.
#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class MeshMaterial {
public:
    Color color = Color::white();

    bool HasProperty(const std::string& name) const { return floats_.count(name) || vectors_.count(name); }
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    // 0 for a name never set.
    float GetFloat(const std::string& name) const {
        const auto it = floats_.find(name);
        return it == floats_.end() ? 0.0f : it->second;
    }
    void SetVector(const std::string& name, std::array<float, 4> value) { vectors_[name] = value; }
    std::array<float, 4> GetVector(const std::string& name) const {
        const auto it = vectors_.find(name);
        return it == vectors_.end() ? std::array<float, 4>{0, 0, 0, 0} : it->second;
    }

private:
    std::map<std::string, float> floats_;
    std::map<std::string, std::array<float, 4>> vectors_;
};

using MeshMaterialPtr = std::shared_ptr<MeshMaterial>;

}  // namespace engine
