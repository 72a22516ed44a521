/*
 * Builds a scene that plays the comic by itself. Behind the comic lies a canvas with a picture,
 * the title and a replay button, which stays hidden until the controller finds the comic over. The
 * controller is created before the button, whose callback needs it, and receives the first comic
 * at the end.
 */
#include "game/scenes/quests/ComicScene.h"

#include <exception>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/frame/AudioManager.h"
#include "game/frame/data/GameDataLoader.h"
#include "game/quests/ComicAnimator.h"
#include "game/scenes/UiParts.h"
#include "game/scenes/quests/ComicSceneController.h"
#include "game/scenes/quests/ComicTemplate.h"

namespace game {

namespace {

void BuildComicScene(engine::Scene&) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->setTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColor = engine::Color::FromRgba8(28, 25, 22);
    cameraObject->AddComponent<engine::AudioListener>();
    engine::EventSystem::GetOrCreate();
    // The audio list comes from the game data. If loading throws, the error is logged and the
    // scene is still built, without that list being set.
    try {
        AudioManager::instance().allAudio = GameDataLoader::Get().audio;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("The game data cannot be loaded: ") + e.what());
    }

    // What stays when the comic has gone: the title and a button to watch it again.
    engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    ui::ScreenCanvas(canvas, 0);
    canvas->AddComponent<engine::GraphicRaycaster>();
    ui::Picture(ui::Fill("Picture", canvas->transform()), "ui/loading_scene");
    ui::ShadowLabel(ui::Rect("Title", canvas->transform(), {0.5f, 1}, {960, 200}, {0, -260}), "HOLDOUT", 150,
                    engine::TextAnchor::MiddleCenter, ui::colors::Amber, true);

    auto* controller = engine::GameObject::Create("ComicScene")->AddComponent<ComicSceneController>();
    engine::Button* replay = ui::RaisedButton("ReplayButton", canvas->transform(), {0.5f, 0}, {520, 130}, {0, 260},
                                              "WATCH AGAIN", ui::ButtonStyle::Action, [controller] { controller->Replay(); });
    // Hidden from the start; the controller's Update switches it according to the comic's state.
    replay->gameObject()->SetActive(false);
    controller->replayButton = replay->gameObject();
    // With no parent the comic brings its own canvas, so it can be destroyed and rebuilt without
    // touching this one.
    controller->comic = BuildComic(nullptr)->GetComponent<ComicAnimator>();
}

}  // namespace

// Nothing is built here; the builder runs when the scene "Comic" is loaded.
void RegisterComicScene() { engine::SceneManager::RegisterBuilder("Comic", &BuildComicScene); }

}  // namespace game
