// A frame of a fight on a location: the survivor with a machete against a brute, both skeletons
// animating, blows landing with their hit effects, red flashes and damage numbers, the enemy's
// health bar, the survivor's HUD and the win panel, made by the game's own builders.
//   BM_FightFrame              one frame of the game's update during the duel (the fight's step,
//                              both animation controllers, effects, numbers, HUD), without drawing
//   BM_FightFrameWithWinPanel  one frame while the win panel's experience bar runs over its drop
//   BM_DrawFightFrame          the duel's frame drawn through the software painter at 1080 x 1920
// Target on this machine: under 0.5 ms of logic a frame. Neither side can fall: both are healed
// between frames, out of the timing, so every frame is a frame of the duel.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/ItemBenchSupport.h"
#include "engine/assets/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "game/expeditions/fight/EnemyController.h"
#include "game/expeditions/fight/FightController.h"
#include "game/expeditions/fight/IFightLocation.h"
#include "game/expeditions/fight/WinPanel_UI.h"
#include "game/frame/GameManager.h"
#include "game/items/EquipmentManager.h"
#include "game/player/AnimationController.h"
#include "game/player/PlayerManager.h"
#include "game/scenes/characters/FighterTemplates.h"
#include "game/scenes/fight/EnemyTemplates.h"
#include "game/scenes/fight/WinPanel.h"

namespace {

// The location's side, as the location run sets a fight up.
class BenchLocation : public IFightLocation {
public:
    FightController* fight = nullptr;
    AnimationController* survivor = nullptr;
    void WhenFindEnemy(EnemyController* enemy) override {
        fight->SetActualEnemy(enemy);
        fight->SetEnemyAnimationController(enemy->animationController.get());
        const WeaponItemData* weapon = EquipmentManager::instance().GetEquipedWeapon();
        survivor->SetWeapon(weapon, weapon ? weapon->audioData : nullptr, 0);
        fight->SetPlayerAnimationController(survivor);
        fight->StartFight();
    }
    void WhenWin(EnemyController*) override {}
    void WhenDeath() override {}
    void WhenConfirmEndFight(const std::vector<SlotItem*>&) override {}
    void SetWalkerFight(bool) override {}
    const RandomBuffTable& RandomBuffModel() const override { return buffs; }
    RandomBuffTable buffs;
};

struct Duel {
    BenchLocation location;
    EnemyController* enemy = nullptr;
    WinPanel_UI* panel = nullptr;
};

Duel& Fight() {
    static Duel* duel = [] {
        auto* d = new Duel;
        engine::Runtime::Reset();
        engine::Application::SetHeadless(true);
        engine::Screen::SetSize(1080, 1920);
        game::RegisterFighterTemplates();
        game::RegisterEnemyTemplates();
        EquipmentManager& hub = bench_support::StartSurvivorWithScreens();
        PlayerManager& player = PlayerManager::instance();
        hub.AddToOnHand(bench_support::Item("machete"), 1, 1);
        player.SetHealth(1);

        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->setTag("MainCamera");
        cameraObject->transform()->setPosition({0, 0.625f, -10});
        cameraObject->AddComponent<engine::Camera>()->orthographicSize = 3;
        auto* fight = engine::GameObject::Create("FightController")->AddComponent<FightController>();
        fight->location = &d->location;
        d->location.fight = fight;
        engine::GameObject* survivor = engine::Templates::Instantiate("characters/survivor", nullptr, engine::Vector3{-0.8f, 0, 0});
        d->location.survivor = survivor->GetComponent<AnimationController>();
        d->panel = game::BuildWinPanel();
        d->panel->location = &d->location;

        const EnemyData* brute = GameDataLoader::Get().FindAs<EnemyData>("enemies", "brute");
        engine::GameObject* go = engine::Templates::Instantiate(brute->enemyPrefab, nullptr, engine::Vector3{0.8f, 0, 0});
        d->enemy = go->GetComponent<EnemyController>();
        d->enemy->location = &d->location;
        d->enemy->SetEnemyData(brute);
        d->enemy->InitEnemy();
        d->enemy->animationController->SetWeapon(brute->weapon, brute->weapon->audioData, game::kEnemySortingOffset);
        d->enemy->StartFight();
        engine::Runtime::Step(1.0 / 60);
        return d;
    }();
    return *duel;
}

// Heals both sides and counts the blows that landed since the last call.
int Heal(Duel& duel) {
    int blows = 0;
    if (duel.enemy->actualHealth < duel.enemy->fullHp) ++blows;
    if (PlayerManager::instance().GetHealthAmount() < 1) ++blows;
    duel.enemy->actualHealth = duel.enemy->fullHp;
    PlayerManager::instance().SetHealth(1);
    return blows;
}

void BM_FightFrame(benchmark::State& state) {
    Duel& duel = Fight();
    double blows = 0;
    for (auto _ : state) {
        engine::Runtime::Step(1.0 / 60);
        state.PauseTiming();
        blows += Heal(duel);
        state.ResumeTiming();
    }
    state.counters["blows_per_second"] = blows * 60 / static_cast<double>(state.iterations());
}

void BM_FightFrameWithWinPanel(benchmark::State& state) {
    Duel& duel = Fight();
    const EnemyData* brute = duel.enemy->enemyData;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 60 == 0) {
            state.PauseTiming();
            duel.panel->DisplayWinInfo(brute->expFromRC, brute->dropItems);
            state.ResumeTiming();
        }
        engine::Runtime::Step(1.0 / 60);
        state.PauseTiming();
        Heal(duel);
        state.ResumeTiming();
    }
    duel.panel->Close();
}

void BM_DrawFightFrame(benchmark::State& state) {
    Duel& duel = Fight();
    engine::Painter painter(engine::Screen::width(), engine::Screen::height());
    for (auto _ : state) {
        engine::Runtime::Step(1.0 / 60);
        engine::FrameRenderer::Render(painter);
        benchmark::DoNotOptimize(painter.pixels().data());
        state.PauseTiming();
        Heal(duel);
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_FightFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FightFrameWithWinPanel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawFightFrame)->Unit(benchmark::kMillisecond);
