/*
 * Builds the row of skill buttons from a fixed table, one card to a button. Each button gets its
 * skill type, item and controller along with references to the icon, covers and ammunition label
 * that its SkillButton works on, and a click goes straight to UseItem. The finished buttons are
 * handed to the SkillsPanel_UI, which is kept inactive until its list is complete.
 */
#include "game/scenes/fight/SkillsPanel.h"

#include <string>

#include "game/expeditions/skills/SkillButton.h"
#include "game/expeditions/fight/FightController.h"
#include "game/expeditions/skills/SkillController.h"
#include "game/expeditions/skills/SkillsPanel_UI.h"
#include "game/frame/GameManager.h"
#include "game/frame/data/SkillsSettings.h"
#include "game/scenes/UiParts.h"

namespace game {

namespace {

using engine::TextAnchor;
using namespace ui;

// `object` is the name in the script paths and `caption` the text on screen, so a caption can
// change without breaking a script.
struct SkillCard {
    SpecialItemType type;
    const char* object;
    const char* caption;
};

// The tutorial points at the first and the last: the bash and the flashbang.
constexpr SkillCard kCards[] = {
    {SpecialItemType::Bash, "BashButton", "BASH"},
    {SpecialItemType::Molotov, "MolotovButton", "MOLOTOV"},
    {SpecialItemType::Medkit, "MedkitButton", "MED-KIT"},
    {SpecialItemType::Flashbang, "FlashbangButton", "FLASH"},
};
constexpr float kButtonSize = 210;
// Measured from centre to centre: 250 for buttons 210 wide leaves a gap of 40.
constexpr float kSpacing = 250;

// Gives null when there is no game manager, no settings or no setup for the type, so the panel can
// still be built then and the button simply gets no item.
const ItemData* SkillItem(SpecialItemType type) {
    const SkillsSettings* skills = GameManager::HasInstance() ? GameManager::instance().skillsSettings : nullptr;
    const SkillsSettings::SkillSetup* setup = skills ? skills->GetSkillSetup(type) : nullptr;
    return setup ? setup->itemData : nullptr;
}

// The covers and labels let touches through, so a press anywhere on the button reaches its face.
// Later children are drawn over earlier ones: icon, cooldown, busy cover, tag, name.
SkillButton* BuildButton(engine::Transform* panel, const SkillCard& card, float x, SkillController* controller) {
    engine::RectTransform* rect = Rect(card.object, panel, {0.5f, 0.5f}, {kButtonSize, kButtonSize}, {x, 30});
    engine::Image* face = Picture(rect, "skills/button_face");
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = face;
    auto* skill = rect->gameObject()->AddComponent<SkillButton>();
    skill->Button = button;
    skill->specialItemType = card.type;
    skill->itemData = SkillItem(card.type);
    skill->skillController = controller;

    // The skill item's icon, put in by the button.
    engine::Image* icon = Picture(Rect("Icon", rect, {0.5f, 0.5f}, {128, 128}), "");
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    skill->skillIcon = icon;

    engine::Image* cooldown = Picture(Fill("Cooldown", rect), "skills/cooldown");
    cooldown->type = engine::Image::Type::Filled;
    cooldown->fillMethod = engine::Image::FillMethod::Radial360;
    cooldown->fillOrigin = static_cast<int>(engine::Image::Origin360::Top);
    cooldown->fillClockwise = false;
    // The cover opens from the top as a pie; at 0 nothing of it shows, so the button starts
    // without a cooldown.
    cooldown->fillAmount = 0;
    cooldown->raycastTarget = false;
    skill->disabledOverlay = cooldown;

    engine::Image* busy = Picture(Fill("Busy", rect), "skills/busy");
    busy->raycastTarget = false;
    skill->busyCover = busy->gameObject();
    busy->gameObject()->SetActive(false);

    engine::RectTransform* tag = Rect("AmmoTag", rect, {1, 0}, {96, 56}, {-22, 26});
    Picture(tag, "skills/ammo_tag")->raycastTarget = false;
    engine::Text* ammo = ShadowLabel(Fill("Ammo", tag), "", type::Small, TextAnchor::MiddleCenter, colors::Amber, true);
    ammo->raycastTarget = false;
    skill->ammoCounter = ammo;

    ShadowLabel(Rect("Name", rect, {0.5f, 0}, {240, 44}, {0, -26}), card.caption, type::Small, TextAnchor::MiddleCenter,
                colors::Cream, true)
        ->raycastTarget = false;
    // The callback's plain pointer is to a component on the button's own object, so the two go
    // together.
    button->onClick.AddListener([skill] { skill->UseItem(); });
    return skill;
}

}  // namespace

SkillsPanel_UI* BuildSkillsPanel(engine::Transform* parent, SkillController* controller, FightController* fight) {
    engine::RectTransform* rect = Rect("SkillsPanel", parent, {0.5f, 0}, {1040, 300}, {0, 185});
    // The window hides itself when made; the location shows it.
    rect->gameObject()->SetActive(false);
    auto* panel = rect->gameObject()->AddComponent<SkillsPanel_UI>();
    panel->fightController = fight;
    // Centres the row: four buttons give -250 * 3 / 2 = -375, then -125, 125 and 375. The outer
    // edges lie at 480 from the middle, inside the panel's half width of 520. A fifth card would
    // start at -500 and stick out.
    const float first = -kSpacing * (static_cast<float>(std::size(kCards)) - 1) / 2;
    for (size_t i = 0; i < std::size(kCards); ++i)
        panel->skillButtons.push_back(BuildButton(rect, kCards[i], first + kSpacing * static_cast<float>(i), controller));
    // Switched on only now, so that the panel's start-up finds the fight controller and all
    // buttons set.
    rect->gameObject()->SetActive(true);
    return panel;
}

}  // namespace game
