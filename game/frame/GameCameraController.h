#pragma once
// Drag-scrolling of the shelter camera. One finger scrolls the tower up and down; after the finger
// lets go the view coasts on with the last drag step, and when pulled past the top or bottom edge
// the drag slows down like a rubber band and the view springs back into range. The game manager
// passes it the tower's edges and the height to jump to, and asks whether the view is scrolling so
// that a scroll is not taken for a tap on a room.
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

class GameCameraController : public engine::Component {
public:
    float maxXleft = 0;   // not used
    float maxXright = 0;  // not used
    float maxBot = -7;
    float maxTop = 18;
    bool isScroll = false;  // the view moved at least 0.02 units since the last frame
    float rubberSize = 2;   // not used
    float additionalBotSpace = 0;
    float decelerationFactor = 0.03f;
    float speedY = 0;
    float accelerationYValue = 0;  // the coasting step, world units a frame
    engine::Vector3 lastPos{0, 0, 0};
    float camerScrollSpeed = 2;
    float rubberBandStrengthFactor = 0.1f;  // hundreds of units past an edge where the drag stops
    engine::Ref<engine::Camera> myCamera;

    // Registers the camera and this controller with the game manager.
    void Awake() override;
    void Update() override;

    void SetGameCameraEdges(float top, float bot);
    // The view at (0, y, its z) at once.
    void SetPositionY(float y);
    // Whether touch 0 lies over a widget of the interface.
    static bool IsPointerOverUIObject();

    // The view centre's range: [maxBot + h, maxTop - h], h the camera's half height; only its top
    // when the tower is shorter than the view.
    float MinY() const;
    float MaxY() const;
    float ClampY(float y) const;

private:
    float HalfHeight() const;
};
