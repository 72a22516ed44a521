#pragma once
// The frame-kit showcase's own wiring: it starts the item hub and the advertisement service as the
// game's start-up would, fills the containers with a sample of the shelter's goods, and switches the
// window's pages with its tab bar.
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"
#include "game/frame/BaseTabsButtonController.h"

namespace game {

class FrameKitShowcaseController : public engine::Component {
public:
    engine::Ref<BaseTabsButtonController> tabs;
    std::vector<engine::Ref<engine::GameObject>> pages;
    engine::Ref<engine::Text> status;  // what the last popup answered

    void Start() override;
    void ShowPage(int index);
    void Report(const std::string& text);

private:
    engine::Routine FillWhenReady();
};

}  // namespace game
