#include "game/scenes/items/EquipmentScreen.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/scenes/UiParts.h"
#include "game/scenes/items/ItemContainers.h"

namespace game {

void BuildEquipmentScreen() {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("EquipmentScreen");
    engine::Canvas* canvas = ui::ScreenCanvas(root, 50);
    root->AddComponent<engine::GraphicRaycaster>();
    ui::DimBackground(root->transform());
    engine::RectTransform* window = ui::Window("Window", root->transform(), {0.5f, 0.5f}, {1000, 1500}, {0, -40});
    ui::TitleRibbon(window, "EQUIPMENT");
    BuildItemContainers(ui::Fill("Containers", window, 40, 60, 40, 130));
    canvas->setEnabled(false);
}

}  // namespace game
