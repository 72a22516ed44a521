#pragma once
// Receives the raw pointer events over the storage area (it lies over the cells) and hands each
// to its listeners in list order. The list is not changed while an event is handed out: a
// listener that subscribes or leaves meanwhile takes effect from the next event.
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/ui/EventSystemHandlers.h"
#include "game/items/IEventsCatcherListener.h"

class EventsCatcher : public engine::Component,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler,
                      public engine::IPointerClickHandler,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler {
public:
    std::vector<IEventsCatcherListener*> listeners;

    void Subscribe(IEventsCatcherListener* listener) { listeners.push_back(listener); }
    void Unsubscribe(IEventsCatcherListener* listener);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    template <class Call>
    void HandOut(Call call) {
        const std::vector<IEventsCatcherListener*> snapshot = listeners;
        for (IEventsCatcherListener* listener : snapshot)
            if (listener) call(*listener);
    }
};
