// The purchase stand-in: outcomes arrive on a later frame and follow the answer mode, the catalog
// decides what can be bought, one purchase runs at a time, and the window's payment sheet answers
// only to its own buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/persistence/Files.h"
#include "engine/render/Screen.h"
#include "engine/sdk/SdkOverlay.h"
#include "engine/sdk/SimulatedStore.h"
#include "engine/sdk/Store.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::PurchaseResult;
using engine::SimulatedStoreProvider;
using engine::Store;
using engine::StoreAnswer;
using engine::StorePresentation;

// Buys products through Store with a simulated provider and collects each outcome the completion
// event delivers. Install picks how the provider answers and whether it does so by itself or
// through a payment sheet, and must come before the purchase it is meant for. Outcomes arrive only
// while frames run, so a test steps after buying and before it looks at them.
class StoreTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Store::PurchaseCompleted().Add([this](const engine::PurchaseOutcome& o) { outcomes.push_back(o); });
    }
    SimulatedStoreProvider* Install(StoreAnswer answer, StorePresentation presentation) {
        auto provider = std::make_unique<SimulatedStoreProvider>(answer, presentation);
        // Taken before the move, which leaves provider empty. Store owns the object from then on,
        // so the pointer is good only until another provider is installed.
        auto* raw = provider.get();
        Store::SetProvider(std::move(provider));
        return raw;
    }
    // Press and release fall on separate frames, as with a real click.
    void Click(engine::Vector2 at) {
        engine::Input::FeedMousePosition(at);
        engine::Input::FeedMouseButton(0, true);
        Step();
        engine::Input::FeedMouseButton(0, false);
        Step();
    }
    // Kept in order of arrival, not of purchase. Tests that loop clear it each round so that the
    // size and index checks start from zero.
    std::vector<engine::PurchaseOutcome> outcomes;
};

TEST_F(StoreTest, TheCatalogGivesThePricesAndUnknownProductsCannotBeBought) {
    EXPECT_EQ(Store::PriceText("gems_pouch"), "$2.99");
    EXPECT_TRUE(Store::HasProduct("recovery_pack"));
    EXPECT_EQ(Store::PriceText("free_lunch"), "");
    Install(StoreAnswer::Approve, StorePresentation::Automatic);
    Store::Purchase("free_lunch", "Free lunch");
    EXPECT_TRUE(outcomes.empty());  // never during the call
    Step();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].productId, "free_lunch");
    // The provider would approve, yet the result is Unavailable: a product missing from the
    // catalog is turned down whatever the answer mode.
    EXPECT_EQ(outcomes[0].result, PurchaseResult::Unavailable);
}

TEST_F(StoreTest, AnUnreadableCatalogSellsNothingAndSaysWhy) {
    // The assets path outlives the loop below, so it is kept here and put back at the end.
    const std::string assets = engine::Resources::AssetsPath();
    // The first text is cut off and does not parse; the second is valid JSON but an array, not the
    // object a catalog has to be.
    for (const char* text : {"{\"products\": [", "[1, 2]"}) {
        std::filesystem::create_directories(dataDir.File("config"));
        engine::Files::WriteAllText(dataDir.File("config/store_catalog.json"), text);
        engine::Resources::SetAssetsPath(dataDir.path());
        // Drops the catalog already loaded, so the next lookup reads the one just written. The log
        // is cleared after this, so the message must come from that lookup.
        Store::Reset();
        engine::Debug::ClearEntries();
        EXPECT_FALSE(Store::HasProduct("gems_pouch"));
        const auto& entries = engine::Debug::Entries();
        EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const engine::LogEntry& e) {
            return e.text.find("store_catalog.json is damaged") != std::string::npos;
        }));
    }
    engine::Resources::SetAssetsPath(assets);
    Store::Reset();
    EXPECT_TRUE(Store::HasProduct("gems_pouch"));
}

TEST_F(StoreTest, AConfirmedPurchaseFollowsTheAnswerMode) {
    struct Case {
        StoreAnswer answer;
        PurchaseResult result;
    };
    for (const Case c : {Case{StoreAnswer::Approve, PurchaseResult::Purchased},
                         Case{StoreAnswer::Decline, PurchaseResult::Declined},
                         Case{StoreAnswer::Cancel, PurchaseResult::Cancelled}}) {
        outcomes.clear();
        SimulatedStoreProvider* provider = Install(c.answer, StorePresentation::Automatic);
        Store::Purchase("gems_chest", "x800 gems");
        EXPECT_TRUE(Store::IsPurchasing());
        // Two frames are about 0.03 seconds, well inside the half second; the 60 after them take
        // the total past one second.
        Step(2);
        EXPECT_TRUE(outcomes.empty());  // the simulated sheet takes half a second
        Step(60);
        EXPECT_FALSE(provider->IsPurchasing());
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_EQ(outcomes[0].productId, "gems_chest");
        EXPECT_EQ(outcomes[0].result, c.result);
    }
}

TEST_F(StoreTest, ASecondPurchaseWhileOneRunsIsUnavailableAndLeavesTheFirstAlone) {
    Install(StoreAnswer::Approve, StorePresentation::Automatic);
    Store::Purchase("gems_chest", "x800 gems");
    Store::Purchase("gems_vault", "x2000 gems");
    Step(60);
    ASSERT_EQ(outcomes.size(), 2u);
    // The refused purchase was asked for second but reports first, because it does not wait for a
    // sheet while the running one does.
    EXPECT_EQ(outcomes[0].productId, "gems_vault");
    EXPECT_EQ(outcomes[0].result, PurchaseResult::Unavailable);
    EXPECT_EQ(outcomes[1].productId, "gems_chest");
    EXPECT_EQ(outcomes[1].result, PurchaseResult::Purchased);
}

TEST_F(StoreTest, TheWindowSheetWaitsForItsButtonsAndBlocksTheUiMeanwhile) {
    // Fixes the size that the click point below is meant for: x 540 is the middle of the 1080
    // width.
    engine::Screen::SetSize(1080, 1920);
    struct Case {
        bool buy;
        PurchaseResult result;
    };
    for (const Case c : {Case{true, PurchaseResult::Purchased}, Case{false, PurchaseResult::Cancelled}}) {
        outcomes.clear();
        SimulatedStoreProvider* provider = Install(StoreAnswer::Approve, StorePresentation::Sheet);
        Store::Purchase("pack_starter", "Starter Pack");
        // The block is there as soon as Purchase returns, before a frame has run, so no click can
        // reach the game's UI in between.
        EXPECT_TRUE(engine::sdk_detail::IsUiInputBlocked());
        // Ten seconds, twenty times what the automatic sheet takes.
        Step(10 * 60);
        EXPECT_TRUE(provider->IsPurchasing());  // a sheet never answers by itself
        Click({540, 1700});                     // above the sheet: nothing
        EXPECT_TRUE(provider->IsPurchasing());
        // The provider is set to Approve in both rounds, so the Cancelled result shows that the
        // button decides here and not the answer mode.
        Click((c.buy ? provider->BuyButtonRect() : provider->CancelButtonRect()).center());
        EXPECT_FALSE(provider->IsPurchasing());
        Step(2);
        EXPECT_FALSE(engine::sdk_detail::IsUiInputBlocked());
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_EQ(outcomes[0].result, c.result);
    }
}

}  // namespace
