#pragma once
// Shared by the SDK stand-ins that draw over the game (advertisement, notification banner, debug
// panel): an overlay registration that survives runtime resets safely, and the UI input block.
#include <cstdint>
#include <functional>

namespace engine {

class Painter;

namespace sdk_detail {

// One overlay of a module. Ids are only valid within the runtime generation that handed them
// out, so a stale id is never used to remove someone else's overlay after a reset.
class OverlaySlot {
public:
    void Ensure(int order, std::function<void(Painter&)> draw);
    void Remove();

private:
    int id_ = -1;
    uint64_t generation_ = 0;
};

// While any owner blocks, the UI event system gets no pointer input.
void BlockUiInput(const void* owner, bool block);
// For destructors: the owner blocks no more, and the next frame gives the UI its input back.
// Safe at the program's end, when the input and UI modules may be gone already.
void ReleaseUiInput(const void* owner);
bool IsUiInputBlocked();

// The overlays' sizes are set for a screen 960 pixels tall; taller screens (the reference
// layout's 1920 rows, a dense display) scale them up by this, so they read the same everywhere.
float OverlayScale();

// Draw orders of the overlays: the debug panel over the device's message box over the payment
// sheet over the advertisement over the banner.
constexpr int BannerOverlayOrder = 900;
constexpr int AdOverlayOrder = 1000;
constexpr int PurchaseSheetOverlayOrder = 1010;
constexpr int DialogOverlayOrder = 1050;
constexpr int DebugPanelOverlayOrder = 1100;

}  // namespace sdk_detail
}  // namespace engine
