// The fight skills: the record saved under "SKILLS_DATA_KEY" through a real quit and start, the
// level rules with buffs, and the skill buttons in a fight: busy while any skill acts, the pressed
// one cooling down afterwards, ammunition spent when the action lands, a skill without ammunition
// showing no counter, a use without ammunition failing, a use the fight refuses freeing the buttons
// with nothing spent; and the thrown items' flights.
#include <gtest/gtest.h>

#include <string>

#include "engine/json/Json.h"
#include "engine/persistence/Files.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/expeditions/CurrentLocationItemsFound.h"
#include "game/expeditions/SkillsModel.h"
#include "game/expeditions/fight/GrenadeScript.h"
#include "game/expeditions/fight/MolotovScript.h"
#include "game/expeditions/skills/SkillButton.h"
#include "game/expeditions/skills/SkillController.h"
#include "game/expeditions/skills/SkillsPanel_UI.h"
#include "game/frame/GameManager.h"
#include "game/frame/data/SkillsSettings.h"
#include "game/scenes/UiParts.h"
#include "game/scenes/fight/SkillsPanel.h"
#include "tests/game/expeditions/fight/FightFixture.h"

namespace {

using testing_support::FightTest;
using testing_support::GameHarness;

SkillsModel& Model() { return *GameManager::instance().skillsModel; }

// The found-items reports of one test, added up.
struct Tally {
    int net = 0;
    void On(const ItemData*, int value) { net += value; }
};

class SkillsTest : public FightTest {
protected:
    void Build() {
        skills = fight->gameObject()->AddComponent<SkillController>();
        skills->fightController = fight;
        fight->_grenadesAnimationsController =
            engine::GameObject::Create("Throws")->AddComponent<GrenadesAnimationsController>();
        engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("FightUI");
        game::ui::ScreenCanvas(canvas, 30);
        canvas->AddComponent<engine::GraphicRaycaster>();
        panel = game::BuildSkillsPanel(canvas->transform(), skills, fight);
        // Shown locked while exploring, as the location does.
        panel->Show();
        game.Step();
    }
    SkillButton* Button(SpecialItemType type) {
        for (const auto& b : panel->skillButtons)
            if (b->specialItemType == type) return b.get();
        return nullptr;
    }
    // The fight set-up of the location: met, then the panel unlocked.
    void Fight(const std::string& enemy = "looter") {
        EXPECT_FALSE(panel->skillButtons.front()->Button->interactable);
        Meet(enemy);
        if (!panel->IsVisible()) panel->Show();
        panel->LockWhenNotFighting(false);
        game.Step();
    }
    std::string Ammo(SpecialItemType type) { return Button(type)->ammoCounter->text; }

    SkillController* skills = nullptr;
    SkillsPanel_UI* panel = nullptr;
};

TEST_F(SkillsTest, TheRecordTravelsUnderItsKeyThroughARealQuitAndStart) {
    SkillData& flash = Model().GetSkillData(SpecialItemType::Flashbang);
    flash.level = 2;
    flash.ammo = 1;
    // A kind no record holds yet is added when asked for, and saved from then on.
    auto& datas = const_cast<SkillsDataContainer&>(Model().GetDataContainer()).skillDatas;
    std::erase_if(datas, [](const SkillData& d) { return d.specialItemType == SpecialItemType::Molotov; });
    EXPECT_EQ(Model().GetSkillData(SpecialItemType::Molotov).ammo, 1) << "the setup's initial ammunition";
    game.Quit();

    const std::string settings = engine::Files::ReadAllText(engine::Files::Combine(GameHarness::DataFolder(), "settings.json"));
    const auto store = nlohmann::ordered_json::parse(settings);
    ASSERT_TRUE(store.contains("SKILLS_DATA_KEY"));
    const auto record = nlohmann::ordered_json::parse(store["SKILLS_DATA_KEY"].get<std::string>());
    ASSERT_EQ(record.size(), 1u);
    const auto& list = record.at("skillDatas");
    bool sawFlash = false;
    for (const auto& entry : list) {
        std::vector<std::string> keys;
        for (auto it = entry.begin(); it != entry.end(); ++it) keys.push_back(it.key());
        EXPECT_EQ(keys, (std::vector<std::string>{"specialItemType", "ammo", "level"}));
        if (entry["specialItemType"] == 200) {
            sawFlash = true;
            EXPECT_EQ(entry["ammo"], 1);
            EXPECT_EQ(entry["level"], 2);
        }
    }
    EXPECT_TRUE(sawFlash);
    EXPECT_EQ(list.back()["specialItemType"], 2) << "the molotov's record, added last";

    game.Restart();
    ASSERT_TRUE(game.RunUntilLoaded());
    EXPECT_EQ(Model().GetSkillData(SpecialItemType::Flashbang).level, 2);
    EXPECT_EQ(Model().GetSkillData(SpecialItemType::Flashbang).ammo, 1);
}

TEST_F(SkillsTest, AnUnreadableRecordStartsFresh) {
    game.Quit();
    engine::SettingsStore::SetString("SKILLS_DATA_KEY", "{\"skillDatas\":[{\"specialItemType\":");
    engine::SettingsStore::Save();
    game.Restart();
    ASSERT_TRUE(game.RunUntilLoaded());
    const SkillsSettings* settings = GameManager::instance().skillsSettings;
    ASSERT_EQ(Model().GetDataContainer().skillDatas.size(), settings->skillSetups.size());
    for (const SkillData& d : Model().GetDataContainer().skillDatas) {
        EXPECT_EQ(d.level, 0);
        EXPECT_EQ(d.ammo, settings->GetSkillSetup(d.specialItemType)->initialAmmo);
    }
}

TEST_F(SkillsTest, LevelsGiveCapacityAndCooldownWithTheBuffs) {
    SkillsSettings::SkillSetup setup;
    setup.hasAmmo = true;
    for (int capacity : {2, 3, 5}) setup.skillUpgrades.push_back({0, 10 * capacity, 0, 0, capacity});
    struct Case {
        int level;
        int capacity;
        float cooldown;
    };
    for (const Case& c : {Case{0, 2, 20}, Case{1, 2, 30}, Case{2, 3, 50}, Case{3, 5, 50}, Case{7, 5, 50}}) {
        EXPECT_EQ(setup.GetCurrentAmmoCapacity(c.level, 0), c.capacity) << c.level;
        EXPECT_FLOAT_EQ(setup.GetCurrentCooldown(c.level, 1), c.cooldown) << c.level;
    }
    RandomBuffTable buffs;
    EXPECT_EQ(SkillController::AmmoCapacityBuffChange(buffs), 0);
    EXPECT_FLOAT_EQ(SkillController::CooldownBuffChange(buffs), 1);
    buffs[Enums::BuffType::MaxAmmoCapacity].IncreaseValue = 2.9f;
    buffs[Enums::BuffType::SkillCooldownReduction].IncreaseValue = 25;
    EXPECT_EQ(SkillController::AmmoCapacityBuffChange(buffs), 2);
    EXPECT_FLOAT_EQ(10 * SkillController::CooldownBuffChange(buffs), 7.5f);
}

TEST_F(SkillsTest, ShowingTheButtonsCapsTheAmmunitionToTheLevel) {
    // Bash carries 3 at levels 0 and 1, 4 at level 2; a saved count above that is cut.
    SkillData& bash = Model().GetSkillData(SpecialItemType::Bash);
    bash.level = 1;
    bash.ammo = 9;
    location.buffs[Enums::BuffType::MaxAmmoCapacity].IncreaseValue = 1.5f;
    Build();
    Fight();
    EXPECT_EQ(bash.ammo, 4) << "capacity 3 and a buff of 1";
    EXPECT_EQ(Ammo(SpecialItemType::Bash), "x4");
}

TEST_F(SkillsTest, OneUseMakesEveryButtonBusyAndOnlyThePressedOneCoolsDown) {
    Equip("machete");
    Build();
    Fight();
    SkillButton* bash = Button(SpecialItemType::Bash);
    SkillButton* medkit = Button(SpecialItemType::Medkit);
    const int ammo = Model().GetSkillData(SpecialItemType::Bash).ammo;
    ASSERT_GT(ammo, 0);
    EXPECT_FALSE(bash->IsLocked());
    ASSERT_TRUE(game.Tap("FightUI/SkillsPanel/BashButton"));
    EXPECT_TRUE(bash->IsBusy());
    EXPECT_TRUE(medkit->IsBusy());
    EXPECT_TRUE(medkit->busyCover->activeSelf());
    // A busy button does nothing.
    ASSERT_TRUE(game.Tap("FightUI/SkillsPanel/MedkitButton"));
    EXPECT_FALSE(fight->PlayerSkillInUse() == SpecialItemType::Medkit);
    ASSERT_TRUE(game.StepUntil([&] { return !bash->IsBusy(); }, 60 * 3));
    EXPECT_FALSE(medkit->IsBusy());
    EXPECT_FALSE(medkit->IsCoolingDown());
    EXPECT_TRUE(bash->IsCoolingDown());
    EXPECT_EQ(Model().GetSkillData(SpecialItemType::Bash).ammo, ammo - 1);
    EXPECT_EQ(Ammo(SpecialItemType::Bash), "x" + std::to_string(ammo - 1));
    // The cover drains over the level's cooldown (12 s at level 0).
    game.StepSeconds(6);
    EXPECT_NEAR(bash->disabledOverlay->fillAmount, 0.5f, 0.05f);
    ASSERT_TRUE(game.StepUntil([&] { return !bash->IsCoolingDown(); }, 60 * 7));
    // A cooldown of 0 frees at once, with nothing to drain.
    skills->SkillCooldownSet.Invoke(SpecialItemType::Medkit, 30);
    game.Step();
    skills->SetSkillNoCooldown(SpecialItemType::Medkit);
    EXPECT_FALSE(medkit->IsCoolingDown());
    EXPECT_FLOAT_EQ(medkit->disabledOverlay->fillAmount, 0);
}

TEST_F(SkillsTest, ASkillWithoutAmmunitionShowsNoCounterAndNeverRunsOut) {
    Equip("machete");
    SkillsSettings settings;
    settings.skillSetups = GameManager::instance().skillsSettings->skillSetups;
    for (SkillsSettings::SkillSetup& setup : settings.skillSetups)
        if (setup.specialItemType == SpecialItemType::Bash) setup.hasAmmo = false;
    Build();
    skills->skillsSettings = &settings;
    Model().GetSkillData(SpecialItemType::Bash).ammo = 0;
    Fight();
    // Shown again for the fight, as the location does.
    panel->Hide();
    panel->Show();
    game.Step();
    EXPECT_EQ(Ammo(SpecialItemType::Bash), "");
    EXPECT_EQ(Ammo(SpecialItemType::Medkit), "x" + std::to_string(Model().GetSkillData(SpecialItemType::Medkit).ammo));
    ASSERT_TRUE(game.Tap("FightUI/SkillsPanel/BashButton"));
    EXPECT_EQ(fight->PlayerSkillInUse(), SpecialItemType::Bash);
    ASSERT_TRUE(game.StepUntil([&] { return Button(SpecialItemType::Bash)->IsCoolingDown(); }, 60 * 3));
    EXPECT_EQ(Model().GetSkillData(SpecialItemType::Bash).ammo, 0);
    EXPECT_EQ(Ammo(SpecialItemType::Bash), "");
}

TEST_F(SkillsTest, AUseWithoutAmmunitionFailsAndKeepsTheButtonsFree) {
    Build();
    Fight();
    Model().GetSkillData(SpecialItemType::Molotov).ammo = 0;
    skills->InitializeSkill(SpecialItemType::Molotov);
    int fails = 0;
    skills->SkillUseFail.Add([&](SpecialItemType) { ++fails; });
    ASSERT_TRUE(game.Tap("FightUI/SkillsPanel/MolotovButton"));
    EXPECT_EQ(fails, 1);
    EXPECT_FALSE(Button(SpecialItemType::Medkit)->IsBusy());
    EXPECT_FALSE(fight->PlayerSkillInUse().has_value());
    EXPECT_EQ(Ammo(SpecialItemType::Molotov), "x0");
    // The button rocks and its counter throbs, then both come back to rest.
    engine::Transform* button = Button(SpecialItemType::Molotov)->transform();
    engine::Transform* counter = Button(SpecialItemType::Molotov)->ammoCounter->transform();
    game.StepSeconds(0.05);
    EXPECT_NE(button->localEulerAngles().z, 0);
    EXPECT_NE(counter->localScale().x, 1);
    game.StepSeconds(0.4);
    EXPECT_NEAR(button->localEulerAngles().z, 0, 1e-3);
    EXPECT_NEAR(counter->localScale().x, 1, 1e-3);
}

// A use the fight refuses (here a grenade, which acts in no fight, and any skill once the enemy is
// down) used to leave every button busy for the rest of the fight.
TEST_F(SkillsTest, AUseTheFightRefusesFreesTheButtonsWithNothingSpent) {
    Build();
    Fight();
    Tally tally;
    CurrentLocationItemsFound::OnSlotItemChanged.Register(&tally, &Tally::On);
    const int grenades = Model().GetSkillData(SpecialItemType::Granade).ammo;
    ASSERT_GT(grenades, 0);
    skills->UseSkill(SpecialItemType::Granade, Item("grenade"));
    for (const auto& b : panel->skillButtons) EXPECT_FALSE(b->IsLocked()) << static_cast<int>(b->specialItemType);
    EXPECT_EQ(Model().GetSkillData(SpecialItemType::Granade).ammo, grenades);

    const int bashes = Model().GetSkillData(SpecialItemType::Bash).ammo;
    fight->ActualEnemy()->DoDmg(100, false);
    int refused = 0;
    FightController::SkillUseRefused.Add([&](SpecialItemType) { ++refused; }, &refused);
    // In the same frame, before the fight sees the enemy fall.
    Button(SpecialItemType::Bash)->UseItem();
    FightController::SkillUseRefused.RemoveOwner(&refused);
    EXPECT_EQ(refused, 1);
    EXPECT_FALSE(Button(SpecialItemType::Bash)->IsLocked());
    EXPECT_FALSE(Button(SpecialItemType::Flashbang)->IsBusy());
    EXPECT_EQ(Model().GetSkillData(SpecialItemType::Bash).ammo, bashes);
    EXPECT_EQ(tally.net, 0) << "what was reported used came back";
    CurrentLocationItemsFound::OnSlotItemChanged.Unregister(&tally, &Tally::On);
    // The fight ends and the panel hides itself.
    game.Step(2);
    EXPECT_FALSE(panel->IsVisible());
}

TEST_F(SkillsTest, TheMolotovFliesToTheEnemysFeetAndBurnsOut) {
    Build();
    Fight();
    ASSERT_NE(survivor->grenades, nullptr);
    const engine::Vector3 landing = survivor->grenades->p3->position();
    ASSERT_TRUE(game.Tap("FightUI/SkillsPanel/MolotovButton"));
    // Out of the hand after the throw's delay, at the enemy's feet about 2/3 s later.
    game.StepSeconds(fight->_throwMolotovDelay + 0.1);
    engine::GameObject* bottle = engine::GameObject::Find("Molotov");
    ASSERT_NE(bottle, nullptr);
    auto* script = bottle->GetComponent<MolotovScript>();
    const float startX = script->molotov->position().x;
    game.StepSeconds(0.7);
    EXPECT_GT(script->molotov->position().x, startX);
    EXPECT_NEAR(script->molotovFire->transform()->position().x, landing.x, 0.01f);
    EXPECT_TRUE(script->molotovFire->isPlaying());
    EXPECT_FLOAT_EQ(script->BurnLength(), 3);
    // The object goes 6 s after the impact.
    game.StepSeconds(5.7);
    EXPECT_NE(engine::GameObject::Find("Molotov"), nullptr);
    game.StepSeconds(0.4);
    EXPECT_EQ(engine::GameObject::Find("Molotov"), nullptr);
}

}  // namespace

namespace {

// A throw on its own, along a path the test lays out.
class ThrowTest : public FightTest {
protected:
    GrenadesFlightPath* Path(const std::vector<engine::Vector3>& points) {
        auto* path = engine::GameObject::Create("Path")->AddComponent<GrenadesFlightPath>();
        engine::Ref<engine::Transform>* slots[] = {&path->p0, &path->p1, &path->p2, &path->p3};
        for (size_t i = 0; i < 4; ++i) {
            engine::GameObject* p = engine::GameObject::Create("P", path->transform());
            p->transform()->setPosition(points[i]);
            *slots[i] = p->transform();
        }
        return path;
    }
    GrenadesAnimationsController* Throws() {
        return engine::GameObject::Create("Throws")->AddComponent<GrenadesAnimationsController>();
    }
};

TEST_F(ThrowTest, AGrenadeLandingStraightDownExplodesWithoutRolling) {
    GrenadesAnimationsController* throws = Throws();
    GrenadesFlightPath* path = Path({{0, 1, 0}, {0.5f, 2, 0}, {1.5f, 2, 0}, {1.5f, 0, 0}});
    throws->StartCoroutine(throws->PlayGrenadeAnim(path, 0));
    game.Step(2);
    auto* grenade = engine::GameObject::Find("Grenade")->GetComponent<GrenadeScript>();
    ASSERT_NE(grenade, nullptr);
    // About 2/3 s of flight, then a second on the ground.
    game.StepSeconds(0.75);
    EXPECT_NEAR(grenade->grenade->position().x, 1.5f, 0.01f);
    game.StepSeconds(0.8);
    EXPECT_NEAR(grenade->grenade->position().x, 1.5f, 0.01f) << "no roll when it comes straight down";
    EXPECT_TRUE(grenade->grenadeSprite->enabled());
    game.StepSeconds(0.3);
    EXPECT_FALSE(grenade->grenadeSprite->enabled());
    EXPECT_TRUE(grenade->explostionPS->isPlaying());
    game.StepSeconds(1.0);
    EXPECT_EQ(engine::GameObject::Find("Grenade"), nullptr);
}

// The flashbang's flash lasts the stun it was given and its object twice that after the impact;
// the callback comes right after the delay, before the flight.
TEST_F(ThrowTest, AFlashbangLastsItsStunAndCallsBackAtTheHand) {
    GrenadesAnimationsController* throws = Throws();
    GrenadesFlightPath* path = Path({{0, 1, 0}, {0.5f, 2, 0}, {1.2f, 2, 0}, {1.6f, 0.3f, 0}});
    int called = 0;
    throws->StartCoroutine(throws->PlayFlashbangAnim(path, 0.5f, 4, [&] { ++called; }));
    game.StepSeconds(0.4);
    EXPECT_EQ(called, 0);
    game.StepSeconds(0.2);
    EXPECT_EQ(called, 1);
    auto* flash = engine::GameObject::Find("Flashbang")->GetComponent<MolotovScript>();
    ASSERT_NE(flash, nullptr);
    game.StepSeconds(0.7);  // landed
    EXPECT_FLOAT_EQ(flash->BurnLength(), 4);
    EXPECT_FLOAT_EQ(flash->molotovFire->main.startLifetime.constant(), 4);
    EXPECT_TRUE(flash->molotovFire->isPlaying());
    game.StepSeconds(7.6);
    EXPECT_NE(engine::GameObject::Find("Flashbang"), nullptr);
    game.StepSeconds(0.5);
    EXPECT_EQ(engine::GameObject::Find("Flashbang"), nullptr);
}

}  // namespace
