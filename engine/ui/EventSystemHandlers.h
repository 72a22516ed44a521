#pragma once
// The pointer handler interfaces. A component that implements one receives that event for its
// object; events go to the object under the pointer or to the nearest ancestor with a handler.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
public:
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

namespace ExecuteEvents {

// Calls the handler of type H on every live, enabled component of the object that implements
// it. True when there was one.
template <class H, class Fn>
bool Execute(GameObject* target, Fn&& call) {
    if (!target || !target->activeInHierarchy() || target->IsDestroyRequested()) return false;
    // A snapshot: a handler may add or remove components.
    std::vector<std::pair<H*, std::weak_ptr<void>>> handlers;
    for (const auto& c : target->components()) {
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->isActiveAndEnabled() && !c->IsDestroyRequested())
            handlers.push_back({h, c->LifeToken()});
    }
    for (auto& [h, life] : handlers)
        if (!life.expired()) call(*h);
    return !handlers.empty();
}

template <class H>
bool CanHandle(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    for (const auto& c : go->components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled() && !c->IsDestroyRequested()) return true;
    return false;
}

// The object itself or its nearest ancestor that handles H.
template <class H>
GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (CanHandle<H>(t->gameObject())) return t->gameObject();
    return nullptr;
}

// Sends to the nearest handler at or above the object; returns the object that handled it.
template <class H, class Fn>
GameObject* ExecuteHierarchy(GameObject* go, Fn&& call) {
    GameObject* handler = GetEventHandler<H>(go);
    if (handler) Execute<H>(handler, call);
    return handler;
}

}  // namespace ExecuteEvents

}  // namespace engine
