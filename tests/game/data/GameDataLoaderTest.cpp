// Loading and checking the data files: the shipped data is sound, every reference lands on the
// right definition, and each kind of damage gives one precise message.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/persistence/Files.h"
#include "game/frame/data/GameDataLoader.h"
#include "game/frame/data/ItemKinds.h"
#include "game/frame/data/ShelterKinds.h"
#include "game/scenes/Game.h"
#include "tests/game/data/DataFolder.h"
#include "tests/support/EngineTest.h"

namespace {

// Runs the data loader over the shipped folder and over damaged copies of it. The plain tests read
// the bundle that Get hands out, one shared object until Reset, and compare pointers to prove that
// references were joined to their targets. The damaged cases come from broken_cases.json in the
// fixtures folder: each entry becomes a test parameter, its fault is written into a fresh copy of
// the data, and the resulting message is compared in the thrown error, in the folder check and in
// the command's output.
class GameDataLoaderTest : public testing_support::EngineTest {};

TEST_F(GameDataLoaderTest, TheShippedDataHasNoProblems) {
    const std::vector<std::string> problems = GameDataLoader::CheckFolder(data_test::ShippedDataFolder());
    std::string all;
    // All problems are joined so that a failing run prints the whole list at once, one per line.
    for (const std::string& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << all;
}

TEST_F(GameDataLoaderTest, CheckDataCommandAcceptsTheShippedData) {
    std::string output;
    EXPECT_EQ(testing_support::RunHoldout("--check-data", &output), 0) << output;
}

TEST_F(GameDataLoaderTest, ReferencesResolveToTheDefinitionsOfTheBundle) {
    const GameDataBundle& data = GameDataLoader::Get();
    const auto* revolver = data.FindAs<WeaponItemData>("items", "revolver");
    ASSERT_NE(revolver, nullptr);
    EXPECT_EQ(revolver->name, "Revolver");
    // Pointers are compared, not contents: an equal copy of the animation would fail, since a
    // reference has to lead to the bundle's own object.
    EXPECT_EQ(revolver->animationData, data.Find("fightAnimations", "anim_revolver"));
    EXPECT_EQ(revolver->audioData, data.audio->rewolwer);
    ASSERT_FALSE(revolver->craftingMaterials.empty());
    EXPECT_EQ(revolver->craftingMaterials[0].item, data.Find("items", "metal_parts"));
    // A row that names no section takes the item's own.
    EXPECT_EQ(revolver->craftingMaterials[0].storageType, StorageType::Storage);

    const auto* garden = data.FindAs<GardenShelterData>("rooms", "garden");
    ASSERT_NE(garden, nullptr);
    EXPECT_EQ(garden->type, ShelterType::Garden);
    ASSERT_FALSE(garden->itemsToPlant.empty());
    EXPECT_EQ(garden->itemsToPlant[0]->returnItem, data.Find("items", "potato"));

    const auto* forest = data.FindAs<LocationSettingsData>("locations", "dark_forest");
    ASSERT_NE(forest, nullptr);
    ASSERT_EQ(forest->locationsNeedToUnlock.size(), 1u);
    EXPECT_EQ(forest->locationsNeedToUnlock[0], data.Find("locations", "suburbs"));
    EXPECT_EQ(data.iapSettings, data.inGameSettingsGameData.iAPSettings);
}

TEST_F(GameDataLoaderTest, GetLoadsOnceAndResetForgets) {
    const GameDataBundle* first = &GameDataLoader::Get();
    EXPECT_EQ(&GameDataLoader::Get(), first);
    // Run-time writes live on the shared definition until the data is loaded again.
    first->itemsGameData.items.front()->requiredRoomLvl = 7;
    GameDataLoader::Reset();
    // The bundle is fetched anew here, because `first` points at the one that Reset dropped.
    // Reading 0 instead of 7 shows the file was loaded again.
    EXPECT_EQ(GameDataLoader::Get().itemsGameData.items.front()->requiredRoomLvl, 0);
}

TEST_F(GameDataLoaderTest, RemoteConfigurationValuesStartAsTheAuthoredOnes) {
    const GameDataBundle& data = GameDataLoader::Get();
    const auto* looter = data.FindAs<EnemyData>("enemies", "looter");
    ASSERT_NE(looter, nullptr);
    EXPECT_EQ(looter->enemyHealthFromRC, looter->enemyHealth);
    EXPECT_EQ(looter->maxDmgFromRC, looter->maxDmg);
    EXPECT_EQ(looter->expFromRC, looter->exp);
    const PlayerStats* stats = data.commonGameData.playerData;
    EXPECT_EQ(stats->GetStartHealthAmountFromRC(), stats->startHealthAmount);
    EXPECT_EQ(stats->GetBaseDmgValueFromRC(), stats->baseDmgValue);
}

TEST_F(GameDataLoaderTest, GameSettingsIsTheBuiltInResource) {
    // Registration has to come first: without it GameSettings::Instance() answers null, as the
    // next test shows.
    game::RegisterGame();
    GameSettings* settings = GameSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings, GameDataLoader::Get().gameSettings);
    EXPECT_EQ(engine::Resources::Load<GameSettings>("GameSettings"), settings);
}

TEST_F(GameDataLoaderTest, GameSettingsIsMissingWithoutRegistrationOrWithBrokenData) {
    EXPECT_EQ(GameSettings::Instance(), nullptr);
    data_test::DataCopy copy;
    // A lone opening brace can never parse, so the settings file is present but unreadable as
    // JSON.
    copy.WriteText("settings/GameSettings.json", "{");
    engine::Resources::SetAssetsPath(copy.AssetsFolder());
    GameDataLoader::RegisterResources();
    EXPECT_EQ(GameSettings::Instance(), nullptr);
    ASSERT_FALSE(engine::Debug::Entries().empty());
    // rfind with a start of 0 can match only at index 0, so this is a "starts with" check; the
    // parser's own details may follow freely.
    EXPECT_EQ(engine::Debug::Entries().back().text.rfind("GameSettings: settings/GameSettings.json: -: -: is not valid JSON", 0), 0u);
    // The path is shared state that outlives this test's copy, so it must not stay pointed at the
    // copy's folder.
    engine::Resources::SetAssetsPath("");
}

TEST_F(GameDataLoaderTest, AMissingDataFolderIsReported) {
    const std::vector<std::string> problems = GameDataLoader::CheckFolder(dataDir.File("nowhere"));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "GameData.json: -: -: cannot be read");
}

// ---- broken fixtures: one fault each, one precise message

struct BrokenCase {
    // Also used as the GoogleTest case name, so it must be unique and hold only letters, digits
    // and underscores.
    std::string name;
    // The whole fixture entry: the file to damage, a patch or a replacement, and the expected
    // text.
    engine::Json fault;
};

// GoogleTest finds this by argument-dependent look-up and prints the case's name instead of its
// raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

std::vector<BrokenCase> BrokenCases() {
    // Runs while GoogleTest registers the suite, before any fixture's SetUp, so it can use nothing
    // that a test prepares.
    const engine::Json cases =
        engine::Json::parse(engine::Files::ReadAllText(data_test::FixturesFolder() + "/broken_cases.json"));
    std::vector<BrokenCase> out;
    for (const engine::Json& c : cases) out.push_back({c.at("name").get<std::string>(), c});
    return out;
}

class BrokenDataTest : public testing_support::EngineTest, public ::testing::WithParamInterface<BrokenCase> {
protected:
    // Applies the case's fault to a copy of the shipped data.
    void Damage(const data_test::DataCopy& copy) {
        const engine::Json& c = GetParam().fault;
        const std::string file = c.at("file").get<std::string>();
        // A replacement swaps in the raw text of a fixture file, which need not be valid JSON.
        // Otherwise a JSON Patch is applied to the parsed file, which allows a small change to
        // sound data.
        if (c.contains("replaceWith")) {
            copy.WriteText(file, engine::Files::ReadAllText(data_test::FixturesFolder() + "/" +
                                                            c.at("replaceWith").get<std::string>()));
        } else {
            copy.Write(file, copy.Read(file).patch(c.at("patch")));
        }
    }
    void ExpectMessage(const std::string& message) {
        const engine::Json& c = GetParam().fault;
        if (c.contains("expect")) {
            EXPECT_EQ(message, c.at("expect").get<std::string>());
        } else {
            const std::string prefix = c.at("expectPrefix").get<std::string>();
            // substr accepts a message shorter than the prefix and returns what there is, so a
            // short message fails the comparison instead of throwing.
            EXPECT_EQ(message.substr(0, prefix.size()), prefix) << message;
        }
    }
};

TEST_P(BrokenDataTest, LoadingStopsWithTheMessage) {
    data_test::DataCopy copy;
    Damage(copy);
    try {
        GameDataLoader::LoadFrom(copy.DataFolder());
        // Reached only when nothing was thrown; FAIL also leaves the test, so the folder check
        // below is skipped.
        FAIL() << "the damaged data loaded";
    } catch (const DataError& e) {
        ExpectMessage(e.what());
    }
    // The check returns a list where loading throws. Its first entry must carry the same text as
    // the exception; further entries are allowed.
    const std::vector<std::string> problems = GameDataLoader::CheckFolder(copy.DataFolder());
    ASSERT_FALSE(problems.empty());
    ExpectMessage(problems.front());
}

TEST_P(BrokenDataTest, CheckDataCommandFailsWithTheMessage) {
    data_test::DataCopy copy;
    Damage(copy);
    std::string output;
    // The command is given the assets folder, whereas LoadFrom above takes the data folder of the
    // same kind of copy. A problem in the data must give exit code 1.
    EXPECT_EQ(testing_support::RunHoldout("--check-data --assets '" + copy.AssetsFolder() + "'", &output), 1);
    std::istringstream lines(output);
    std::string first;
    std::getline(lines, first);
    ExpectMessage(first);
}

// Each fixture entry runs through both BrokenDataTest tests, so a new fault needs only a new entry
// in the JSON file.
INSTANTIATE_TEST_SUITE_P(Fixtures, BrokenDataTest, ::testing::ValuesIn(BrokenCases()),
                         [](const ::testing::TestParamInfo<BrokenCase>& param) { return param.param.name; });

}  // namespace
