#include "game/effects/ShaderSpecularEditor.h"

#include "engine/runtime/Transform.h"

void ShaderSpecularEditor::Update() {
    if (!material) {
        isInit = false;
        return;
    }
    if (!isInit) {
        overlap = material->GetFloat("_FakeShnOverlap") > 0.5f;
        intensinity = material->GetFloat("_FakeShnIntense");
        range = material->GetFloat("_FakeShnRange");
        smoothness = material->GetFloat("_FakeShnSmooth");
        isInit = true;
    }
    const engine::Vector3 p = transform()->position();
    material->SetVector("_FSpecularPos", {p.x, p.y, p.z, 1});
    material->SetFloat("_FakeShnOverlap", overlap ? 1.0f : 0.0f);
    material->SetFloat("_FakeShnIntense", intensinity);
    material->SetFloat("_FakeShnRange", range);
    material->SetFloat("_FakeShnSmooth", smoothness);
}
