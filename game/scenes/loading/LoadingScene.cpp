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
    // The progress: a pill with its number, as the start-up writes it.
    engine::RectTransform* progress = ui::Rect("Progress", canvas->transform(), {0.5f, 0}, {560, 110}, {0, 150});
    ui::Picture(progress, "ui/pill", true);
    engine::Text* percent = ui::ShadowLabel(ui::Rect("PercentText", progress, {0.5f, 0.5f}, {520, 100}), "0",
                                            ui::type::Number + 10, engine::TextAnchor::MiddleCenter, ui::colors::Cream, true);
    ui::ShadowLabel(ui::Rect("Loading", canvas->transform(), {0.5f, 0}, {560, 70}, {0, 340}), "Loading", ui::type::Small,
                    engine::TextAnchor::MiddleCenter, ui::colors::Parchment);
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
