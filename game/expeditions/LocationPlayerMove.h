#pragma once
// The survivor's figure on a location. It walks right while exploring, looks ahead every frame for
// the next event (a loot box, a choice room, an enemy, a quest or buff giver) with overlap tests,
// stops at it and hands it to the location run; it moves the location camera between the travel
// view (looking ahead) and the centred view (on the survivor), points the item-use effects at
// itself, and follows the survivor's death, revive and armour changes.
// While the first expedition runs, a second camera draws the location into a screen-sized texture
// for the tutorial's overlay.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Transform.h"
#include "game/player/IArmorChangeLisener.h"
#include "game/player/IPlayerDeathListener.h"

class AnimationController;
class ItemEffect;
class LootBox;

class LocationPlayerMove : public engine::Component, public IPlayerDeathListener, public IArmorChangeLisener {
public:
    // Layers of the location's world objects.
    static constexpr int LootLayer = 8;
    static constexpr int EnemyLayer = 9;
    static constexpr int NpcLayer = 10;

    engine::Ref<AnimationController> animationController;
    engine::Ref<engine::Transform> movingObject;
    float moveSpeed = 1;
    int pickItemLayerMask = 1 << LootLayer;
    int enemyLayerMask = 1 << EnemyLayer;
    int questNPClayerMask = 1 << NpcLayer;
    engine::Vector3 detectEnemyCubeSize{1.2f, 1.0f, 0}, detectEnemyCubeOffset{2.4f, 0.5f, 0};
    engine::Vector3 detectEnemyCubeSizeClose{0.2f, 1.0f, 0}, detectEnemyCubeOffsetClose{1.55f, 0.5f, 0};
    engine::Vector3 detectLootCubeSize{0.6f, 1.0f, 0}, detectLootCubeOffset{1.2f, 0.5f, 0};
    engine::Vector3 detectQuestCubeSize{0.3f, 1.0f, 0}, detectQuestCubeOffset{0.6f, 0.5f, 0};
    engine::Ref<ItemEffect> healingEffect, eatingEffect, energyEffect;
    engine::Ref<engine::SpriteRenderer> foodSpriteRenderer;
    float animSpeed_CameraCenter = 1.6f;
    engine::Ref<engine::Transform> cameraTransform;
    engine::Ref<engine::Camera> myCamera;
    engine::Vector3 cameraStartLocalPos;
    bool isMove = false;
    bool backToTravelCamera = false;
    bool centerOnSpineCamera = false;
    bool isCameraCenteredOnSpine = true;
    float camerYoffset = -0.147f;
    engine::Ref<engine::Camera> tutorialCamera;
    std::shared_ptr<engine::RenderTexture> tutorialCameraTexture;
    bool lastMoveState = false;
    engine::Ref<LootBox> actualColidLootBox;
    bool checkCloseDistanceColidEnemy = false;
    bool isFight = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartMove();
    void StopMove();
    void CenterCamera();
    bool CanExplore() const;
    LootBox* GetCurrentLootBox() const { return actualColidLootBox.get(); }
    void SetXPosition(float x);
    // Walks the figure straight to a point at one world unit a second, then faces right.
    engine::Routine GoToPoint(engine::Vector3 point);
    std::shared_ptr<engine::RenderTexture> GetTutorialCameraRenderTexture() const { return tutorialCameraTexture; }
    void CloseTutorialView();

    void OnPlayerDie() override;
    void OnPlayerRespawn() override {}
    void OnPlayerRevive() override;
    void AwakeRespawn() override {}
    void OnChangeArmor(const PlayerSkinSettings* oldSkin, const PlayerSkinSettings* newSkin) override;

private:
    void OpenTutorialView();
    void TestLoot(engine::Vector2 at);
    void TestEnemy(engine::Vector2 at);
    void TestChoiceRoom(engine::Vector2 at);
    void TestNpc(engine::Vector2 at);
    engine::Routine CenterCameraRoutine();
    engine::Routine BackToTravelCameraRoutine();
    void SetCameraLocalX(float x);
    bool listening_ = false;
};
