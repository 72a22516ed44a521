/*
 * Connects game code to one purchase provider. Purchase checks the catalog and passes the request
 * on; the provider answers through Complete, which only queues, and Deliver raises the event from
 * the Early phase. Entry points that need the provider or the queue call EnsureSystem first, so
 * delivery is in place before an outcome waits. Provider and prices are created on first use and
 * dropped by Reset.
 */
#include "engine/sdk/Store.h"

#include <SDL.h>

#include <map>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/frontend/LaunchOptions.h"
#include "engine/json/Json.h"
#include "engine/persistence/Files.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/sdk/SimulatedStore.h"

namespace engine {

namespace {

struct CatalogRow {
    std::string id;
    std::string price;
};
HOLDOUT_JSON(CatalogRow, id, price)

struct Catalog {
    std::vector<CatalogRow> products;
};
HOLDOUT_JSON(Catalog, products)

struct StoreState {
    std::unique_ptr<StoreProvider> provider;
    std::vector<PurchaseOutcome> queue;
    // Unset means not read yet; an empty map means it was read and nothing can be sold.
    std::optional<std::map<std::string, std::string>> prices;  // read on first use
    Event<const PurchaseOutcome&> completed;
    uint64_t generation = 0;
    bool hookAdded = false;
};

StoreState& S() {
    static StoreState s;
    return s;
}

void Deliver() {
    auto& s = S();
    // The provider ticks before the queue is taken, so a purchase that ends in this tick is
    // announced in the same call.
    if (s.provider) s.provider->Tick(Time::unscaledDeltaTime());
    std::vector<PurchaseOutcome> batch;
    // A handler may buy again at once: an outcome it causes lands in the emptied queue and waits
    // for the next call.
    batch.swap(s.queue);
    for (const PurchaseOutcome& outcome : batch) s.completed.Invoke(outcome);
}

void EnsureSystem() {
    auto& s = S();
    if (!s.hookAdded) {
        s.hookAdded = true;
        Runtime::AddResetHook([] { Store::Reset(); });
    }
    if (s.generation == Runtime::Generation()) return;
    s.generation = Runtime::Generation();
    // Beside the advertisements: after input (the sheet reads clicks), before the UI.
    Runtime::AddSystem(FramePhase::Early, 51, [] { Deliver(); });
}

// A catalog that cannot be read sells nothing; the game goes on without its store.
const std::map<std::string, std::string>& Prices() {
    auto& s = S();
    if (s.prices) return *s.prices;
    // Filled before reading, so a failed read is remembered too: the error is logged once and the
    // file is not tried again until Reset.
    s.prices.emplace();
    const std::string path = Resources::PathOf(Store::CatalogPath);
    std::string text;
    Catalog catalog;
    std::string error;
    if (!Files::TryReadAllText(path, text)) {
        Debug::LogError("The store catalog " + path + " cannot be read; nothing can be bought");
    } else if (!TryFromJson(text, catalog, &error)) {
        Debug::LogError("The store catalog " + path + " is damaged (" + error + "); nothing can be bought");
    } else {
        // Rows without an id or a price are skipped, and for a repeated id the last row wins.
        for (const CatalogRow& row : catalog.products)
            if (!row.id.empty() && !row.price.empty()) s.prices->insert_or_assign(row.id, row.price);
    }
    return *s.prices;
}

std::unique_ptr<StoreProvider> MakeDefaultProvider() {
    const std::string& mode = LaunchOptions::Current().store;
    auto answer = ParseStoreAnswer(mode);
    if (!answer) {
        Debug::LogWarning("Unknown store answer \"" + mode + "\"; using \"approve\"");
        answer = StoreAnswer::Approve;
    }
    // The sheet needs a screen and clicks; without SDL video it could never be answered, so the
    // purchase then ends by time.
    const bool window = !Application::isHeadless() && SDL_WasInit(SDL_INIT_VIDEO) != 0;
    return std::make_unique<SimulatedStoreProvider>(*answer,
                                                    window ? StorePresentation::Sheet : StorePresentation::Automatic);
}

}  // namespace

std::optional<StoreAnswer> ParseStoreAnswer(std::string_view text) {
    if (text == "approve") return StoreAnswer::Approve;
    if (text == "decline") return StoreAnswer::Decline;
    if (text == "cancel") return StoreAnswer::Cancel;
    return std::nullopt;
}

std::string Store::PriceText(const std::string& productId) {
    const auto& prices = Prices();
    const auto it = prices.find(productId);
    return it == prices.end() ? std::string() : it->second;
}

bool Store::HasProduct(const std::string& productId) { return Prices().count(productId) > 0; }

void Store::Purchase(const std::string& productId, const std::string& title) {
    // Taken first, so the provider exists and the delivery system is registered even when the
    // product is refused.
    StoreProvider& provider = Provider();
    if (!HasProduct(productId)) {
        Debug::LogWarning("Store: no product \"" + productId + "\" in the catalog");
        Complete({productId, PurchaseResult::Unavailable});
        return;
    }
    if (provider.IsPurchasing()) {
        Complete({productId, PurchaseResult::Unavailable});
        return;
    }
    provider.Purchase(productId, title, PriceText(productId));
}

// Asks without creating a provider; none yet means no purchase is running.
bool Store::IsPurchasing() { return S().provider && S().provider->IsPurchasing(); }

Event<const PurchaseOutcome&>& Store::PurchaseCompleted() { return S().completed; }

StoreProvider& Store::Provider() {
    EnsureSystem();
    auto& s = S();
    if (!s.provider) s.provider = MakeDefaultProvider();
    return *s.provider;
}

void Store::SetProvider(std::unique_ptr<StoreProvider> provider) {
    EnsureSystem();
    // The old provider is destroyed here, and a SimulatedStoreProvider posts no outcome for a
    // purchase it still had open. Passing null makes the next Provider call build the default one.
    S().provider = std::move(provider);
}

void Store::Complete(const PurchaseOutcome& outcome) {
    EnsureSystem();
    S().queue.push_back(outcome);
}

void Store::Reset() {
    // hookAdded and generation are kept, so the hook is not added twice and the system is added
    // again only for a new generation.
    auto& s = S();
    s.provider.reset();
    s.queue.clear();
    s.prices.reset();
    s.completed.Clear();
}

}  // namespace engine
