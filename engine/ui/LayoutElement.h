/*
 * Holds one stored answer per layout query, written only through setters that share a single
 * change flag. A setter does not request a layout itself: the flag waits until ConsumeLayoutChange
 * reads and clears it.
 */
#pragma once
// Overrides the layout sizes of its object (values below 0 leave them to the other elements),
// or takes the object out of its parent's layout altogether.
#include "engine/runtime/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return ignoreLayout_; }
    float minWidth() const override { return minWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredWidth() const override { return preferredWidth_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int layoutPriority() const override { return layoutPriority_; }

    void setIgnoreLayout(bool v) { Set(ignoreLayout_, v); }
    void setMinWidth(float v) { Set(minWidth_, v); }
    void setMinHeight(float v) { Set(minHeight_, v); }
    void setPreferredWidth(float v) { Set(preferredWidth_, v); }
    void setPreferredHeight(float v) { Set(preferredHeight_, v); }
    void setFlexibleWidth(float v) { Set(flexibleWidth_, v); }
    void setFlexibleHeight(float v) { Set(flexibleHeight_, v); }
    void setLayoutPriority(int v) { Set(layoutPriority_, v); }

    bool ConsumeLayoutChange() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class T>
    void Set(T& field, T value) {
        // Writing the same value again leaves the flag alone, so code may call setters every frame
        // without causing new layouts.
        if (field == value) return;
        field = value;
        changed_ = true;
    }
    bool ignoreLayout_ = false;
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    // Above the interface's default of 0, so a size set here wins over one from an Image on the
    // same object.
    int layoutPriority_ = 1;
    // Starts true so that the first query reports the initial values as a change.
    bool changed_ = true;
};

}  // namespace engine
