#pragma once
// The look of each location: its scene name, palette and background pictures. One table, so the
// scenes, their parts and the map agree.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace game::expeditions {

struct LocationLook {
    std::string id;         // the location definition's Id
    std::string sceneName;  // the definition's scene name
    engine::Color sky;      // the camera's background behind the far layer
};

const std::vector<LocationLook>& LocationLooks();
const LocationLook* FindLook(const std::string& id);

// World layout of a location scene, in world units.
inline constexpr float PartWidth = 8.0f;       // both parts
inline constexpr float CameraHalfHeight = 5.0f;
inline constexpr float SceneWidth = CameraHalfHeight * 2 * 1080 / 1920;  // across the reference screen
inline constexpr float CameraHeight = 1.9f;    // the camera's y over the ground line
inline constexpr float CameraAhead = 1.0f;     // the travel view, ahead of the survivor

// Templates of the two parts of a location: "locations/<id>/center" and "locations/<id>/loop".
void RegisterLocationParts();
// Templates of the loot boxes ("loot/crate", ...), the puff and the star burst.
void RegisterLootTemplates();
inline constexpr const char* PuffTemplate = "effects/loot_puff";
inline constexpr const char* StarBurstTemplate = "effects/loot_stars";

}  // namespace game::expeditions
