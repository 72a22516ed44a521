#pragma once
// The window of the recovery pack: its items in two columns (the first two rows left, the rest
// right), the money it adds and its countdown; the take button buys it through the store.
#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"
#include "game/shop/PackagePanel.h"

class RecoveryPackage_Panel : public PackagePanel {
public:
    engine::Ref<engine::Transform> itemsContainer1;
    engine::Ref<engine::Transform> itemsContainer2;
    engine::Ref<engine::Text> moneyOfferText;

    void Start() override;
    void Init();
    // Destroys the rows of both columns; the list is left as it is.
    void Clear();
    void OnBuyClick() override;
};
