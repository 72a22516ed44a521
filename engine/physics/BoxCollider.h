#pragma once
// A 3D box for ray queries (Physics.h). The box follows its transform's world position,
// rotation and lossy scale; only enabled boxes on active objects are hit.
#include <vector>

#include "engine/core/Math.h"
#include "engine/runtime/Component.h"

namespace engine {

class BoxCollider : public Component {
public:
    ~BoxCollider() override;

    Vector3 center;        // in the object's local space
    Vector3 size{1, 1, 1};
    bool isTrigger = false;

    int layer() const;

    void OnEnable() override;
    void OnDisable() override;

    static const std::vector<BoxCollider*>& Active();
    static void ResetRegistry();

private:
    bool registered_ = false;
};

}  // namespace engine
