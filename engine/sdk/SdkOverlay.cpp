#include "engine/sdk/SdkOverlay.h"

#include <algorithm>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/EventSystem.h"

namespace engine::sdk_detail {

float OverlayScale() { return std::max(1.0f, static_cast<float>(Screen::height()) / 960.0f); }

void OverlaySlot::Ensure(int order, std::function<void(Painter&)> draw) {
    if (id_ >= 0 && generation_ == Runtime::Generation()) return;
    id_ = FrameRenderer::AddOverlay(order, std::move(draw));
    generation_ = Runtime::Generation();
}

void OverlaySlot::Remove() {
    if (id_ >= 0 && generation_ == Runtime::Generation()) FrameRenderer::RemoveOverlay(id_);
    id_ = -1;
}

namespace {

struct BlockState {
    std::vector<const void*> blockers;
    Ref<EventSystem> switchedOff;  // the event system we turned off, to turn it on again
    uint64_t generation = 0;
};

// Never destroyed: the stand-ins that block live in statics of their own, which the program's
// end may destroy after this one.
BlockState& B() {
    static auto* b = new BlockState();
    return *b;
}

// Keeps the UI's event system off while anything blocks. It comes back only once the pointer is
// up again: the press that closed an overlay must not reach the button underneath.
void Enforce() {
    auto& b = B();
    if (!b.blockers.empty()) {
        EventSystem* es = EventSystem::current();
        if (es && es->enabled()) {
            es->setEnabled(false);
            b.switchedOff = es;
        }
        return;
    }
    if (!b.switchedOff) return;
    if (Input::GetMouseButton(0) || Input::GetMouseButtonUp(0) || Input::touchCount() > 0) return;
    b.switchedOff->setEnabled(true);
    b.switchedOff = nullptr;
}

void EnsureSystem() {
    auto& b = B();
    if (b.generation == Runtime::Generation()) return;
    b.generation = Runtime::Generation();
    b.blockers.clear();
    b.switchedOff = nullptr;
    // After the overlays have read this frame's input, before the UI's event system runs.
    Runtime::AddSystem(FramePhase::Early, 59, [] { Enforce(); });
}

}  // namespace

void BlockUiInput(const void* owner, bool block) {
    EnsureSystem();
    auto& list = B().blockers;
    const auto it = std::find(list.begin(), list.end(), owner);
    if (block && it == list.end()) list.push_back(owner);
    if (!block && it != list.end()) list.erase(it);
    Enforce();
}

void ReleaseUiInput(const void* owner) { std::erase(B().blockers, owner); }

bool IsUiInputBlocked() { return !B().blockers.empty(); }

}  // namespace engine::sdk_detail
