#pragma once
// The equipment screen of a loaded shelter, with storage rooms of the sections a test asks for,
// and a mouse to work it: press, move and release on cells as a player does.
#include <string>

#include "engine/input/Input.h"
#include "game/frame/data/GameSettings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/items/Equipment_UI.h"
#include "game/items/ItemDetails_UI.h"
#include "game/items/SwipeEquipmentSlots.h"
#include "tests/game/player/SurvivorFixture.h"

namespace testing_support {

class EquipmentScreenTest : public SurvivorTest {
protected:
    // A loaded shelter with a general, a weapon and a fridge section, the screen open on storage.
    void OpenScreen(int storageCells = 30, int weaponCells = 10, int fridgeCells = 10) {
        StartShelter();
        if (storageCells > 0) AddRoom(StorageType::Storage, storageCells, storageCells);
        if (weaponCells > 0) AddRoom(StorageType::Weapon, weaponCells, weaponCells);
        if (fridgeCells > 0) AddRoom(StorageType::Fridge, fridgeCells, fridgeCells);
        Hud().OpenEquipment();
        game.Step(2);
        ASSERT_TRUE(Screen().IsOpen());
    }

    static Equipment_UI& Screen() { return *Hub().equipment_UI; }
    static ItemDetails_UI& Details() { return *Screen().itemDetails_UI; }
    static SwipeEquipmentSlots& Swiper() { return *Screen().swiper; }

    static engine::Vector2 Centre(const engine::Component* part) {
        engine::UiSystem::UpdateCanvases();
        auto* rect = dynamic_cast<engine::RectTransform*>(part->transform());
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    // The width of one storage page on the screen, in pixels.
    static float PageWidth() { return Swiper().oneViewWidth * Swiper().content->lossyScale().x; }

    void Press(engine::Vector2 at) {
        engine::Input::FeedMousePosition(at);
        engine::Input::FeedMouseButton(0, true);
        game.Step();
    }
    // Moves the held pointer there over a few frames.
    void MoveTo(engine::Vector2 from, engine::Vector2 to, int frames = 6) {
        for (int i = 1; i <= frames; ++i) {
            engine::Input::FeedMousePosition(engine::Vector2::Lerp(from, to, static_cast<float>(i) / frames));
            game.Step();
        }
    }
    void Release(engine::Vector2 at) {
        engine::Input::FeedMousePosition(at);
        engine::Input::FeedMouseButton(0, false);
        game.Step();
    }
    // A press on `from`, held `hold` seconds, dragged to `to` and let go.
    void Drag(engine::Vector2 from, engine::Vector2 to, double hold = 0) {
        Press(from);
        if (hold > 0) game.StepSeconds(hold);
        MoveTo(from, to);
        Release(to);
        game.Step();
    }
    void Drag(const engine::Component* from, const engine::Component* to, double hold = 0) {
        Drag(Centre(from), Centre(to), hold);
    }
    void Tap(const engine::Component* part) {
        Press(Centre(part));
        Release(Centre(part));
        game.Step();
    }

    static SlotItem* StorageCell(int i) { return Storage().GetSlotItemOnIndex(i); }
    static SlotItem* BackpackCell(int i) { return Backpack().GetSlotItemOnIndex(i); }
    static float HoldSeconds() { return GameSettings::Instance()->holdTimeToStartDragItemInStorage; }
};

}  // namespace testing_support
