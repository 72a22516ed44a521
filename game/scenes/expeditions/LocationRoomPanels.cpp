/*
 * Builds the figures and the panels for the rooms of a location where the player meets a gift, a
 * choice or a quest. The figures and the quest's item row are registered as named builders, to be
 * made when their template is asked for, while the three panels are built at once under the body
 * they are given. Each panel builder puts a controller on its root, fills the controller's fields
 * with widgets and points the captioned buttons back at it. The result is stored in Location_UI,
 * as a game object for buffs and choice and as a component for the quest.
 */
#include "game/scenes/expeditions/LocationRoomPanels.h"

#include "engine/assets/Templates.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "game/expeditions/LocationPlayerMove.h"
#include "game/expeditions/Location_UI.h"
#include "game/expeditions/buffs/BuffButtonController.h"
#include "game/expeditions/buffs/BuffNpcController.h"
#include "game/expeditions/buffs/BuffPanelController.h"
#include "game/expeditions/choice/ChoiceRoomButtonController.h"
#include "game/expeditions/choice/ChoiceRoomController.h"
#include "game/expeditions/choice/ChoiceRoomPanelController.h"
#include "game/expeditions/quests/ItemQuest_UI.h"
#include "game/expeditions/quests/QuestNpcController.h"
#include "game/expeditions/quests/QuestPanel_UI.h"
#include "game/scenes/UiParts.h"
#include "game/scenes/expeditions/HiddenWhileLooting.h"

namespace game {

namespace {

using engine::TextAnchor;
using engine::Vector2;
using namespace ui;

// Behind the survivor (his renderers sort from 0) and in front of the loot boxes.
constexpr int kNpcOrder = -6;

// The buff panel's controller gets all three tints. Each card is also built in the normal one, so
// that is the look it has until something recolours its background.
const engine::Color kNormal = engine::Color::FromRgba8(86, 112, 122);
const engine::Color kEpic = engine::Color::FromRgba8(138, 90, 176);
const engine::Color kLegendary = engine::Color::FromRgba8(226, 146, 44);

// --- figures on the location ----------------------------------------------------------------------

engine::GameObject* Figure(engine::Transform* parent, const std::string& name, const std::string& sprite, int layer,
                           Vector2 colliderSize) {
    // The root carries the layer and the collider while the picture hangs on a child, so the art
    // can be shifted or scaled without touching what the player bumps into.
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    root->setLayer(layer);
    engine::GameObject* art = engine::GameObject::Create("Art", root->transform());
    auto* picture = art->AddComponent<engine::SpriteRenderer>();
    picture->sprite = engine::Sprites::Get(sprite);
    picture->setSortingOrder(kNpcOrder);
    auto* collider = root->AddComponent<engine::BoxCollider2D>();
    collider->size = colliderSize;
    // Lifts the box by half its height so that its lower edge is level with the root. A box 1.8
    // high gets an offset of 0.9 and spans 0 to 1.8; without the offset half of it would lie below
    // the root.
    collider->offset = {0, colliderSize.y / 2};
    return root;
}

engine::GameObject* BuildBuffGiver(engine::Transform* parent) {
    engine::GameObject* root = Figure(parent, "BuffGiver", "npc/buff_giver", LocationPlayerMove::NpcLayer, {0.6f, 1.8f});
    root->AddComponent<BuffNpcController>();
    return root;
}

engine::GameObject* BuildQuestGiver(engine::Transform* parent) {
    engine::GameObject* root = Figure(parent, "QuestGiver", "npc/quest_giver", LocationPlayerMove::NpcLayer, {0.6f, 1.8f});
    root->AddComponent<QuestNpcController>();
    return root;
}

engine::GameObject* BuildChoiceRoom(engine::Transform* parent) {
    // Put together like the two givers but on the loot layer, with a lower and wider box: 0.8 by
    // 1.2 against 0.6 by 1.8. Code that filters by layer finds it among the loot and not among the
    // NPCs.
    engine::GameObject* root = Figure(parent, "ChoiceRoom", "npc/choice_room", LocationPlayerMove::LootLayer, {0.8f, 1.2f});
    root->AddComponent<ChoiceRoomController>();
    return root;
}

// --- the quest panel's item row -------------------------------------------------------------------

engine::GameObject* BuildQuestItemRow(engine::Transform* parent) {
    engine::RectTransform* cell = Rect("QuestItem", parent, {0.5f, 0.5f}, {170, 170});
    Picture(cell, "ui/slot", true);
    auto* row = cell->gameObject()->AddComponent<ItemQuest_UI>();
    row->iconImage = Picture(Fill("Icon", cell, 24, 34, 24, 14), "");
    row->iconImage->preserveAspect = true;
    row->iconImage->raycastTarget = false;
    // Held and Offered take the same 170 by 56 strip at the foot of the cell, and both are built
    // active. The row component gets them as inValue and bottomValue, so it can show one and hide
    // the other; with both on, the two texts overlap.
    engine::RectTransform* held = Rect("Held", cell, {0.5f, 0}, {170, 56}, {0, 4});
    Picture(held, "ui/pill", true)->raycastTarget = false;
    row->needValueHolder =
        ShadowLabel(Fill("Value", held, 6, 2, 6, 0), "0/0", type::Small, TextAnchor::MiddleCenter, colors::Cream, true);
    engine::RectTransform* offered = Rect("Offered", cell, {0.5f, 0}, {170, 56}, {0, 4});
    row->actualValueHolder = ShadowLabel(Fill("Value", offered, 6, 2, 14, 0), "x0", type::Small, TextAnchor::MiddleRight,
                                         colors::Cream, true);
    row->inValue = held->gameObject();
    row->bottomValue = offered->gameObject();
    return cell->gameObject();
}

engine::RectTransform* ItemRow(const std::string& name, engine::Transform* parent, float top) {
    // The top argument is a distance down from the parent's upper edge, so it is negated for y:
    // 490 becomes -490.
    engine::RectTransform* rect = Rect(name, parent, {0.5f, 1}, {860, 190}, {0, -top});
    auto* row = rect->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 22;
    row->childAlignment = TextAnchor::MiddleCenter;
    // The group places the cells but leaves their size alone, so they keep the 170 they were built
    // with. Four cells need 4 * 170 + 3 * 22 = 746 of the 860 width; five need 938 and run past
    // the row.
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    return rect;
}

// --- the panels -----------------------------------------------------------------------------------

// A panel over the whole screen whose dim layer keeps taps off the location's buttons below.
engine::RectTransform* ModalRoot(const std::string& name, engine::Transform* body) {
    engine::RectTransform* root = Fill(name, body);
    DimBackground(root);
    // Hidden before the caller adds anything, so a component put on this root stays dormant while
    // its fields are filled and wakes when the panel is first shown. A component that must be live
    // earlier belongs on a parent, as in the quest panel.
    root->gameObject()->SetActive(false);
    return root;
}

BuffButtonController* BuildBuffButton(engine::Transform* parent, int index) {
    // Cards are 250 high and 272 apart, which leaves a gap of 22: index 0 sits at -340, index 1 at
    // -612 and index 2 at -884.
    engine::RectTransform* rect = Rect("Buff" + std::to_string(index), parent, {0.5f, 1}, {860, 250},
                                       {0, -340.0f - index * 272.0f});
    engine::Image* background = Picture(rect, "buffs/card", true, kNormal);
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = background;
    auto* view = rect->gameObject()->AddComponent<BuffButtonController>();
    engine::RectTransform* well = Rect("IconWell", rect, {0, 0.5f}, {196, 196}, {124, 0});
    Picture(well, "ui/slot", true)->raycastTarget = false;
    engine::Image* icon = Picture(Fill("Icon", well, 28, 28, 28, 28), "buffs/attack");
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    view->BackgroundBaffImage = background;
    view->BuffImage = icon;
    view->BuffText = ShadowLabel(Rect("Value", rect, {0, 1}, {560, 100}, {520, -70}), "+0%", type::Title,
                                 TextAnchor::MiddleLeft, colors::Amber, true);
    view->DescriptionBuffText = ShadowLabel(Rect("Description", rect, {0, 0}, {580, 100}, {530, 70}), "", type::Body,
                                            TextAnchor::MiddleLeft, colors::Cream);
    // No click listener is added in this builder. The view holds the button and the panel
    // controller holds the view, which is the path by which a click can be tied to an offer.
    view->button = button;
    return view;
}

void BuildBuffPanel(Location_UI* panel, engine::Transform* body) {
    engine::RectTransform* root = ModalRoot("BuffPanel", body);
    engine::RectTransform* window = Window("Window", root, {0.5f, 0.5f}, {960, 1420}, {0, -20});
    TitleRibbon(window, "TRADER'S GIFT", 660);
    ShadowLabel(Rect("Caption", window, {0.5f, 1}, {860, 70}, {0, -165}), "Pick one boost for this trip", type::Body,
                TextAnchor::MiddleCenter, colors::Parchment);
    // Enabled with the panel, it draws an offer then.
    auto* controller = root->gameObject()->AddComponent<BuffPanelController>();
    // The tints and sprite names are set while the root is still inactive. They have to be in
    // place before the panel opens, since the offer is drawn at that moment.
    controller->_normalColor = kNormal;
    controller->_epicColor = kEpic;
    controller->_legendaryColor = kLegendary;
    controller->_attackSprite = "buffs/attack";
    controller->_defenceSprite = "buffs/defence";
    controller->_resourcesGatherSprite = "buffs/gather";
    controller->_skillDamageSprite = "buffs/skill_damage";
    controller->_maxAmmoCapacitySprite = "buffs/max_ammo";
    controller->_skillCooldownReductionSprite = "buffs/cooldown";
    // The order in the list is the order down the window, so entry 0 is the top card. A fourth
    // card would land at -1156 and run into the buttons at the foot of the 1420 high window.
    for (int i = 0; i < 3; ++i) controller->_buttons.push_back(BuildBuffButton(window, i));
    // Measured from the window's middle, this button spans -450 to 110 and the next one 130 to
    // 430. Only 20 is left between them, so widening one means moving the other.
    RaisedButton("RegenerateButton", window, {0.5f, 0}, {560, 150}, {-170, 130}, "NEW OFFER", ButtonStyle::Premium,
                 [controller] { controller->RegenerateBufsCommand(); }, "ui/ad_video");
    // LEAVE runs the controller's AcceptCommand and not a plain hide, so a change to that command
    // changes this button as well.
    RaisedButton("LeaveButton", window, {0.5f, 0}, {300, 150}, {280, 130}, "LEAVE", ButtonStyle::Neutral,
                 [controller] { controller->AcceptCommand(); });
    panel->buffPanel_UI = root->gameObject();
}

engine::Button* BuildChoiceButton(engine::Transform* window, const std::string& name, float x,
                                  std::function<void()> onClick) {
    // With a width of 400, the callers' x of -215 and 215 give spans of -415 to -15 and 15 to 415,
    // a gap of 30 in the middle of the window.
    engine::RectTransform* rect = Rect(name, window, {0.5f, 1}, {400, 470}, {x, -480});
    engine::Image* face = Picture(rect, "ui/slot", true);
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = face;
    button->onClick.AddListener(std::move(onClick));
    // Sits on the same object as the button, so it can be reached from the returned Button with
    // GetComponent.
    rect->gameObject()->AddComponent<ChoiceRoomButtonController>();
    ShadowLabel(Rect("Count", rect, {0.5f, 0}, {360, 80}, {0, 60}), "", type::Number, TextAnchor::MiddleCenter,
                colors::Amber, true);
    return button;
}

void BuildChoicePanel(Location_UI* panel, engine::Transform* body) {
    engine::RectTransform* root = ModalRoot("ChoicePanel", body);
    // Created before the buttons because their click handlers capture this pointer. It lives on
    // the root above them, so it goes away together with the buttons that call it.
    auto* controller = root->gameObject()->AddComponent<ChoiceRoomPanelController>();
    engine::RectTransform* window = Window("Window", root, {0.5f, 0.5f}, {960, 1040}, {0, -20});
    TitleRibbon(window, "PICK ONE", 560);
    ShadowLabel(Rect("Caption", window, {0.5f, 1}, {860, 70}, {0, -165}), "Only one of them can be opened",
                type::Body, TextAnchor::MiddleCenter, colors::Parchment);
    controller->_firstButton = BuildChoiceButton(window, "FirstBox", -215, [controller] { controller->FirstButtonCommand(); });
    controller->_secondButton =
        BuildChoiceButton(window, "SecondBox", 215, [controller] { controller->SecondButtonCommand(); });
    // Where a box's picture sits in its button: above the count.
    engine::RectTransform* layout = Rect("BoxPictureLayout", window, {0.5f, 0.5f}, {300, 300}, {0, 40});
    // This rectangle has no graphic and is switched off; it carries a position and a size of 300
    // by 300 for the controller to use.
    layout->gameObject()->SetActive(false);
    controller->_imageRectTransform = layout;
    RaisedButton("RegenerateButton", window, {0.5f, 0}, {600, 150}, {0, 130}, "NEW BOXES", ButtonStyle::Premium,
                 [controller] { controller->RegenerateLootsCommand(); }, "ui/ad_video");
    auto* underLooting = root->gameObject()->AddComponent<HiddenWhileLooting>();
    // Takes the root's direct children as they stand now, so it has to come after the window is
    // built; a child added to the root later would not be in the list. The root itself is left out
    // because it carries the controller and this component, which would be switched off with it.
    for (engine::Transform* part : root->children()) underLooting->parts.push_back(part->gameObject());
    panel->choicePanel_UI = root->gameObject();
}

void BuildQuestPanel(Location_UI* panel, engine::Transform* body) {
    // The panel's component stays live on its root; what opens and closes is the main part.
    engine::RectTransform* root = Fill("QuestPanel", body);
    auto* quest = root->gameObject()->AddComponent<QuestPanel_UI>();
    engine::RectTransform* main = ModalRoot("Main", root);
    engine::RectTransform* window = Window("Window", main, {0.5f, 0.5f}, {980, 1480}, {0, -20});
    quest->questTitle = TitleRibbon(window, "", 680);
    engine::RectTransform* portrait = Rect("Portrait", window, {0, 1}, {230, 230}, {170, -250});
    Picture(portrait, "ui/avatar_frame")->raycastTarget = false;
    quest->npcPortrait = Picture(Fill("Face", portrait, 16, 16, 16, 16), "npc/q_hungry_kid");
    quest->npcPortrait->raycastTarget = false;
    engine::RectTransform* bubble = Well("Words", window, 320, 1090, 60, 140);
    quest->questTextDialog =
        ShadowLabel(Fill("Text", bubble, 26, 16, 26, 16), "", type::Body, TextAnchor::MiddleLeft, colors::Cream);
    ShadowLabel(Rect("WantsCaption", window, {0.5f, 1}, {860, 60}, {0, -450}), "WANTS", type::Heading,
                TextAnchor::MiddleLeft, colors::Amber, true);
    quest->questNeedItemsContainer = ItemRow("Wants", window, 490);
    ShadowLabel(Rect("OffersCaption", window, {0.5f, 1}, {860, 60}, {0, -720}), "OFFERS", type::Heading,
                TextAnchor::MiddleLeft, colors::Teal, true);
    quest->questOfferItemsContainer = ItemRow("Offers", window, 760);
    // This is a template name, not an object. RegisterLocationRoomTemplates has to run before rows
    // are made from it for the Wants and Offers containers.
    quest->rowTemplate = QuestItemRowTemplate;
    engine::Button* accept = RaisedButton("AcceptButton", window, {0.5f, 0}, {820, 150}, {0, 420}, "HAND OVER",
                                          ButtonStyle::Action, [quest] { quest->OnAcceptClick(); }, "ui/icon_package");
    engine::Button* get = RaisedButton("GetButton", window, {0.5f, 0}, {820, 150}, {0, 250}, "SEND FROM SHELTER",
                                       ButtonStyle::Action, [quest] { quest->OnGetClick(); }, "ui/icon_storage");
    RaisedButton("DenyButton", window, {0.5f, 0}, {420, 130}, {0, 90}, "NOT NOW", ButtonStyle::Neutral,
                 [quest] { quest->OnDenyClick(); });
    // RaisedButton hands back just the Button, so the face is fetched from the same object and the
    // text through ButtonCaption. The quest needs both to switch a button between its active and
    // inactive look; NOT NOW has a single look and is not kept.
    quest->acceptButtonImage = accept->gameObject()->GetComponent<engine::Image>();
    quest->acceptButtonText = ButtonCaption(accept);
    quest->getButtonImage = get->gameObject()->GetComponent<engine::Image>();
    quest->getButtonText = ButtonCaption(get);
    quest->activImage = "ui/button_teal";
    quest->deacticImage = "ui/button_slate";
    quest->activTextColor = engine::Color::white();
    quest->deactivTextColor = colors::Parchment.WithAlpha(0.6f);
    quest->activColor = colors::Healthy;
    quest->deactivColor = colors::Danger;
    // The quest gets Main and not its own root: switching the root off would switch off the
    // component along with the panel.
    quest->myPanel = main->gameObject();
    panel->questPanel_UI = quest;
}

}  // namespace

void RegisterLocationRoomTemplates() {
    // Each builder takes a parent and returns the root of what it made, the shape the registry
    // expects. A new figure needs a name in the header and a line here before it can be
    // instantiated by name.
    engine::Templates::Register(BuffGiverTemplate, BuildBuffGiver);
    engine::Templates::Register(QuestGiverTemplate, BuildQuestGiver);
    engine::Templates::Register(ChoiceRoomTemplate, BuildChoiceRoom);
    engine::Templates::Register(QuestItemRowTemplate, BuildQuestItemRow);
}

void BuildLocationRoomPanels(Location_UI* panel, engine::Transform* body) {
    // The calls do not depend on each other, but their order is also the order of the panels as
    // siblings under the body, and in the UI later siblings draw over earlier ones.
    BuildBuffPanel(panel, body);
    BuildChoicePanel(panel, body);
    BuildQuestPanel(panel, body);
}

}  // namespace game
