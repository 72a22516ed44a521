#pragma once
// Base of the controls: an interactable flag (also off when a canvas group above says so), and
// the look of the normal, highlighted, pressed and disabled states on the target graphic, by
// colour tint or sprite swap.
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {

class CanvasGroup;
class Image;

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

struct SpriteState {
    SpritePtr highlightedSprite;
    SpritePtr pressedSprite;
    SpritePtr selectedSprite;
    SpritePtr disabledSprite;
};

class Selectable : public Component,
                   public IPointerDownHandler, public IPointerUpHandler,
                   public IPointerEnterHandler, public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    // The graphic the transitions change; the object's own graphic when not set.
    Ref<Graphic> targetGraphic;

    Image* image() const;
    // Its own flag and every canvas group above allow interaction.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Brings every control's look up to date (the UI system runs it each frame, so flipping
    // `interactable` or a canvas group shows at once).
    static void RefreshAll();

protected:
    virtual void DoStateTransition(SelectionState state, bool instant);
    void Refresh(bool instant);
    bool isPointerInside_ = false;
    bool isPointerDown_ = false;

private:
    SelectionState applied_ = SelectionState::Normal;
    bool appliedOnce_ = false;
    // The canvas groups on this object and above, nearest first.
    mutable std::vector<Ref<CanvasGroup>> groups_;
    mutable UiSystem::StructureKey groupsKey_;
};

}  // namespace engine
