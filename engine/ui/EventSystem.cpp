/*
 * Turns touch or mouse input into pointer events on game objects. ProcessFrame chooses an event
 * system and runs Process, which passes each finger, or else the mouse, to ProcessPointer for
 * raycasting, then press, hover and drag handling. What a pointer must remember between frames
 * stays in its PointerEventData in pointers_. The first raycast hit, UI before world colliders,
 * decides which object the events start from. The current system and the list of woken ones are
 * static state shared by all instances. Releasing the pointers during Process is put off until it
 * ends.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

struct EventSystemState {
    Ref<EventSystem> current;
    std::vector<Ref<EventSystem>> all;  // every one that has woken, in that order
    uint64_t generation = 0;
};

EventSystemState& S() {
    static EventSystemState s;
    // The static outlives a single run of the runtime, so a new generation number discards the
    // references gathered under the previous one.
    if (s.generation != Runtime::Generation()) {
        s = EventSystemState{};
        s.generation = Runtime::Generation();
    }
    return s;
}

// The mouse's key in pointers_, next to the entries keyed by finger id.
constexpr int kMouseId = -1;

// Screen-space canvases whose rect transforms have no rotation are tested with their screen
// bounds; others through a ray onto their plane.
bool ContainsPoint(const RectTransform* rt, Vector2 p, const Camera* camera) {
    if (!camera) {
        const Matrix4x4& m = rt->localToWorldMatrix();
        // With no rotation terms and positive scales, each edge maps by one multiply and one add:
        // scale 2 and offset 100 take -10..10 to 80..120. A negative scale would swap the low and
        // high edges and fail the comparisons, so it takes the general path.
        if (m.at(0, 1) == 0 && m.at(1, 0) == 0 && m.at(0, 0) > 0 && m.at(1, 1) > 0) {
            const Rect r = rt->rect();
            const float x0 = m.at(0, 0) * r.xMin() + m.at(0, 3), x1 = m.at(0, 0) * r.xMax() + m.at(0, 3);
            const float y0 = m.at(1, 1) * r.yMin() + m.at(1, 3), y1 = m.at(1, 1) * r.yMax() + m.at(1, 3);
            return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
        }
    }
    return RectTransformUtility::RectangleContainsScreenPoint(rt, p, camera);
}

bool RaycasterBlocks(const Canvas* sortingCanvas) {
    // A switched-off raycaster on the canvas (or the root it belongs to) makes it ignore the pointer.
    for (const Canvas* c = sortingCanvas; c;) {
        // A canvas without a raycaster does not block; the component has to be present and
        // disabled.
        if (const auto* r = c->GetComponent<GraphicRaycaster>(); r && !r->enabled()) return true;
        const Canvas* root = c->rootCanvas();
        // A root canvas is its own root, so the loop ends after at most two canvases.
        if (root == c) break;
        c = root;
    }
    return false;
}

void SortKeyOf(RaycastResult& r, const UiDrawItem& item, int depth) {
    r.canvas = item.canvas;
    r.sortingOrder = item.canvas ? item.canvas->sortingOrder : 0;
    r.depth = depth;
}

}  // namespace

const Camera* PointerEventData::enterEventCamera() const {
    return pointerCurrentRaycast.canvas ? pointerCurrentRaycast.canvas->EventCamera() : nullptr;
}

const Camera* PointerEventData::pressEventCamera() const {
    return pointerPressRaycast.canvas ? pointerPressRaycast.canvas->EventCamera() : nullptr;
}

EventSystem* EventSystem::current() {
    auto& s = S();
    // The cached system is kept while it exists, even when disabled, so callers that need an
    // active one must check for themselves, as ProcessFrame does.
    if (EventSystem* es = s.current.get()) return es;
    std::erase_if(s.all, [](const Ref<EventSystem>& r) { return !r; });
    EventSystem* pick = nullptr;
    for (const auto& r : s.all)
        if (r->isActiveAndEnabled()) {
            pick = r.get();
            break;
        }
    // With no active system the earliest woken one is returned, so GetOrCreate adds a new object
    // only when none exists at all.
    if (!pick && !s.all.empty()) pick = s.all.front().get();
    s.current = pick;
    return pick;
}

void EventSystem::setCurrent(EventSystem* system) { S().current = system; }

EventSystem* EventSystem::GetOrCreate() {
    if (EventSystem* es = current()) return es;
    GameObject* go = GameObject::Create("EventSystem");
    // Keeps the created system alive across scene loads.
    GameObject::DontDestroyOnLoad(go);
    auto* es = go->AddComponent<EventSystem>();
    S().current = es;
    return es;
}

void EventSystem::Awake() { S().all.push_back(this); }

void EventSystem::OnEnable() {
    UiSystem::EnsureInstalled();
    // The first system enabled becomes current; later ones do not displace it.
    if (!S().current) S().current = this;
}

void EventSystem::OnDisable() { ReleaseAll(); }

void EventSystem::OnDestroy() {
    auto& s = S();
    if (s.current.get() == this) s.current.reset();
    std::erase_if(s.all, [this](const Ref<EventSystem>& r) { return !r || r.get() == this; });
}

std::vector<RaycastResult> EventSystem::RaycastUi(Vector2 screenPoint) {
    std::vector<RaycastResult> out;
    const auto& list = UiSystem::DrawList();
    const auto& clips = UiSystem::Clips();
    const auto& groups = UiSystem::Groups();
    const Canvas* lastCanvas = nullptr;
    bool canvasBlocked = false;
    const Camera* camera = nullptr;
    // Walks the draw list from its end, so what is drawn last comes first in the result and
    // hits.front() is the topmost graphic without sorting.
    for (size_t i = list.size(); i-- > 0;) {
        const UiDrawItem& item = list[i];
        Graphic* g = item.graphic;
        if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
        // The blocking state and camera depend on the canvas alone, so they are looked up once per
        // run of items that share it.
        if (item.canvas != lastCanvas) {
            lastCanvas = item.canvas;
            canvasBlocked = RaycasterBlocks(item.canvas);
            camera = item.canvas->EventCamera();
        }
        if (canvasBlocked) continue;
        // A negative group or clip index means the item has none, so that test is skipped.
        if (item.group >= 0 && !groups[static_cast<size_t>(item.group)].blocksRaycasts) continue;
        if (item.clip >= 0) {
            const UiClipNode& clip = clips[static_cast<size_t>(item.clip)];
            if (clip.empty) continue;
            const Rect& r = clip.screenRect;
            if (screenPoint.x < r.xMin() || screenPoint.x > r.xMax() || screenPoint.y < r.yMin() || screenPoint.y > r.yMax())
                continue;
        }
        const RectTransform* rt = g->rectTransform();
        if (!rt || !ContainsPoint(rt, screenPoint, camera)) continue;
        if (!g->IsRaycastLocationValid(screenPoint, camera)) continue;
        RaycastResult r;
        r.gameObject = g->gameObject();
        r.graphic = g;
        SortKeyOf(r, item, static_cast<int>(i));
        r.screenPosition = screenPoint;
        Vector3 world;
        // worldPosition keeps its default when the screen point cannot be projected onto the
        // rect's plane.
        if (RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, screenPoint, camera, &world)) r.worldPosition = world;
        out.push_back(std::move(r));
    }
    return out;
}

std::vector<RaycastResult> EventSystem::RaycastWorld(Vector2 screenPoint) {
    std::vector<RaycastResult> out;
    const Camera* cam = Camera::main();
    if (!cam) return out;
    const Ray ray = cam->ScreenPointToRay(screenPoint);
    // Colliders lie in the z = 0 plane of 2D scenes.
    Vector3 world;
    // Solves origin.z + t * direction.z = 0 for t: from z = -10 with direction.z = 1, t is 10. A
    // ray almost parallel to the plane has no usable crossing, hence the threshold before
    // dividing.
    if (std::fabs(ray.direction.z) > 1e-6f) world = ray.GetPoint(-ray.origin.z / ray.direction.z);
    else world = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    // Passing the camera's culling mask limits the hits to layers that camera shows.
    for (Collider2D* c : Physics2D::OverlapPointAll({world.x, world.y}, cam->cullingMask)) {
        RaycastResult r;
        r.gameObject = c->gameObject();
        r.collider = c;
        r.screenPosition = screenPoint;
        r.worldPosition = {world.x, world.y, c->transform()->position().z};
        r.distance = Vector3::Distance(cam->transform()->position(), r.worldPosition);
        out.push_back(std::move(r));
    }
    return out;
}

std::vector<RaycastResult> EventSystem::RaycastAllAt(Vector2 screenPoint) {
    std::vector<RaycastResult> out = RaycastUi(screenPoint);
    std::vector<RaycastResult> world = RaycastWorld(screenPoint);
    // World hits are appended after the UI ones, so a graphic covering a collider takes the
    // pointer.
    out.insert(out.end(), std::make_move_iterator(world.begin()), std::make_move_iterator(world.end()));
    return out;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& raycastResults) const {
    // Replaces whatever the caller's vector held.
    raycastResults = RaycastAllAt(eventData.position);
}

bool EventSystem::IsPointerOverGameObject() const {
    // While fingers are down, the first one answers for all.
    if (Input::touchCount() > 0) return IsPointerOverGameObject(Input::GetTouch(0).fingerId);
    return IsPointerOverGameObject(kMouseId);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return false;
    const PointerEventData& d = it->second;
    // True for UI graphics only: a pointer over a world collider has a pointerEnter but no
    // graphic. The answer reflects the last processed frame.
    return d.pointerEnter && d.pointerCurrentRaycast.graphic != nullptr;
}

const PointerEventData* EventSystem::GetPointerEventData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

bool EventSystem::isDragging() const {
    for (const auto& [id, d] : pointers_)
        if (d.dragging) return true;
    return false;
}

void EventSystem::ProcessFrame() {
    const bool pointerActive = Input::touchCount() > 0 || Input::mousePresent();
    // A system is created only when there is a pointer to serve; otherwise an existing one is
    // used, if any.
    EventSystem* es = pointerActive ? GetOrCreate() : current();
    if (es && es->isActiveAndEnabled()) es->Process();
}

void EventSystem::Process() {
    // A handler may switch the event system off while it works on a pointer (a button that puts
    // up an overlay): the gesture is then ended once the frame's work is done, after every handler
    // of the current event has had it, not under the feet of the code still using the pointer.
    struct Processing {
        EventSystem& es;
        explicit Processing(EventSystem& e) : es(e) { es.processing_ = true; }
        ~Processing() {
            // This destructor runs on every return path of Process. The flag must be cleared
            // before ReleaseAll, which would otherwise just mark itself pending again.
            es.processing_ = false;
            if (!es.releasePending_) return;
            es.releasePending_ = false;
            es.ReleaseAll();
        }
    } processing(*this);
    // Fingers when there are any, the mouse otherwise; a front end that reports a mouse click
    // as a finger too is seen once.
    const int touches = Input::touchCount();
    if (touches > 0) {
        // The mouse lets go of what it hovers while fingers are down, and finds it again after.
        if (auto m = pointers_.find(kMouseId); m != pointers_.end()) ProcessMove(m->second, nullptr);
        for (int i = 0; i < touches; ++i) {
            const Touch t = Input::GetTouch(i);
            const bool pressed = t.phase == TouchPhase::Began;
            const bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            // An existing entry is kept, which is how a gesture carries over from frame to frame.
            auto [it, fresh] = pointers_.try_emplace(t.fingerId);
            // Starting from the current position makes the first delta zero. A finger last seen at
            // x = 100 and pressed again at 400 would otherwise report a jump of 300.
            if (fresh || pressed) {
                it->second.pointerId = t.fingerId;
                it->second.position = t.position;
            }
            ProcessPointer(it->second, t.position, pressed, released, released);
            // Leaves before the erase, so this finger's entry is still there for ReleaseAll to end
            // its drag and hover. Fingers not yet handled this frame are skipped.
            if (releasePending_) return;
            if (released) pointers_.erase(t.fingerId);
        }
        return;
    }
    if (!Input::mousePresent()) return;
    auto [it, fresh] = pointers_.try_emplace(kMouseId);
    if (fresh) {
        it->second.pointerId = kMouseId;
        it->second.position = Input::mousePosition();
    }
    PointerEventData& mouse = it->second;
    mouse.scrollDelta = Input::mouseScrollDelta();
    // The mouse stays where it is after a release, so removeAfter is false: it goes on hovering,
    // and its entry keeps lastPress and clickTime for counting repeated clicks.
    ProcessPointer(mouse, Input::mousePosition(), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), false);
}

void EventSystem::ProcessPointer(PointerEventData& data, Vector2 position, bool pressed, bool released, bool removeAfter) {
    data.Reset();
    // Must be taken before position is overwritten on the next line.
    data.delta = position - data.position;
    data.position = position;
    data.button = InputButton::Left;
    std::vector<RaycastResult> hits = RaycastAllAt(position);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* over = data.pointerCurrentRaycast.gameObject.get();

    // Moves the hover first, so an object gets its enter event before OnPointerDown. The later
    // ProcessMove then returns at once if the target is unchanged.
    if (pressed) ProcessMove(data, over);
    ProcessPress(data, pressed, released, over);
    // Input was switched off by a handler: the gesture has been ended quietly.
    if (releasePending_) return;
    ProcessMove(data, over);
    // On a release ProcessPress has already ended any drag and cleared pointerDrag.
    if (!released) ProcessDrag(data);
    if (releasePending_) return;
    if (data.IsScrolling() && over) {
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.OnScroll(data); });
    }
    // A lifted finger leaves whatever it was over.
    if (removeAfter) ProcessMove(data, nullptr);
}

// The press half chooses the target objects and stores them in data; the release half uses and
// clears them. Both flags may be set in one frame, in which case the press runs in full first.
void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, GameObject* over) {
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = {};
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;

        GameObject* newPressed =
            ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        // When nothing handles the down event, the click handler stands in as the pressed object,
        // so click counting still has an object to compare.
        if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        const float now = static_cast<float>(Time::unscaledTime());
        // The interval runs from press to press, on the same object. If multiClickSeconds were
        // 0.3, presses at 1.0 and 1.2 seconds would count 2, and one at 1.6 would start again at
        // 1.
        if (newPressed && newPressed == data.lastPress.get() && now - data.clickTime < multiClickSeconds) ++data.clickCount;
        else data.clickCount = 1;
        data.clickTime = now;
        data.pointerPress = newPressed;
        data.rawPointerPress = over;
        // Kept apart from pointerPress, since the two can differ: if a child handles the down
        // event and its parent the click, pointerPress is the child and pointerClick the parent,
        // and a release over the child still matches the parent.
        data.pointerClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        if (GameObject* drag = data.pointerDrag.get())
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }
    if (released) {
        // The up event goes to the object that was pressed, even if the pointer has since left it.
        if (GameObject* press = data.pointerPress.get())
            ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // Looked up again from what is under the pointer now, so a release elsewhere finds another
        // handler, or none, and does not click.
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        GameObject* press = data.pointerPress.get();
        GameObject* pressClick = data.pointerClick.get();
        // A click needs the press and the release on the same object and no drag in between.
        if (data.eligibleForClick && !data.dragging && clickHandler && (clickHandler == press || clickHandler == pressClick)) {
            ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        } else if (data.pointerDrag && data.dragging && over) {
            // The drop comes before OnEndDrag, while pointerDrag and dragging are still set, so
            // the drop target can see what is being dragged.
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data); });
        }
        data.eligibleForClick = false;
        // Saved before the reset below, for the next press to compare with. A drag that already
        // released the pressed object leaves this null, so the next press counts as 1.
        data.lastPress = data.pointerPress;
        data.pointerPress.reset();
        data.rawPointerPress.reset();
        data.pointerClick.reset();
        if (GameObject* drag = data.pointerDrag.get(); drag && data.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        data.dragging = false;
        data.pointerDrag.reset();
    }
}

void EventSystem::ProcessMove(PointerEventData& data, GameObject* newEnter) {
    GameObject* oldEnter = data.pointerEnter.get();
    // Both being null is not enough to stop: if the hovered object was destroyed, its reference
    // reads null while hovered still has entries to clear.
    if (oldEnter == newEnter && (newEnter || data.hovered.empty())) return;
    // Exits go up from the old object to (not including) the common ancestor; enters go up from
    // the new object likewise.
    Transform* common = nullptr;
    if (oldEnter && newEnter) {
        // Climbs from the old object to the first ancestor that also holds the new one. Moving
        // between two buttons of one panel stops at the panel, so the panel gets neither an exit
        // nor an enter.
        for (Transform* t = oldEnter->transform(); t && !common; t = t->parent())
            if (newEnter->transform()->IsChildOf(t)) common = t;
    }
    if (oldEnter || !data.hovered.empty()) {
        for (Transform* t = oldEnter ? oldEnter->transform() : nullptr; t && t != common; t = t->parent()) {
            ExecuteEvents::Execute<IPointerExitHandler>(t->gameObject(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
            std::erase_if(data.hovered, [&](const Ref<GameObject>& g) { return !g || g.get() == t->gameObject(); });
        }
        // Also drops entries the walk above could not reach, such as the parents of a destroyed
        // object.
        if (!newEnter) data.hovered.clear();
    }
    // Set between the two walks: exit handlers still see the old object in pointerEnter, enter
    // handlers the new one.
    data.pointerEnter = newEnter;
    for (Transform* t = newEnter ? newEnter->transform() : nullptr; t && t != common; t = t->parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(t->gameObject(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        data.hovered.push_back(t->gameObject());
    }
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.get();
    // A pointer that holds still sends no drag events, even in the middle of a drag.
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squared lengths to avoid a square root: with a threshold of 10, a move of (6,
        // 8) gives 36 + 64 = 100 and starts the drag. The distance is measured from the press
        // position, so slow movement adds up over frames. Clearing useDragThreshold in
        // OnInitializePotentialDrag makes the first movement enough.
        const bool past = !data.useDragThreshold ||
                          (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold;
        if (!past) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // Set after OnBeginDrag, so that handler still sees dragging as false.
        data.dragging = true;
        // Rules out a click for the rest of the gesture, even if the pointer returns to the
        // pressed object.
        data.eligibleForClick = false;
    }
    // Once dragging, the pressed object (when another than the dragged one) is released.
    if (GameObject* press = data.pointerPress.get(); press && press != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // Cleared so that the release does not send a second OnPointerUp.
        data.pointerPress.reset();
        data.rawPointerPress.reset();
    }
    // Read again because the handlers above may have destroyed the dragged object.
    if (GameObject* d = data.pointerDrag.get())
        ExecuteEvents::Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::ReleaseAll() {
    // Process and its helpers hold references into pointers_, and clearing the map under them
    // would leave those dangling, so the request is only recorded here.
    if (processing_) {
        releasePending_ = true;
        return;
    }
    // Switching input off mid-gesture ends it quietly: no click, no drop, but the dragged and
    // hovered objects are told, so nothing stays half-dragged.
    for (auto& entry : pointers_) {
        PointerEventData& data = entry.second;  // a plain reference: clang 14 cannot capture a structured binding
        if (GameObject* drag = data.pointerDrag.get(); drag && data.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        // Sends the exits up the whole hierarchy, as there is no new object to share an ancestor
        // with.
        ProcessMove(data, nullptr);
    }
    // Forgets presses and click counts too, so each pointer starts afresh when processing resumes.
    pointers_.clear();
}

}  // namespace engine
