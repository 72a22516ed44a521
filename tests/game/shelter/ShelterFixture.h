#pragma once
// A later run of the real game with a shelter in its save: rows of the room store written before
// the start, the main scene built from them, and helpers to reach rooms and tap them as a player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/frame/GameCameraController.h"
#include "game/frame/TimeText.h"
#include "game/frame/UserPreferences.h"
#include "game/shelter/Shelter.h"
#include "game/shelter/SheltersManager.h"
#include "game/shelter/SheltersTowerController.h"
#include "tests/support/LaterRunTest.h"

namespace testing_support {

class ShelterTest : public LaterRunTest {
protected:
    // A saved room: definition, identifier, level, build and upgrade start (empty: long ago).
    static ShelterSaveModel Row(const std::string& definition, const std::string& id, int lvl = 1,
                                const std::string& buildStart = "", const std::string& upgradeStart = "") {
        ShelterSaveModel row;
        row.uniqueID = id;
        row.shelterDataId = definition;
        row.startBuildTime = buildStart.empty() ? TimeText::MinValueText : buildStart;
        row.startUpgradeTime = upgradeStart.empty() ? TimeText::MinValueText : upgradeStart;
        row.isUpgrade = !upgradeStart.empty();
        row.lvl = lvl;
        return row;
    }
    // The clock's time `seconds` from now, as a saved time text.
    static std::string In(double seconds) { return TimeText::Write(engine::DateTime::UtcNow().AddSeconds(seconds)); }

    // Starts a later run whose save holds `rows` (and whatever `edit` adds), up to the game loaded.
    void StartWithRooms(const std::vector<ShelterSaveModel>& rows, const std::function<void(PlayerData&)>& edit = {}) {
        StartLaterRun([&](PlayerData& data) {
            data.money = 100000;
            data.gems = 1000;
            data.playerSaveData.lvl = 20;
            data.savedShelters.data = rows;
            // The save was written a minute ago, as a run that just ended leaves it.
            data.playerSaveData.lastTimeLogout = TimeText::Write(engine::DateTime::Now().AddSeconds(-60));
            if (edit) edit(data);
        });
    }

    static SheltersManager& Shelters() { return SheltersManager::instance(); }
    static SheltersTowerController& Tower() { return *Shelters().sheltersTowerController; }
    static PlayerData& Data() { return UserPreferences::instance().playerData; }
    // The room at `place` in the tower, the top one being 1.
    static Shelter* RoomAt(int place) {
        const auto& rooms = Shelters().shelters;
        return place >= 1 && place <= static_cast<int>(rooms.size()) ? rooms[static_cast<size_t>(place - 1)].get() : nullptr;
    }
    template <class Kind>
    static Kind* RoomAs(int place) {
        return dynamic_cast<Kind*>(RoomAt(place));
    }

    // Moves the shelter camera as near to height `y` as its range allows, and lets it come to
    // rest (a tap while it moves is taken for a scroll).
    void LookAt(float y) {
        engine::Camera* camera = engine::Camera::main();
        const auto* controller = camera->GetComponent<GameCameraController>();
        camera->transform()->setPosition({0, controller->ClampY(y), -10});
        game.Step();
        game.StepUntil([controller] { return !controller->isScroll; }, 300);
    }
    void LookAt(const Shelter* room) { LookAt(room->transform()->position().y); }
    void LookAtCreator() { LookAt(Tower().currentElementPos); }

    // A press and release of the mouse on the room's picture, as a player taps it.
    void TapRoom(const Shelter* room, float moveBetween = 0) {
        LookAt(room);
        const auto* area = room->GetComponent<engine::BoxCollider2D>();
        const engine::Rect bounds = area->bounds();
        const engine::Vector3 screen =
            engine::Camera::main()->WorldToScreenPoint({bounds.center().x, bounds.center().y, 0});
        engine::Input::FeedMousePosition({screen.x, screen.y});
        engine::Input::FeedMouseButton(0, true);
        game.Step();
        engine::Input::FeedMousePosition({screen.x + moveBetween, screen.y});
        engine::Input::FeedMouseButton(0, false);
        game.Step();
    }
};

}  // namespace testing_support
