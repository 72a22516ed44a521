// The real program, headless, on a save written by an independent tool: ten minutes in the shelter
// cost food and energy at the stat rules' rates, a start two hours after the logout catches the
// time up, and (in development builds) the equipment screen is worked from a script with drags,
// a held drag, a swipe, the count panel and a meal.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/persistence/Files.h"
#include "tests/support/EngineTest.h"

namespace {

using testing_support::RunHoldout;
using testing_support::TempDir;

// The fixture's survivor logged out at 21:14:03 with food 0.625, energy 0.75 and health 0.5.
void LaterRunFolder(const TempDir& dir) {
    const std::string fixtures = std::string(HOLDOUT_TEST_FIXTURES) + "/frame/";
    engine::Files::WriteAllText(dir.File("Save_0_.dat"), engine::Files::ReadAllText(fixtures + "Save_0_.dat"));
    engine::Files::WriteAllText(dir.File("settings.json"), engine::Files::ReadAllText(fixtures + "later_run_settings.json"));
}

int RunScript(const TempDir& dir, const std::string& now, const std::string& script, const std::string& extra,
              std::string* output) {
    std::ofstream(dir.File("run.script")) << script;
    return RunHoldout("--headless --data-dir '" + dir.path() + "' --now " + now + " " + extra + " --script '" +
                          dir.File("run.script") + "'",
                      output);
}

constexpr const char* kHunger = "PlayerHUD/Top/HungerBar/Bar/Numbers/Actual";
constexpr const char* kEnergy = "PlayerHUD/Top/EnergyBar/Bar/Numbers/Actual";

TEST(SurvivorRun, TenMinutesInTheShelterCostFoodAndEnergyAtTheRulesRates) {
    TempDir dir;
    LaterRunFolder(dir);
    std::string output;
    // A second after the logout: the saved stats, then 600 ticks (food 0.00018, energy 0.00012 each).
    const int code = RunScript(dir, "2026-12-25T21:14:04.0000000+00:00",
                               "wait 1\n"
                               "expect-text " + std::string(kHunger) + " 62\n"
                               "expect-text " + std::string(kEnergy) + " 74\n"
                               "wait 600\n"
                               "expect-text " + std::string(kHunger) + " 51\n"
                               "expect-text " + std::string(kEnergy) + " 67\n"
                               "expect-text PlayerHUD/Top/Preparedness/Value 100%\n"
                               "quit\n",
                               "", &output);
    EXPECT_EQ(code, 0) << output;
}

TEST(SurvivorRun, AStartTwoHoursAfterTheLogoutCatchesUpAtTheOfflineRates) {
    TempDir dir;
    LaterRunFolder(dir);
    std::string output;
    // 7200 s away: food 0.625 - 7200 x 0.000025 = 0.445, energy 0.75 - 7200 x 0.00003 = 0.534.
    const int code = RunScript(dir, "2026-12-25T23:14:03.0000000+00:00",
                               "wait 0.5\n"
                               "expect-log Debug time 12/25/2026 23:14:03 ------ 12/25/2026 21:14:03  True\n"
                               "expect-text " + std::string(kHunger) + " 44\n"
                               "expect-text " + std::string(kEnergy) + " 53\n"
                               "expect-text PlayerHUD/Top/HealthBar/Bar/Numbers/Actual 50\n"
                               "quit\n",
                               "", &output);
    EXPECT_EQ(code, 0) << output;
}

#if defined(HOLDOUT_DEV_TOOLS) && HOLDOUT_DEV_TOOLS
TEST(SurvivorRun, TheEquipmentScreenIsWorkedFromAScript) {
    TempDir dir;
    LaterRunFolder(dir);
    const std::string e = "EquipmentScreen/Window/Containers/";
    const std::string storage = e + "StoragePanel/StorageSlotsView/StorageSlots/";
    const std::string backpack = e + "BackpackPanel/BackpackSlotsView/BackpackSlots/";
    const std::string count = "EquipmentScreen/ItemDetails/TakeCountPanel/Panel/Window/";
    std::string output;
    // SurvivorTest stocks three storage sections; the weapons start at cell 40, the fridge at 55.
    const int code = RunScript(
        dir, "2026-12-25T21:14:04.0000000+00:00",
        "wait 2\n"
        "expect-log SurvivorTest stocked\n"
        "tap PlayerHUD/BottomBar/Storage\n"
        "wait 1\n"
        "tap " + e + "StoragePanel/SectionTabs/WeaponTab\n"
        "wait 0.5\n"
        "expect-text " + e + "StoragePanel/SectionTabs/WeaponTab/Count 6/12\n"
        "drag " + storage + "StorageSlot41 " + backpack + "BackpackSlot3 1.3\n"
        "wait 0.5\n"
        "expect-text " + e + "StoragePanel/SectionTabs/WeaponTab/Count 5/12\n"
        "expect-text " + backpack + "BackpackSlot2/Count x1\n"
        "drag " + backpack + "BackpackSlot2 " + e + "HandsPanel/Band/Equipped/WeaponSlot\n"
        "wait 0.5\n"
        "tap " + e + "StoragePanel/SectionTabs/StorageTab\n"
        "wait 0.5\n"
        "drag " + storage + "StorageSlot4 " + storage + "StorageSlot1\n"
        "wait 1\n"
        "tap " + e + "StoragePanel/SectionTabs/FridgeTab\n"
        "wait 0.5\n"
        "expect-text " + storage + "StorageSlot60/Count x6\n"
        "tap " + storage + "StorageSlot60\n"
        "wait 0.5\n"
        "expect-text EquipmentScreen/ItemDetails/Main/Window/Name Jerky\n"
        "tap EquipmentScreen/ItemDetails/Main/Window/UseButtons/UseButton\n"
        "wait 0.5\n"
        "tap " + count + "Slider\n"
        "expect-text " + count + "Actual 3\n"
        "tap " + count + "UseButton\n"
        "wait 1\n"
        "expect-text " + storage + "StorageSlot60/Count x3\n"
        "expect-text " + std::string(kHunger) + " 89\n"
        "quit\n",
        "--scene SurvivorTest", &output);
    EXPECT_EQ(code, 0) << output;
}
#endif

}  // namespace
