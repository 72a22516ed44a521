#pragma once
// A sprite drawn in its rect, tinted by its colour: stretched (Simple), nine-sliced by the
// sprite's borders (Sliced), or partly shown (Filled: horizontal, vertical or radial, by
// fillAmount from fillOrigin). Without a sprite it draws a plain rectangle in its colour.
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values per method (the engine the game was written for numbers them so).
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    SpritePtr sprite;
    // Shown instead of `sprite` while set (selectable sprite swaps use it).
    SpritePtr overrideSprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;  // Sliced: draw the middle
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    bool fillClockwise = true;
    int fillOrigin = 0;
    float pixelsPerUnitMultiplier = 1;  // Sliced: larger values draw thinner borders

    const SpritePtr& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    // The sprite's size in canvas units (texels at 100 pixels per unit).
    Vector2 SpriteSize() const;
    // Makes the rect the sprite's size.
    void SetNativeSize();

    void Draw(UiDrawContext& ctx) override;
    bool ScreenBounds(const UiDrawContext& ctx, Rect& bounds) override;

    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }
    bool ConsumeLayoutChange() override;

    // Whether the point of the rect (0..1 across each side) is inside the filled part.
    bool IsFilledAt(Vector2 normalized) const;
    // The outline of a radial fill's part, 0..1 across each side: its centre first, then the
    // points where the sweep meets the rect's edges, in the sweep's order.
    std::vector<Vector2> RadialOutline() const;

private:
    void DrawSimple(UiDrawContext& ctx, const Sprite* s, const Rect& local, Color c);
    void DrawSliced(UiDrawContext& ctx, const Sprite& s, const Rect& local, Color c);
    void DrawFilled(UiDrawContext& ctx, const Sprite* s, const Rect& local, Color c);
    Rect PreserveAspect(const Rect& local, const Sprite& s) const;

    const Sprite* lastLayoutSprite_ = nullptr;
    int lastLayoutType_ = -1;
};

}  // namespace engine
