#pragma once
// A label: UTF-8 text in the bundled font, with rich-text tags (RichText.h), alignment in its
// rect, word wrapping, line spacing and optional best fit. `text` holds the content as written,
// tags included.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/UiSystem.h"

namespace engine {

enum class FontStyle { Normal, Bold };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic, public ILayoutElement {
public:
    Text();

    std::string text;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;
    // Picks the largest size in [min, max] at which the text fits its rect.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // The text as shown: tags removed (when rich text is on), <br> as a line break.
    std::string shownText() const;
    // The font size used at the last layout (best fit may pick another than fontSize).
    int cachedFontSize() const { return cachedSize_; }
    // Laid out for the current rect (pixels; see TextGenerator).
    const TextLayoutResult& layout();
    float pixelsPerUnit() const;

    void Draw(UiDrawContext& ctx) override;
    // Known once the text has been laid out for its current content and rect: the box of its
    // inked glyphs.
    bool ScreenBounds(const UiDrawContext& ctx, Rect& bounds) override;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    float minWidth() const override { return 0; }
    float preferredWidth() const override { return preferredWidth_; }
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleHeight() const override { return -1; }
    bool ConsumeLayoutChange() override;

private:
    TextSettings Settings(float size) const;
    // What the cached layout is keyed on.
    TextSettings LayoutKey() const;
    void MeasureInk();
    std::string cachedText_;
    TextSettings cachedSettings_;
    TextLayoutResult cached_;
    bool cacheValid_ = false;
    int cachedSize_ = 0;
    float preferredWidth_ = 0;
    float preferredHeight_ = 0;
    // The inked glyphs of the cached layout, pixels from the rect's top-left (y down).
    bool hasInk_ = false;
    float inkLeft_ = 0, inkTop_ = 0, inkRight_ = 0, inkBottom_ = 0;
    // What the layout pass last saw, to tell when the preferred size may have changed.
    std::string layoutText_;
    TextSettings layoutSettings_;
    bool layoutSeen_ = false;
};

}  // namespace engine
