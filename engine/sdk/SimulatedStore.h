#pragma once
// The purchase provider of this build. Asked to sell a product, it either answers by itself after
// a short simulated time (headless runs and tests) or puts up a payment sheet over the game (the
// window): the product's title and price, a Buy button and a Cancel button. A confirmed purchase
// is answered by the answer mode (approve: bought; decline: the payment was declined; cancel: the
// player backed out); Cancel always cancels. While the sheet is up the UI gets no pointer input.
#include <string>

#include "engine/core/Math.h"
#include "engine/sdk/SdkOverlay.h"
#include "engine/sdk/Store.h"

namespace engine {

class Painter;

enum class StorePresentation { Automatic, Sheet };

class SimulatedStoreProvider : public StoreProvider {
public:
    static constexpr double AutomaticSeconds = 0.5;  // simulated time at the payment sheet, headless

    SimulatedStoreProvider(StoreAnswer answer, StorePresentation presentation);
    ~SimulatedStoreProvider() override;

    void Purchase(const std::string& productId, const std::string& title, const std::string& priceText) override;
    bool IsPurchasing() const override { return purchasing_; }
    void Tick(double unscaledSeconds) override;

    StoreAnswer answer() const { return answer_; }
    void SetAnswer(StoreAnswer answer) { answer_ = answer; }
    const std::string& PurchasingProduct() const { return productId_; }
    // The sheet's buttons, in screen pixels from the bottom-left.
    Rect BuyButtonRect() const;
    Rect CancelButtonRect() const;
    void Draw(Painter& painter) const;

private:
    Rect SheetRect() const;
    void Finish(bool confirmed);

    StoreAnswer answer_;
    StorePresentation presentation_;
    bool purchasing_ = false;
    std::string productId_;
    std::string title_;
    std::string priceText_;
    double elapsed_ = 0;
    sdk_detail::OverlaySlot overlay_;
};

}  // namespace engine
