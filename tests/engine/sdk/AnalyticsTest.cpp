// Analytics, attribution and social stand-ins: each event is one valid JSON line in
// analytics.jsonl, kept in memory as well, and no key is ever written.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/persistence/Files.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/Social.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Analytics;
using engine::Json;

std::vector<Json> FileLines() {
    std::vector<Json> lines;
    std::ifstream in(Analytics::FilePath());
    std::string line;
    while (std::getline(in, line)) lines.push_back(Json::parse(line));  // throws on anything but one JSON value
    return lines;
}

class AnalyticsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Analytics::SetConsent(true);
    }
};

TEST_F(AnalyticsTest, DesignEventsAreJsonLinesWithIdentifierValueAndFields) {
    Analytics::NewDesignEvent("tutorial:progress:1.1-shelterCreatorArrow");
    Analytics::NewDesignEvent("player:deaths", 1.0f);
    Analytics::NewDesignEvent("player:craft:bandage", 0.8f);
    Analytics::NewDesignEvent("TD-level-win", engine::AnalyticsFields{{"level", 3}, {"defenseCoins", 120}, {"highestTurretLevel", 0}});
    Analytics::NewDesignEvent("TD-level-lose", engine::AnalyticsFields{{"level", 4}});

    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["kind"], "design");
    EXPECT_EQ(lines[0]["id"], "tutorial:progress:1.1-shelterCreatorArrow");
    EXPECT_FALSE(lines[0].contains("value"));
    EXPECT_EQ(lines[1]["id"], "player:deaths");
    EXPECT_EQ(lines[1]["value"], 1);
    EXPECT_EQ(lines[2]["value"].dump(), "0.8");  // the float as given, not its double expansion
    EXPECT_EQ(lines[3]["fields"].dump(), R"({"level":3,"defenseCoins":120,"highestTurretLevel":0})");
    // Fields are never merged into a later event.
    EXPECT_EQ(lines[4]["fields"].dump(), R"({"level":4})");
    EXPECT_EQ(lines[1]["time"], "2026-12-26T09:00:00.0000000Z");

    const auto deaths = Analytics::DesignEvents("player:deaths");
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0].value, 1.0);
    EXPECT_EQ(Analytics::Events().size(), 5u);
    EXPECT_EQ(Analytics::Events()[3].fields.size(), 3u);
}

TEST_F(AnalyticsTest, LinesAppendAcrossRestarts) {
    Analytics::NewDesignEvent("game:expeditions", 1.0f);
    Analytics::Reset();  // a new run: memory is empty, the file keeps what was sent
    EXPECT_TRUE(Analytics::Events().empty());
    Analytics::SetConsent(true);
    Analytics::NewDesignEvent("game:expeditions", 2.0f);
    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["value"], 2);
}

TEST_F(AnalyticsTest, AttributionAndSocialGoToTheSameSinkWithoutTheKey) {
    const std::string key = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
    auto& attribution = engine::Attribution::getInstance(key);
    EXPECT_EQ(&engine::Attribution::getInstance(key), &attribution);
    attribution.SetAppStoreType(engine::AppStoreType::googleplay);
    attribution.OptIn();
    attribution.OptOutParams({"locale"});
    attribution.Connect();
    attribution.SendEvent("StartGame", "3");
    Analytics::CustomEvent("StartGame", 3.0, 1, "");

    engine::Social::Init([] { engine::Social::ActivateApp(); });
    EXPECT_FALSE(engine::Social::IsInitialized());  // completes on the next frame
    Step();
    EXPECT_TRUE(engine::Social::IsInitialized());
    EXPECT_EQ(engine::Social::activationCount(), 1);

    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["kind"], "attribution");
    EXPECT_EQ(lines[0]["action"], "connect");
    EXPECT_EQ(lines[0]["storeType"], "googleplay");
    EXPECT_EQ(lines[0]["optIn"], true);
    EXPECT_EQ(lines[0]["optOutParams"].dump(), R"(["locale"])");
    EXPECT_EQ(lines[1]["action"], "event");
    EXPECT_EQ(lines[1]["name"], "StartGame");
    EXPECT_EQ(lines[1]["value"], "3");
    EXPECT_EQ(lines[2]["kind"], "custom");
    EXPECT_EQ(lines[2]["name"], "StartGame");
    EXPECT_EQ(lines[2]["value"], 3);
    EXPECT_EQ(lines[2]["version"], 1);
    EXPECT_EQ(lines[3]["kind"], "social");
    EXPECT_EQ(lines[3]["action"], "init");
    EXPECT_EQ(lines[4]["action"], "activate");

    const std::string text = engine::Files::ReadAllText(Analytics::FilePath());
    EXPECT_EQ(text.find(key), std::string::npos);
}

// Nothing of any kind is recorded before the consent is given or after it is withdrawn, though
// the SDKs may be started and used meanwhile.
TEST_F(AnalyticsTest, NothingIsRecordedWithoutConsent) {
    auto sendOneOfEach = [] {
        Analytics::NewDesignEvent("player:deaths", 1.0f);
        Analytics::CustomEvent("StartGame", 1.0);
        engine::Attribution::getInstance("KEY").Connect();
        engine::Social::ActivateApp();
    };
    Analytics::SetConsent(false);
    Analytics::Initialize();
    engine::Social::Init();
    Step();
    sendOneOfEach();
    EXPECT_TRUE(Analytics::Events().empty());
    EXPECT_FALSE(engine::Files::Exists(Analytics::FilePath()));

    Analytics::SetConsent(true);
    sendOneOfEach();
    EXPECT_EQ(Analytics::Events().size(), 4u);
    Analytics::SetConsent(false);
    sendOneOfEach();
    EXPECT_EQ(Analytics::Events().size(), 4u);
    EXPECT_EQ(FileLines().size(), 4u);
    EXPECT_EQ(engine::Attribution::getInstance("KEY").connectCount(), 3);
}

TEST_F(AnalyticsTest, EachSocialInitialisationCompletesAndActivates) {
    // Two returns to the foreground before the first start has finished: two starts, two reports.
    engine::Social::Init([] { engine::Social::ActivateApp(); });
    engine::Social::Init([] { engine::Social::ActivateApp(); });
    Step();
    EXPECT_EQ(engine::Social::activationCount(), 2);
}

}  // namespace
