/*
 * Forwards each pointer event to the subscribers through HandOut, one lambda per event type.
 */
#include "game/items/EventsCatcher.h"

#include <algorithm>

// Removes one entry, so a listener subscribed twice stays on once; an unknown pointer is ignored.
// A listener that leaves during a hand-out may still be called from the copied list, so it must
// outlive that event.
void EventsCatcher::Unsubscribe(IEventsCatcherListener* listener) {
    const auto it = std::find(listeners.begin(), listeners.end(), listener);
    if (it != listeners.end()) listeners.erase(it);
}

void EventsCatcher::OnBeginDrag(engine::PointerEventData& e) { HandOut([&e](IEventsCatcherListener& l) { l.OnBeginDrag(e); }); }
void EventsCatcher::OnDrag(engine::PointerEventData& e) { HandOut([&e](IEventsCatcherListener& l) { l.OnDrag(e); }); }
void EventsCatcher::OnEndDrag(engine::PointerEventData& e) { HandOut([&e](IEventsCatcherListener& l) { l.OnEndDrag(e); }); }
void EventsCatcher::OnPointerClick(engine::PointerEventData& e) { HandOut([&e](IEventsCatcherListener& l) { l.OnClick(e); }); }
void EventsCatcher::OnPointerDown(engine::PointerEventData& e) { HandOut([&e](IEventsCatcherListener& l) { l.PointerDown(e); }); }
void EventsCatcher::OnPointerUp(engine::PointerEventData& e) { HandOut([&e](IEventsCatcherListener& l) { l.PointerUP(e); }); }
