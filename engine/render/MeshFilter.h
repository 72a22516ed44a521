#pragma once
// Holds the mesh that the renderer on the same object draws.
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/runtime/Component.h"

namespace engine {

class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;
};

}  // namespace engine
