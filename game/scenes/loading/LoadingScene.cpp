#include "game/scenes/loading/LoadingScene.h"

#include <exception>

#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/frontend/Session.h"
#include "engine/render/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"
#include "game/frame/FrameReset.h"
#include "game/frame/LoadGame.h"
#include "game/frame/data/GameDataLoader.h"
#include "game/quests/ExpeditionTutorial.h"
#include "game/scenes/loading/ConsentPanel.h"
#include "game/scenes/loading/LoadingProgressBar.h"
#include "game/scenes/loading/SaveErrorNotice.h"
#include "game/scenes/quests/ComicTemplate.h"
#include "game/scenes/UiParts.h"

namespace game {

namespace {

// Hands the loaded definitions to the start-up component, as the designers set them on the scene.
void FillReferences(LoadGame& loadGame, const GameDataBundle& data) {
    loadGame.itemsGameData = &data.itemsGameData;
    loadGame.offersGameData = &data.offersGameData;
    loadGame.sheltersGameData = &data.sheltersGameData;
    loadGame.questGameData = &data.questGameData;
    loadGame.commonGameData = &data.commonGameData;
    loadGame.inGameSettingsGameData = &data.inGameSettingsGameData;
    loadGame.locationGameData = &data.locationGameData;
    loadGame.cheatsGameData = data.cheatsGameData;
    loadGame.audio = data.audio;
    loadGame.iapSettings = data.iapSettings;
    loadGame.informationInGameSettings = data.informationInGameSettings;
    loadGame.skillsSettings = data.skillsSettings;
}

constexpr int kSortingOrder = 95;

void BuildLoadingScene(engine::Scene&) {
    using engine::Color;
    engine::GameObject* cameraObject = engine::GameObject::Create("LoadingCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColor = Color::FromRgba8(20, 18, 16);

    engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    // Over every screen of the main scene, which is built underneath it before the loading ends;
    // below the consent panel and the damaged-save notice.
    ui::ScreenCanvas(canvas, kSortingOrder);
    engine::RectTransform* background = ui::Rect("Background", canvas->transform(), {0.5f, 0.5f}, {0, 0});
    background->Stretch();
    ui::Panel(background, Color::FromRgba8(28, 25, 22));
    ui::Picture(ui::Fill("Picture", background), "ui/loading_scene");
    ui::ShadowLabel(ui::Rect("Title", canvas->transform(), {0.5f, 1}, {960, 200}, {0, -260}), "HOLDOUT", 150,
                    engine::TextAnchor::MiddleCenter, ui::colors::Amber, true);
    ui::ShadowLabel(ui::Rect("Subtitle", canvas->transform(), {0.5f, 1}, {960, 80}, {0, -380}), "Survive below. Scavenge above.",
                    ui::type::Body, engine::TextAnchor::MiddleCenter, ui::colors::Parchment);
    // The progress: a bar filling from the left with its percentage on it, as the start-up writes
    // the number.
    engine::RectTransform* progress = ui::Rect("Progress", canvas->transform(), {0.5f, 0}, {800, 200}, {0, 220});
    ui::ShadowLabel(ui::Rect("Loading", progress, {0.5f, 1}, {560, 70}, {0, -35}), "LOADING", ui::type::Small,
                    engine::TextAnchor::MiddleCenter, ui::colors::Parchment, true);
    engine::RectTransform* track = ui::Rect("Track", progress, {0.5f, 0}, {800, 96}, {0, 48});
    ui::Picture(track, "ui/bar_background", true);
    engine::RectTransform* clip = ui::Fill("Clip", track, 8, 8, 8, 8);
    engine::RectTransform* fill = ui::Rect("Fill", clip, {0, 0}, {0, 0});
    fill->SetAnchors({0, 0}, {0, 1});
    fill->setPivot({0, 0.5f});
    fill->setSizeDelta({0, 0});
    ui::Picture(fill, "ui/bar_fill", true, ui::colors::Amber);
    // The number right-aligned against the centre, its sign just after it: "90%" as one word.
    engine::Text* percent = ui::ShadowLabel(ui::Rect("PercentText", progress, {0.5f, 0}, {200, 90}, {-100 + 14, 50}), "0",
                                            ui::type::Number, engine::TextAnchor::MiddleRight, ui::colors::Cream, true);
    ui::ShadowLabel(ui::Rect("Percent", progress, {0.5f, 0}, {80, 90}, {40 + 14, 50}), "%", ui::type::Number,
                    engine::TextAnchor::MiddleLeft, ui::colors::Cream, true);
    auto* bar = canvas->AddComponent<LoadingProgressBar>();
    bar->percentText = percent;
    bar->fill = fill;
    bar->bar = progress->gameObject();
    progress->gameObject()->SetActive(false);
    engine::Text* error = SaveErrorNotice::Build(canvas->transform(), true);
    error->gameObject()->SetActive(false);
    // The message of a damaged save outlives the loading screen until it has been read.
    static const int unloadWatch = 0;
    engine::SceneManager::sceneUnloaded().RemoveOwner(&unloadWatch);
    engine::SceneManager::sceneUnloaded().Add([](const std::string& name) {
        if (name == "Loading") SaveErrorNotice::CarryOver();
    }, &unloadWatch);

    auto* loadGame = engine::GameObject::Create("LoadGame")->AddComponent<LoadGame>();
    loadGame->percentText = percent;
    loadGame->errorText = error;
    try {
        const GameDataBundle& data = GameDataLoader::Get();
        FillReferences(*loadGame, data);
        if (data.inGameSettingsGameData.gameUiPanelsAddresses)
            RegisterConsentPanel(data.inGameSettingsGameData.gameUiPanelsAddresses->rodo_info);
    } catch (const std::exception& e) {
        // LoadGame finds its references missing and ends the run; the reason comes first.
        engine::Debug::LogError(std::string("The game data cannot be loaded: ") + e.what());
    }
}

}  // namespace

void RegisterLoadingScene() {
    RegisterFrameResetHook();
    engine::SceneManager::RegisterBuilder("Loading", BuildLoadingScene);
    RegisterComicTemplate();
    RegisterCancelConsentConfirmation();
}

}  // namespace game
