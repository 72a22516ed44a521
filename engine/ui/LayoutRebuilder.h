#pragma once
// Layout runs by itself before input and drawing whenever something it depends on changed. Code
// that must read laid-out sizes in the same frame forces it.
namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    // Runs every pending layout now (the layout of `layoutRoot`'s canvas included).
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    // Asks for a layout pass before the next input or drawing.
    static void MarkLayoutForRebuild(RectTransform* rect);
};

}  // namespace engine
