#pragma once
// The overlay of the empty build position below the deepest room: its build face opens the room
// shop (or tells that the power generators are overloaded), its removal face offers to clear the
// terrain obstacle there for money or gems.
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ShelterCreator_UI : public engine::Component {
public:
    engine::Ref<engine::GameObject> buidlPanel;
    engine::Ref<engine::GameObject> removeObstaclePanel;
    engine::Ref<engine::Text> premiumPriceHolder;
    engine::Ref<engine::Text> normalPriceHolder;
    engine::Ref<engine::Image> obstacleImage;
    engine::Ref<engine::GameObject> TutorialArrowAnimator;

    void OnBuyClick();
    void InitPrice(int normal, int premium);
    void DestroyObstacleNormal() { DestroyObstacle(false); }
    void DestroyObstaclePremium() { DestroyObstacle(true); }
    void OpenBuildPanel();
    void OpenRemoveObstaclePanel();
    void CloseAll();
    void Hide();
    void Unhide();

private:
    void DestroyObstacle(bool premium);
};
