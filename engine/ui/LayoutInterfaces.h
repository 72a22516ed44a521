#pragma once
// The two passes of layout. Elements report sizes (min, preferred, flexible per axis); controllers
// then set sizes and positions, first across, then down (a text's height depends on its width).
// Negative values mean "no opinion".
#include "engine/ui/RectTransform.h"

namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called children first, so a group can sum its children's sizes.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    // The element with the highest priority on an object decides each value it has an opinion on.
    virtual int layoutPriority() const { return 0; }
    // True once after something that changes these sizes was written (widgets keep plain
    // fields, so the layout pass asks the elements it depends on each frame).
    virtual bool ConsumeLayoutChange() { return false; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    // Called parents first.
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // True once after a setting that changes the layout was written.
    virtual bool ConsumeLayoutChange() { return false; }
};

// Controllers of their own rect (fitters) run before controllers of their children (groups).
class ILayoutSelfController : public ILayoutController {};
class ILayoutGroup : public ILayoutController {};

// Objects whose rect no layout group may drive.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

namespace LayoutUtility {
float GetMinSize(const RectTransform* rect, int axis);
float GetPreferredSize(const RectTransform* rect, int axis);
float GetFlexibleSize(const RectTransform* rect, int axis);
float GetMinWidth(const RectTransform* rect);
float GetPreferredWidth(const RectTransform* rect);
float GetFlexibleWidth(const RectTransform* rect);
float GetMinHeight(const RectTransform* rect);
float GetPreferredHeight(const RectTransform* rect);
float GetFlexibleHeight(const RectTransform* rect);
bool IgnoresLayout(const RectTransform* rect);
}  // namespace LayoutUtility

}  // namespace engine
