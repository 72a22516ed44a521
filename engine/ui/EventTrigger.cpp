#include "engine/ui/EventTrigger.h"

namespace engine {

ListenerId EventTrigger::AddListener(EventTriggerType type, std::function<void(PointerEventData&)> listener) {
    Entry entry;
    entry.eventID = type;
    const ListenerId id = entry.callback.AddListener(std::move(listener));
    triggers.push_back(std::move(entry));
    return id;
}

void EventTrigger::Run(EventTriggerType type, PointerEventData& e) {
    // Entries added by a callback run from the next event on.
    const size_t count = triggers.size();
    for (size_t i = 0; i < count && i < triggers.size(); ++i) {
        if (triggers[i].eventID != type) continue;
        // A copy: the callback may change the list (and so move this entry).
        const UnityEvent<PointerEventData&> callback = triggers[i].callback;
        callback.Invoke(e);
    }
}

}  // namespace engine
