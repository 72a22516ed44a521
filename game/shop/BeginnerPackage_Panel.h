#pragma once
// The window of the beginner pack on offer: its public name, its contents and its countdown; the
// take button buys it through the store.
#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"
#include "game/shop/PackagePanel.h"

class BeginnerPackage_Panel : public PackagePanel {
public:
    engine::Ref<engine::Transform> itemsContainer;
    engine::Ref<engine::Text> packageNameHolder;
    int actualBeginnerPackageIndex = 0;

    void Start() override;
    // Fills the window for the pack at `index` of the beginner sets.
    void Init(int index);
    void Clear();
    void OnBuyClick() override;
};
