/*
 * Registers the game's scenes and checks that the scene manager then has a builder for the start
 * scene's name.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Scene.h"
#include "game/scenes/Game.h"
#include "tests/support/EngineTest.h"

namespace {

class GameRegistrationTest : public testing_support::EngineTest {};

TEST_F(GameRegistrationTest, TheStartSceneIsRegistered) {
    game::RegisterGame();
    EXPECT_TRUE(engine::SceneManager::HasBuilder(game::StartSceneName()));
}

}  // namespace
