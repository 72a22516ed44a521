#pragma once
// The in-app purchase SDK stand-in: the game asks for a product and hears, on a later frame,
// whether it was bought. Nothing is charged anywhere; the provider stands in for the platform's
// payment sheet. Game code talks to the static Store front; behind it sits one provider.
//
// The products and their shown prices come from the store's catalog, `config/store_catalog.json`
// under the assets ({"products": [{"id": "gems_pouch", "price": "$2.99"}, ...]}), as a real store
// hands out its product metadata; a product missing from it cannot be bought.
//
// The provider is chosen on first use: in the window a payment sheet that the player confirms or
// cancels; in headless runs and tests one that answers on its own after a short time. Both answer
// a confirmed purchase by engine::LaunchOptions::Current().store ("approve" | "decline" |
// "cancel"). Tests may install their own provider with SetProvider.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

enum class PurchaseResult { Purchased, Declined, Cancelled, Unavailable };

struct PurchaseOutcome {
    std::string productId;
    PurchaseResult result = PurchaseResult::Cancelled;
};

// How the stand-in answers a purchase the player confirms.
enum class StoreAnswer { Approve, Decline, Cancel };
// "approve", "decline", "cancel"; nullopt for anything else.
std::optional<StoreAnswer> ParseStoreAnswer(std::string_view text);

class StoreProvider {
public:
    virtual ~StoreProvider() = default;
    // Starts a purchase; its outcome is posted with Store::Complete. A provider buys one product
    // at a time and answers a second request at once with Unavailable.
    virtual void Purchase(const std::string& productId, const std::string& title, const std::string& priceText) = 0;
    virtual bool IsPurchasing() const = 0;
    // Once per frame on the main loop, before queued outcomes are delivered.
    virtual void Tick(double unscaledSeconds) { (void)unscaledSeconds; }
};

class Store {
public:
    static constexpr const char* CatalogPath = "config/store_catalog.json";

    // The shown price of a catalog product ("$2.99"); empty for a product the catalog lacks.
    static std::string PriceText(const std::string& productId);
    static bool HasProduct(const std::string& productId);
    // Asks the provider to sell the product; an unknown product, or a purchase while another one
    // runs, is answered with Unavailable on a later frame.
    static void Purchase(const std::string& productId, const std::string& title);
    static bool IsPurchasing();

    // Raised on the main loop, early in a frame after the purchase ended.
    static Event<const PurchaseOutcome&>& PurchaseCompleted();

    static StoreProvider& Provider();
    static void SetProvider(std::unique_ptr<StoreProvider> provider);
    // For providers: delivers the outcome in the next Early phase.
    static void Complete(const PurchaseOutcome& outcome);

    // Drops the provider, the catalog, queued outcomes and every handler. Registered as a reset hook.
    static void Reset();
};

}  // namespace engine
