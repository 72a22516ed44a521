#pragma once
// The shelter's layout in world units, shared by the world, the room templates and the overlays.
// The phone screen shows 18 units across; one room position is 7 units tall, and the rooms stack
// downward from the surface at height 7.
#include "engine/core/Math.h"

namespace game::shelter {

inline constexpr float CameraHalfHeight = 16;
inline constexpr float SceneWidth = CameraHalfHeight * 2 * 1080 / 1920;  // across the reference screen
inline constexpr float ElementHeight = 7;
inline constexpr float FirstElementPos = 3.5f;   // the top room's centre
inline constexpr float SurfaceHeight = 7;        // the ground line
inline constexpr float ShaftX = -7.1f;            // the elevator shaft, left of the rooms
inline constexpr float InteriorX = 1.3f;          // the room box, right of the shaft
inline constexpr engine::Vector2 RoomSize{14.2f, 7};
inline constexpr float FloorY = -2.8f;            // the floor inside a room, from its centre
inline constexpr float ElevatorMoveHeight = 7;
inline constexpr float NodeY = FloorY + 0.2f;     // where feet stand on a room's walking graph
inline constexpr float CabinY = FloorY + 1.85f;   // the cabin's centre, from its room's centre

// Drawing order of the world: back to front.
namespace order {
inline constexpr int Earth = -100;
inline constexpr int Surface = -90;
inline constexpr int House = -80;
inline constexpr int Bedrock = -30;
inline constexpr int DigSite = -20;
inline constexpr int Obstacle = -10;  // fills a build position, behind the rooms around it
inline constexpr int Room = 0;
inline constexpr int Cabin = 1;
inline constexpr int Survivor = 10;  // his shadow just below, his effects up to 10 above
inline constexpr int Doors = 30;     // in front of the survivor in the cabin
inline constexpr int DoorFrame = 31; // the doors slide open behind its jambs
inline constexpr int Construction = 35;
inline constexpr int Light = 36;
}  // namespace order

}  // namespace game::shelter
