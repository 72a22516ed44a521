#pragma once
// A texture drawn in its rect (render textures, generated pictures), showing the part `uvRect`
// (fractions of the texture, from its bottom-left).
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class RawImage : public Graphic, public ILayoutElement {
public:
    TexturePtr texture;
    Rect uvRect{0, 0, 1, 1};

    void SetNativeSize();
    void Draw(UiDrawContext& ctx) override;
    bool ScreenBounds(const UiDrawContext& ctx, Rect& bounds) override;

    float preferredWidth() const override;
    float preferredHeight() const override;
    bool ConsumeLayoutChange() override;

private:
    const Texture* lastLayoutTexture_ = nullptr;
};

}  // namespace engine
