/*
 * Runs the ordinary start-up with a helper object that outlives the scene change.
 * BuildShelterWalkTestScene creates the helper and loads "Loading"; the helper's coroutine waits
 * for GameManager to report the save as loaded, adds the rooms that are lacking, saves, and starts
 * work in the workshop.
 */
#include "game/scenes/shelterwalktest/ShelterWalkTestScene.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Scene.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/UserPreferences.h"
#include "game/shelter/Shelter.h"
#include "game/shelter/SheltersManager.h"

namespace game {

namespace {

// Top to bottom; the workshop is the room that works.
constexpr const char* kRooms[] = {"workshop", "storage_room", "garden", "kitchen"};

class ShelterWalkTestBuilder : public engine::Component {
public:
    void Start() override { StartCoroutine(BuildWhenLoaded()); }

private:
    engine::Routine BuildWhenLoaded() {
        // HasInstance is asked first because the manager may not exist yet while the loading scene
        // starts.
        co_await engine::Until([] { return GameManager::HasInstance() && GameManager::instance().isLoad; });
        SheltersManager& manager = SheltersManager::instance();
        ShelterSaveDataStore& rows = UserPreferences::instance().playerData.savedShelters;
        // Counts from the shelters already there, taking them as the first entries of kRooms: with
        // two present, i runs from 2 and adds the garden and the kitchen. With four or more
        // nothing is built.
        for (size_t i = manager.shelters.size(); i < std::size(kRooms); ++i) {
            const ShelterData* data = GameDataManager::instance().GetShelterDataById(kRooms[i]);
            manager.RemoveTerrainObstacleOnCreatorPos();
            // The save row comes first, since its id ties the built room to it.
            const std::string id = rows.SaveShelter(*data);
            if (Shelter* room = manager.BuildShelter(data, id, 1)) room->SkipBuildShelter();
            manager.GenerateNextTerrainObstacles();
        }
        UserPreferences::instance().Save();
        // The room's own start of a job, as its crafting will call it.
        for (const auto& ref : manager.shelters)
            if (Shelter* room = ref.get(); room && room->GetShelterDataId() == kRooms[0]) room->OnRoomStartNewWork();
        engine::Debug::Log("ShelterWalkTest ready");
    }
};

void BuildShelterWalkTestScene(engine::Scene&) {
    engine::GameObject* builder = engine::GameObject::Create("ShelterWalkTestBuilder");
    // Without this the scene load below would destroy the helper and end its coroutine.
    engine::GameObject::DontDestroyOnLoad(builder);
    builder->AddComponent<ShelterWalkTestBuilder>();
    engine::SceneManager::LoadScene("Loading");
}

}  // namespace

void RegisterShelterWalkTestScene() { engine::SceneManager::RegisterBuilder("ShelterWalkTest", BuildShelterWalkTestScene); }

}  // namespace game
