#pragma once
// A bubble over a room for one of its jobs: the product's icon (or a text), a progress bar with
// the remaining time and, once the job's timer has passed, a pulsing ready state. Tapping a ready
// bubble collects the product through the room's callback; tapping one that is not ready opens
// the room.
//
// Still to come with the fly-in issue: the icon flying to the storage button when a product is
// collected (AddToStorageAnimator_UI); the collect sound plays already.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/TimerListener.h"

struct ItemData;
class ShelterObject_UI;

class CollectItem_UI : public engine::Component {
public:
    using CollectAction = std::function<void(const std::string& timerId, std::function<void()> animation)>;
    using DisassembleCollectAction =
        std::function<void(const std::string& timerId, std::function<void(const std::vector<int>&)> animation)>;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> repairIcon;
    engine::Ref<engine::Image> gymIcon;
    engine::Ref<engine::Text> textNoIcon;
    engine::Ref<engine::RectTransform> iconRectTransform;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> normalBackground;
    engine::Ref<engine::GameObject> disassembleBackground;
    engine::Ref<engine::Image> progressImage_craft;
    engine::Ref<engine::Text> prorgessText;
    engine::Ref<engine::Text> readyToCollectText;
    engine::Ref<engine::Image> backgroundImage;
    std::string timerId;
    CollectAction onIitemClickEvent;
    DisassembleCollectAction onIitemClickEvent2;
    const ItemData* item = nullptr;
    TimerListenerPtr timerListener = std::make_shared<TimerListener>();
    bool canCollect = false;
    engine::Ref<ShelterObject_UI> myShelterObject;
    engine::Vector3 startScale{1, 1, 1};
    engine::Vector3 endScale{1.12f, 1.12f, 1};
    float animTime = 2.5f;
    engine::RoutineHandle anim;
    bool dissassembleReturn = false;

    // A product bubble (type 0) or a disassembly bubble (type 1).
    void Init(const ItemData* item, const std::string& timerId, CollectAction onItemClick, ShelterObject_UI* overlay,
              int type = 0);
    void Init(const ItemData* item, const std::string& timerId, DisassembleCollectAction onItemClick,
              ShelterObject_UI* overlay, int type = 1);
    // A gym training bubble: a text instead of an icon, no collect callback, never ready by itself.
    void Init(const std::string& name, const std::string& timerId);
    void DisplayRepairIcon();
    void OnOneTikTimer(float seconds, float percent, const std::string& timerId);
    void OnOneTikTimerGym(float seconds, float percent, const std::string& timerId);
    void OnPassTimer(const std::string& timerId);
    void SkipToCollect();
    void RefreshAnim();
    void StopAnim();
    void Collect();
    void AnimCollect();
    void AnimCollectDisAssemble(const std::vector<int>& itemsIndex);
    void DisplayCraftProgress(float percent, float time);

    void OnDestroy() override;

private:
    void StartCounting(const ItemData* product, const std::string& id, ShelterObject_UI* overlay, int type);
    void FollowTimer(bool gym);
    void DetachListener();
    void ShowCounting();
};
