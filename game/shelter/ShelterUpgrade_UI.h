#pragma once
// The room upgrade panel: the next level, the money and gem prices, the survivor-level gate, and
// what the room gains (a text with one or two bars, or a list of items). It starts a timed upgrade
// for money or an instant one for gems.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/IPlayerDeathListener.h"
#include "game/shelter/ItemIconPanel_UI.h"

struct ItemData;
class Shelter;

class ShelterUpgrade_UI : public engine::Component, public IPlayerDeathListener {
public:
    engine::Ref<engine::Text> shelterInfoHolder_name;
    engine::Ref<engine::Text> shelterInfoHolder_lvl;
    engine::Ref<engine::Text> moneyPriceHolder;
    engine::Ref<engine::Text> premiumPriceHolder;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::Button> premiumUpgradeButton;
    engine::Ref<engine::Text> lvlRequiredText;
    engine::Ref<engine::GameObject> textUpgradeInfoPanel;
    engine::Ref<engine::GameObject> textUpgrade1Panel;
    engine::Ref<engine::Text> textUpgradesInfo1;
    engine::Ref<engine::Text> fillInfo1;
    engine::Ref<engine::Image> fillImage1;
    engine::Ref<engine::GameObject> textUpgrade2Panel;
    engine::Ref<engine::Text> textUpgradesInfo2;
    engine::Ref<engine::Text> fillInfo2;
    engine::Ref<engine::Image> fillImage2;
    engine::Ref<engine::GameObject> itemsUpgradeInfoPanel;
    engine::Ref<engine::Text> upgradeTextInfo;
    engine::Ref<engine::Transform> itemsParent;
    engine::Ref<engine::Text> headerItems;
    std::string itemIconPrefab;  // the template of an item entry
    engine::Ref<engine::Text> instantText;
    engine::Ref<engine::Text> instantText2;
    engine::Ref<engine::Text> upgradeText1;
    engine::Ref<engine::Text> upgradeText2;
    engine::Color premiumColor = engine::Color::white();
    engine::Color normalColor = engine::Color::white();
    engine::Color lockColor = engine::Color::white();
    engine::Ref<engine::Transform> targetOpenAnim;  // the body that slides in
    engine::Ref<engine::Transform> initOpenPos;
    engine::Ref<engine::Transform> maxOpenPos;
    float openAnimSpeed = 1;
    engine::Vector3 defaultPos;
    engine::Ref<engine::Text> targetRequiredTextAnim;  // the label that fades in
    float targetRequiredSpeed = 1;
    engine::Color targetColor = engine::Color::white();
    engine::Color initColor = engine::Color::white();
    engine::Ref<Shelter> currentShelter;
    std::vector<engine::Ref<ItemIconPanel_UI>> itemIconPanels;

    void Awake() override;
    void OnEnable() override;

    void InitPanel(Shelter* shelter);
    void OpenPanel();
    void ClosePanel();
    bool IsOpen() const { return gameObject()->activeSelf(); }
    void DisplayTextUpgradeInfo(const std::string& text, int fillAmount, int maxFillAmount);
    void DisplayGroupTextUpgradeInfo(const std::string& text1, int fillAmount1, int maxFillAmount1,
                                     const std::string& text2, int fillAmount2, int maxFillAmount2);
    // The duration form: the two durations "08h 00m -> 07h 30m", the bar at after / before.
    void DisplayTextUpgradeInfo(const std::string& text, float fillAmount, float maxFillAmount);
    void DisplayItemsUpgradeInfo(const std::string& header, const std::vector<const ItemData*>& items);
    void CloseAllTypesUpgradesInfo();
    void DisablePremiumButton();
    void DisableUpgradeButton();
    void EnableUpgradeButton();
    void EnablePremiumButton();
    void OnUpgradeClick();
    void OnInstantUpgradeClick();
    void PlayClickSound();

    void OnPlayerDie() override {}
    void OnPlayerRespawn() override { ClosePanel(); }
    void OnPlayerRevive() override { ClosePanel(); }
    void AwakeRespawn() override {}

private:
    engine::Routine OpenAnimation();
    void PayAndUpgrade(bool instant);
    bool listensToDeath_ = false;
};
