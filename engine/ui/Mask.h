#pragma once
// Clips the graphics below it to its rect (rectangular clipping, as scroll views need). A Mask
// also hides its own graphic when showMaskGraphic is false; RectMask2D has no graphic of its own.
// Clipping applies to hits as well: a point outside the mask hits nothing below it.
#include "engine/runtime/Component.h"

namespace engine {

class RectTransform;

class Mask : public Component {
public:
    bool showMaskGraphic = true;

    RectTransform* rectTransform() const;
    void OnEnable() override;
    void OnDisable() override;
};

class RectMask2D : public Component {
public:
    RectTransform* rectTransform() const;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
