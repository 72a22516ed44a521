#pragma once
// What the storage area's event catcher hands on, in this slot order.
#include "engine/ui/PointerEventData.h"

class IEventsCatcherListener {
public:
    virtual ~IEventsCatcherListener() = default;
    virtual void OnClick(engine::PointerEventData& eventData) = 0;
    virtual void OnDrag(engine::PointerEventData& eventData) = 0;
    virtual void OnBeginDrag(engine::PointerEventData& eventData) = 0;
    virtual void OnEndDrag(engine::PointerEventData& eventData) = 0;
    virtual void PointerDown(engine::PointerEventData& eventData) = 0;
    virtual void PointerUP(engine::PointerEventData& eventData) = 0;
};
