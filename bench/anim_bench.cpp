// Thirty animated fighters on screen at once, as a busy location or tower-defense wave has them:
// the cost of stepping them (animation state, pose, bone followers, controllers) and of drawing
// them through the camera at the portrait window size (the 540 x 960 screen the window shows
// scaled; also at the 1080 x 1920 reference). Targets: stepping under 1 ms a frame; drawing well
// inside the 16.7 ms frame budget.
#include <benchmark/benchmark.h>

#include "engine/anim/AnimationState.h"
#include "engine/assets/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "game/frame/data/GameDataLoader.h"
#include "game/player/AnimationController.h"
#include "game/scenes/characters/FighterTemplates.h"

namespace {

constexpr int kFighters = 30;

// Thirty fighters in six rows, each kind and weapon in its own move, all looping.
void MakeCrowd(int width, int height) {
    engine::Runtime::Reset();
    engine::Application::SetHeadless(true);
    engine::Screen::SetSize(width, height);
    game::RegisterFighterTemplates();
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->setTag("MainCamera");
    cameraObject->transform()->setPosition({0, 0, -10});
    cameraObject->AddComponent<engine::Camera>()->orthographicSize = 6.5f;
    const char* templates[] = {"characters/survivor", "enemies/raider", "enemies/brute", "enemies/mutant_dog"};
    const char* weapons[] = {"fist", "machete", "revolver", "shotgun", "ak47", "desert_eagle"};
    const char* loops[] = {"walking/walk", "fight/hands/attack", "fight/machete/attack", "fight/shotgun/attack",
                           "idle/idle", "fight/ak47/attack"};
    for (int i = 0; i < kFighters; ++i) {
        const float x = -2.9f + (i % 5) * 1.45f, y = -5.8f + (i / 5) * 2.0f;
        engine::GameObject* go = engine::Templates::Instantiate(templates[i % 4], nullptr, engine::Vector3{x, y, 0});
        auto* c = go->GetComponent<AnimationController>();
        const WeaponItemData* w = GameDataLoader::Get().FindAs<WeaponItemData>("items", weapons[i % 6]);
        if (i % 4 != 3) c->SetWeapon(w, w ? w->audioData : nullptr, 0);
        c->DisplayWeapon(true);
        const bool dog = i % 4 == 3;
        c->skeletonAnimation->AnimationState()->SetAnimation(0, dog ? "dog/bite" : loops[i % 6], true);
    }
    engine::Runtime::Step(1.0 / 60);  // every component has started
}

void BM_StepThirtyFighters(benchmark::State& state) {
    MakeCrowd(540, 960);
    for (auto _ : state) engine::Runtime::Step(1.0 / 60);
    state.counters["fighters"] = kFighters;
    engine::Runtime::Reset();
}

void BM_DrawThirtyFighters(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    MakeCrowd(width, height);
    engine::Painter painter(width, height);
    for (auto _ : state) {
        engine::FrameRenderer::Render(painter);
        benchmark::DoNotOptimize(painter.pixels().data());
    }
    state.counters["fighters"] = kFighters;
    engine::Runtime::Reset();
}

}  // namespace

BENCHMARK(BM_StepThirtyFighters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawThirtyFighters)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
