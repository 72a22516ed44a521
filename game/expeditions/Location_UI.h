#pragma once
// The on-screen panel of a location: its name, picture, room progress and risk, copies of the
// survivor's hand slots, the explore and retreat buttons; it switches its layout between exploring,
// fighting, the quest, buff and choice panels, the win panel and the death state, counts handled
// rooms, asks before a retreat from a fight and takes the survivor home when the location is left.
// While the first expedition runs, its arrows point the player through each step.
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleSystem.h"

class FightSlotsController_UI;
class IRandomChoiceGenerator;
class ItemDetails_UI;
class QuestPanel_UI;
class SlotItem;
class SkillsPanel_UI;
class SlotItemHoldItem;
class TravelItemsAnimator;
class WinPanel_UI;
struct EnemyData;
struct ItemData;
struct LocationSettingsData;
struct QuestData;

class Location_UI : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;  // what CloseLocationUI hides
    engine::Ref<engine::Text> locationName;
    engine::Ref<engine::Text> tripsCount;
    engine::Ref<engine::Image> locationImage;
    engine::Ref<engine::Transform> slotsParent;
    std::string slotTemplate;
    const LocationSettingsData* acutalLocation = nullptr;
    engine::Ref<ItemDetails_UI> itemDetails_UI;
    engine::Ref<WinPanel_UI> winPanel_UI;
    engine::Ref<QuestPanel_UI> questPanel_UI;
    engine::Ref<engine::GameObject> buffPanel_UI;
    engine::Ref<engine::GameObject> choicePanel_UI;  // holds a ChoiceRoomPanelController
    engine::Ref<SkillsPanel_UI> skillPanel;
    engine::Ref<TravelItemsAnimator> travelItemsAnimator;
    engine::Ref<engine::UiParticleSystem> confetti;
    engine::Ref<engine::GameObject> exploreButtons, fightButtons;
    engine::Ref<engine::Button> exploreButoon;
    engine::Ref<engine::GameObject> header, slotsObject, exploreSlots, fightSlots;
    // The fight's consumables bar (the `fightSlots` region); refreshed at every fight start.
    engine::Ref<FightSlotsController_UI> fightSlotsController_UI;
    engine::Ref<engine::Text> riskText;
    std::vector<engine::Ref<SlotItemHoldItem>> slots;
    bool exploreAfterFight = false;
    bool fightRetreatClicked = false;
    engine::Ref<engine::Image> retreatLostItemIcon;
    engine::Ref<engine::Text> retreatLostCountText;
    engine::Ref<engine::GameObject> moneyIcon;
    engine::Ref<engine::GameObject> RetreatButtonInExplore, RetreatButtonInFight;
    // The first expedition's arrows: over the skill buttons in the panel's order, at the explore
    // button, at the fight, at the win panel's take button and at the loot box.
    std::vector<engine::Ref<engine::GameObject>> SkillsTutorialArrows;
    engine::Ref<engine::GameObject> arrowTutorial_Explore, arrowTutorialLootbox, arrowTutorial_Fight, ClaimWinPanelArrow;
    engine::Ref<engine::GameObject> _levelCompletedWindow;
    engine::Ref<SlotItem> itemToLostWhenRetreat;
    int lostCashValueWhenRetreat = 0;
    std::string actualSetup;

    void Start() override;

    void SetInfo();
    void AddToTrip();
    void DisplayRisk(float value);
    void ExploreSetup();
    void FightSetup();
    void SetupQuestPanel(const QuestData* quest);
    void ShowBuffPanel();
    void ShowChoiceRoomPanel(IRandomChoiceGenerator* generator);
    void SetupWindPanel(const EnemyData* enemy);
    void SetupDeathPanel();
    void LastSetup();
    void ShowLevelCompleted();
    void SetupGoToEndPanel();
    void ActivEploreButtons();
    void ActivFightButtons();
    void DeactivButtons();
    void CloseLocationUI(bool value);

    void OnExploreClick();
    void OnFightClick();
    void OnRetreatClick();
    void OnRetreat();
    void TakeRetreatPunishment();
    void PlayClickAudio();
    void PlayEndLocationConfetti();

    void Retreat();
    void RetreatAfterRespawn();

    void SetEquipmentSlots();
    void RefreshEquipmentSlots();
    void RefreshSlotsInMainEquipment();
    int GetItemCount(const std::string& id) const;
    bool RemoveItem(const std::string& id);
    void OpenItemDetails(SlotItem* slot);
    void OpenItemAdDeatils(const ItemData* item);

private:
    void CloseSidePanels();
    void CloseRoomPanels();
    void HideObjectsWhenNpcISVisible();
    static void Show(engine::GameObject* part, bool value);
};
