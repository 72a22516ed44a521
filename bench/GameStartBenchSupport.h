#pragma once
// What the benchmarks of the real game's start share: a fresh engine, headless at the reference
// screen size and at a fixed moment, on a data folder the caller prepares, with the game registered
// and its loading scene started.
#include <functional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/persistence/DataFolder.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"
#include "game/scenes/Game.h"

namespace bench_support {

// `prepareFolder` runs once the folder is the data folder and before anything reads it.
inline void StartRealGame(const std::string& folder, const std::function<void()>& prepareFolder) {
    engine::Runtime::Reset();
    engine::Debug::SetEcho(false);
    engine::DataFolder::SetPath(folder);
    engine::Clock::SetLocalOffsetMinutes(0);
    engine::Clock::SetUtcNow(engine::DateTime::Utc(2026, 12, 26, 9, 0, 0));
    engine::Application::SetHeadless(true);
    engine::Screen::SetSize(1080, 1920);
    prepareFolder();
    game::RegisterGame();
    engine::SceneManager::LoadScene(game::StartSceneName(), engine::LoadSceneMode::Single);
}

}  // namespace bench_support
