#pragma once
// The quest giver's panel: the giver's portrait and words, the items asked for with what the
// survivor holds of each ("held/needed"), the items offered ("xN"), and three buttons: hand in from
// the hands and backpack, hand in from every container (the shelter's storage too), or decline and
// meet the giver again on a later visit.
#include <string>

#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct ItemData;
struct QuestData;

class QuestPanel_UI : public engine::Component {
public:
    engine::Ref<engine::GameObject> myPanel;
    engine::Ref<engine::Transform> questNeedItemsContainer, questOfferItemsContainer;
    engine::Ref<engine::Text> questTextDialog;
    engine::Ref<engine::Text> questTitle;
    engine::Ref<engine::Image> npcPortrait;
    std::string rowTemplate;  // an ItemQuest_UI row
    engine::Ref<engine::Image> acceptButtonImage;
    engine::Ref<engine::Text> acceptButtonText;
    engine::Ref<engine::Image> getButtonImage;
    engine::Ref<engine::Text> getButtonText;
    std::string activImage, deacticImage;
    engine::Color activTextColor, deactivTextColor, activColor, deactivColor;
    const QuestData* questData = nullptr;
    // Every required item is held over the hands, the storage and the backpack.
    bool canGet = false;
    // Every required item is held in the hands and the backpack, the only containers the
    // hand-in from the location takes from.
    bool canAccept = false;

    void Init(const QuestData* quest);
    void Clear();
    void ActivAcceptButton(bool value);
    void ActivGetButton(bool value);
    void OpenPanel();
    void ClosePanel();
    bool IsOpen() const;

    void OnAcceptClick();
    void OnGetClick();
    void OnDenyClick();

    // Units of the item in the survivor's hands and backpack.
    static int HeldOnLocation(const std::string& itemId);

private:
    static void SetButton(engine::Image* image, engine::Text* text, bool value, const std::string& activ,
                          const std::string& deactiv, engine::Color activText, engine::Color deactivText);
    void Leave();
    void SaveState(bool complete) const;
    static engine::Routine AddItems(const QuestData* quest);
    static engine::Routine AddItemsEverywhere(const QuestData* quest);
    static engine::Routine WhenRemovalsApplied();
    static void PutWhereItFits(const ItemData* item, int rest);
    static void QuestRewarded(const QuestData* quest);
};
