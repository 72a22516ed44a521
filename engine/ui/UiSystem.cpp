/*
 * Turns the canvas hierarchy into flat lists and uses them to size, lay out and draw the UI.
 * RebuildLists sends Traverse through each root canvas to collect draw items, clips, groups and
 * layout nodes, and does so only when ListsStale finds the structure changed. UpdateCanvases sizes
 * canvases and runs pending layout; DrawList puts the items in drawing order and refreshes clip
 * rectangles and group values. Both happen once more in DrawUi, so painting sees the changes made
 * during the frame's updates. Everything lives in one UiState, where items name clips and groups
 * by index, so these lists must be cleared and refilled together.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

// A node that takes part in layout: it controls layout, or its size feeds a controller.
struct LayoutNode {
    RectTransform* rect = nullptr;
    std::vector<ILayoutElement*> elements;
    // A component that is both a self controller and a group is filed here only, so each layout
    // pass runs it once.
    std::vector<ILayoutController*> selfControllers;
    std::vector<ILayoutController*> groupControllers;
};

// One independently sorted batch of graphics: a root canvas, or a nested canvas with
// overrideSorting. The inherited indices carry the clip and group around a nested canvas over to
// its own, later walk.
struct SortingCanvas {
    Canvas* canvas = nullptr;
    const Canvas* root = nullptr;  // its root canvas
    int inheritedClip = -1;
    int inheritedGroup = -1;
    // Numbered from 1 in the order canvases are found; it settles the drawing order between
    // canvases of equal sortingOrder.
    size_t discovery = 0;
    std::vector<UiDrawItem> items;
};

struct UiState {
    // The runtime generation the frame systems were last registered for, not the one the lists
    // were built in; that is builtGeneration.
    uint64_t generation = 0;
    bool listDirty = true;
    std::vector<Canvas*> enabledCanvases;
    std::vector<SafeArea*> enabledSafeAreas;
    uint64_t structureCounter = 0;
    bool layoutDirty = true;
    // True while the layout passes run, when MarkLayoutDirty is ignored.
    bool inLayout = false;
    // No hierarchy version is expected to equal this start value, so the first ListsStale reports
    // stale even apart from listDirty.
    uint64_t builtHierarchy = ~0ull;
    uint64_t builtGeneration = 0;
    std::vector<SortingCanvas> sorting;
    std::vector<Canvas*> rootCanvases;
    std::vector<SafeArea*> safeAreas;
    std::vector<UiClipNode> clips;
    std::vector<UiGroupNode> groups;
    std::vector<UiDrawItem> drawList;
    std::vector<std::pair<int, size_t>> drawOrderKey;  // what the flattened list was sorted by
    bool flattened = false;
    std::vector<LayoutNode> layoutNodes;
    uint64_t layoutRebuilds = 0;
    // Held as Ref because a graphic may be destroyed in mid-fade; AdvanceFades then finds the
    // reference empty and drops it.
    std::vector<Ref<Graphic>> fades;
    int screenW = -1, screenH = -1;
    UiSystem::StructureKey walkedStructure;  // the structure the lists are being built for
};

// A function-local static is built at the first call, so components that report in early still
// find it ready.
UiState& S() {
    static UiState s;
    return s;
}

// Tests the component's own switch, not whether its object is active; Traverse checks the object
// separately before it looks at components.
bool Live(const Component* c) { return c->enabled() && !c->IsDestroyRequested(); }

// `c` as the class its kind bits already say it is (all derive from Component alone, so the cast
// needs no run-time search), when it is enabled and not being destroyed.
template <class T>
T* Live(Component* c) {
    return Live(static_cast<const Component*>(c)) ? static_cast<T*>(c) : nullptr;
}

// What a component's class is to the walk, found once per class: most components are none of
// these, and asking each of them every kind at every rebuild costs a scene-sized pile of casts.
enum KindBits : uint32_t {
    // Each kind is a separate bit because one class can be several: a Graphic that is also an
    // ILayoutElement gets 64 + 128 = 192.
    kCanvas = 1,
    kCanvasGroup = 2,
    kMask = 4,
    kRectMask = 8,
    kLayoutGroup = 16,
    kSelfController = 32,
    kGraphic = 64,
    kLayoutElement = 128,
};

// Looks the dynamic type up in a cache and runs the casts only for a class not met before. Derived
// classes count as their base kinds, since dynamic_cast accepts them. The answer depends on the
// class alone, so entries stay valid across resets and scenes. The statics are unguarded, which
// keeps this to one thread.
uint32_t KindsOf(Component* c) {
    static std::unordered_map<const std::type_info*, uint32_t> kinds;
    // Neighbouring components are often of one class (a cell's images): the last answer first.
    static const std::type_info* lastType = nullptr;
    static uint32_t lastBits = 0;
    const std::type_info* type = &typeid(*c);
    if (type == lastType) return lastBits;
    const auto known = kinds.find(type);
    if (known != kinds.end()) {
        lastType = type;
        lastBits = known->second;
        return lastBits;
    }
    uint32_t bits = 0;
    if (dynamic_cast<Canvas*>(c)) bits |= kCanvas;
    if (dynamic_cast<CanvasGroup*>(c)) bits |= kCanvasGroup;
    if (dynamic_cast<Mask*>(c)) bits |= kMask;
    if (dynamic_cast<RectMask2D*>(c)) bits |= kRectMask;
    if (dynamic_cast<ILayoutGroup*>(c)) bits |= kLayoutGroup;
    if (dynamic_cast<ILayoutSelfController*>(c)) bits |= kSelfController;
    if (dynamic_cast<Graphic*>(c)) bits |= kGraphic;
    if (dynamic_cast<ILayoutElement*>(c)) bits |= kLayoutElement;
    kinds.emplace(type, bits);
    return bits;
}

// The root's render mode decides, so a nested canvas with its own sorting stays in the same group
// as its root.
int SortGroup(const Canvas* c) {
    // Overlays draw over everything else.
    return c->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay ? 1 : 0;
}

// Walks one sorting canvas's hierarchy. Nested canvases that sort on their own are queued as
// sorting canvases of their own, with the clips and groups they sit in.
void Traverse(Transform* t, SortingCanvas& sc, int clip, int group, bool parentInLayoutGroup,
              std::vector<SortingCanvas>& queue, size_t& discovery) {
    GameObject* go = t->gameObject();
    // Returning here drops the whole subtree, not just this object.
    if (!go->activeInHierarchy() || go->IsDestroyRequested()) return;
    auto& s = S();
    const auto& comps = go->components();
    bool hasGroupController = false;
    bool hasSelfController = false;
    Mask* mask = nullptr;
    RectMask2D* rectMask = nullptr;
    bool anyGraphic = false, anyLayout = false;
    // The components are read twice. This first pass must finish before any graphic is recorded,
    // because a canvas group may come after the graphic in the component list and still applies to
    // it.
    for (const auto& owned : comps) {
        Component* c = owned.get();
        const uint32_t kinds = KindsOf(c);
        anyGraphic = anyGraphic || (kinds & kGraphic);
        anyLayout = anyLayout || (kinds & (kLayoutElement | kLayoutGroup | kSelfController));
        if (!(kinds & (kCanvas | kCanvasGroup | kMask | kRectMask | kLayoutGroup | kSelfController))) continue;
        // The canvas being walked is met again on its own object; without the comparison with
        // sc.canvas, a nested one would queue itself forever. A nested canvas without
        // overrideSorting falls through, and its graphics join the current sorting canvas.
        if (auto* cv = (kinds & kCanvas) ? static_cast<Canvas*>(c) : nullptr; cv && cv != sc.canvas && !cv->IsDestroyRequested()) {
            if (!cv->enabled()) return;  // a switched-off canvas hides everything below it
            if (cv->overrideSorting) {
                SortingCanvas nested;
                nested.canvas = cv;
                nested.root = sc.root;
                nested.inheritedClip = clip;
                nested.inheritedGroup = group;
                nested.discovery = ++discovery;
                queue.push_back(std::move(nested));
                return;
            }
        }
        if (auto* g = (kinds & kCanvasGroup) ? Live<CanvasGroup>(c) : nullptr) {
            UiGroupNode node;
            node.group = g;
            // Parents are always pushed before their children, so a parent index is smaller than
            // the index of the node holding it. RefreshClipsAndGroups relies on that.
            node.parent = g->ignoreParentGroups ? -1 : group;
            s.groups.push_back(node);
            group = static_cast<int>(s.groups.size()) - 1;
        }
        if (auto* m = (kinds & kMask) ? Live<Mask>(c) : nullptr) mask = m;
        if (auto* m = (kinds & kRectMask) ? Live<RectMask2D>(c) : nullptr) rectMask = m;
        if (Live(c)) {
            if (kinds & kLayoutGroup) hasGroupController = true;
            if (kinds & kSelfController) hasSelfController = true;
        }
    }
    // Remembers where this object's own graphics begin, so that a mask found on it can be attached
    // to exactly those items below.
    const size_t firstItem = sc.items.size();
    for (const auto& owned : comps) {
        if (!anyGraphic) break;
        if (!(KindsOf(owned.get()) & kGraphic)) continue;
        if (auto* g = Live<Graphic>(owned.get())) {
            // The key goes along with the root so that the graphic can tell, by comparing it with
            // CurrentStructure, whether this answer still holds.
            g->NoteRootCanvas(sc.root, s.walkedStructure);
            UiDrawItem item;
            item.graphic = g;
            item.canvas = sc.canvas;
            item.clip = clip;
            item.group = group;
            sc.items.push_back(item);
        }
    }
    // Layout cares about controllers, and about the sizes of what a controller reads.
    const bool laidOut = hasGroupController || hasSelfController || parentInLayoutGroup;
    // The cast is made only when something below needs the rect transform, which spares it for
    // most plain objects.
    auto* rt = laidOut || mask || rectMask ? dynamic_cast<RectTransform*>(t) : nullptr;
    if (rt && laidOut) {
        LayoutNode node;
        node.rect = rt;
        for (const auto& owned : comps) {
            Component* c = owned.get();
            if (!anyLayout || !Live(c)) continue;
            if (!(KindsOf(c) & (kLayoutElement | kLayoutGroup | kSelfController))) continue;
            // The layout interfaces are not reached from Component by inheritance, so a
            // static_cast is impossible here; the kind bits only avoid casts that would fail.
            if (auto* e = dynamic_cast<ILayoutElement*>(c)) node.elements.push_back(e);
            if (auto* sc2 = dynamic_cast<ILayoutSelfController*>(c)) node.selfControllers.push_back(sc2);
            else if (auto* gc = dynamic_cast<ILayoutGroup*>(c)) node.groupControllers.push_back(gc);
        }
        s.layoutNodes.push_back(std::move(node));
    }
    // The clip changes after this object's graphics were recorded, so a mask cuts its descendants
    // but not its own graphic. An object with both mask kinds still gets a single clip node.
    if (mask || rectMask) {
        UiClipNode node;
        node.rect = rt;
        node.parent = clip;
        if (rt) {
            s.clips.push_back(node);
            clip = static_cast<int>(s.clips.size()) - 1;
        }
        if (mask && rt)
            for (size_t i = firstItem; i < sc.items.size(); ++i) sc.items[i].ownMask = mask;
    }
    // Children are told only about a group controller. A self controller brings in its own object,
    // while a group also needs the sizes of its direct children, even when they control nothing
    // themselves.
    for (Transform* child : t->children()) Traverse(child, sc, clip, group, hasGroupController, queue, discovery);
}

void RebuildLists() {
    auto& s = S();
    s.sorting.clear();
    s.rootCanvases.clear();
    s.clips.clear();
    s.groups.clear();
    s.layoutNodes.clear();
    s.drawOrderKey.clear();
    s.drawList.clear();
    s.flattened = false;
    // Taken before the walk, because Traverse hands this key to every graphic it records.
    s.walkedStructure = UiSystem::CurrentStructure();
    // The enabled ones on active objects, as their own enable and disable report them (a search
    // through every component of the scene would cost a scene-sized pass at each rebuild).
    s.safeAreas = s.enabledSafeAreas;
    const std::vector<Canvas*> canvases = s.enabledCanvases;
    // Roots in scene order (creation order as the runtime lists them is not the hierarchy's),
    // so canvases of equal sorting order draw in the order of their hierarchies.
    std::vector<std::pair<std::vector<int>, Canvas*>> roots;
    for (Canvas* c : canvases) {
        if (!c->rectTransform() || !c->isRootCanvas()) continue;
        std::vector<int> path;
        // Collects sibling indices from the canvas upwards, then the scene handle, and reverses
        // them. A canvas that is child 0 of root object 3 in scene 2 gets {2, 3, 0}, which sorts
        // after {2, 1, 5} and before {2, 4}.
        for (const Transform* t = c->transform(); t; t = t->parent()) path.push_back(t->GetSiblingIndex());
        path.push_back(c->gameObject()->scene() ? c->gameObject()->scene()->handle() : 0);
        std::reverse(path.begin(), path.end());
        roots.push_back({std::move(path), c});
    }
    std::sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    size_t discovery = 0;
    std::vector<SortingCanvas> queue;
    for (auto& [path, c] : roots) {
        s.rootCanvases.push_back(c);
        SortingCanvas sc;
        sc.canvas = c;
        sc.root = c;
        // Roots are numbered before any walk begins. With two roots, the first nested canvas gets
        // 3, so at equal sortingOrder in the same sort group it draws after both.
        sc.discovery = ++discovery;
        queue.push_back(std::move(sc));
    }
    // Each sorting canvas is walked in turn; walking may queue nested ones.
    for (size_t i = 0; i < queue.size(); ++i) {
        // Moved into a local because Traverse may push to the queue and reallocate it, which would
        // leave a reference to the element dangling. The loop uses an index for the same reason.
        SortingCanvas sc = std::move(queue[i]);
        Traverse(sc.canvas->transform(), sc, sc.inheritedClip, sc.inheritedGroup, false, queue, discovery);
        s.sorting.push_back(std::move(sc));
    }
    s.listDirty = false;
    s.builtHierarchy = Runtime::HierarchyVersion();
    s.builtGeneration = Runtime::Generation();
    // The layout nodes are new, so what was laid out before says nothing about them.
    s.layoutDirty = true;
}

bool ListsStale() {
    const auto& s = S();
    return s.listDirty || s.builtHierarchy != Runtime::HierarchyVersion() || s.builtGeneration != Runtime::Generation();
}

void EnsureLists() {
    if (ListsStale()) RebuildLists();
}

// Orders the sorting canvases by overlay or not, then sortingOrder, then discovery, and joins
// their items. sortingOrder is a plain field that can change without a rebuild, so the order is
// worked out at each call, but the items are copied again only when the key differs.
void Flatten() {
    auto& s = S();
    std::vector<std::pair<int, size_t>> key;
    std::vector<size_t> order(s.sorting.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    auto keyOf = [&](size_t i) {
        const Canvas* c = s.sorting[i].canvas;
        return std::make_tuple(SortGroup(c), c->sortingOrder, s.sorting[i].discovery);
    };
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keyOf(a) < keyOf(b); });
    // Packs both sort values into one number for comparison: sortingOrder 3 gives 6 for a canvas
    // below the overlays and 7 for an overlay.
    for (size_t i : order) key.push_back({s.sorting[i].canvas->sortingOrder * 2 + SortGroup(s.sorting[i].canvas), i});
    if (s.flattened && key == s.drawOrderKey) return;
    s.flattened = true;
    s.drawOrderKey = key;
    s.drawList.clear();
    for (size_t i : order) {
        const auto& items = s.sorting[i].items;
        s.drawList.insert(s.drawList.end(), items.begin(), items.end());
    }
}

// One forward pass is enough, since each parent stands earlier in its list and is already final
// when a child reads it.
void RefreshClipsAndGroups() {
    auto& s = S();
    for (UiClipNode& n : s.clips) {
        const Canvas* c = n.rect ? n.rect->gameObject()->GetComponentInParent<Canvas>(true) : nullptr;
        Rect r = RectTransformUtility::ScreenRect(n.rect, c ? c->EventCamera() : nullptr);
        if (n.parent >= 0) {
            const Rect& p = s.clips[static_cast<size_t>(n.parent)].screenRect;
            const float x0 = std::max(r.xMin(), p.xMin()), y0 = std::max(r.yMin(), p.yMin());
            const float x1 = std::min(r.xMax(), p.xMax()), y1 = std::min(r.yMax(), p.yMax());
            // The inner max keeps disjoint rectangles from getting a negative size. A child
            // spanning 0 to 40 under a parent spanning 100 to 150 gives x0 = 100 and x1 = 40,
            // which becomes 100 to 100: width 0, marked empty.
            r = Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
        }
        n.screenRect = r;
        n.empty = r.width <= 0 || r.height <= 0;
    }
    for (UiGroupNode& g : s.groups) {
        const CanvasGroup* cg = g.group;
        g.alpha = cg->alpha;
        g.interactable = cg->interactable;
        g.blocksRaycasts = cg->blocksRaycasts;
        if (g.parent >= 0) {
            const UiGroupNode& p = s.groups[static_cast<size_t>(g.parent)];
            // Alphas multiply down the chain: 0.5 inside a parent of 0.5 gives 0.25. The two flags
            // hold only if every group up the chain agrees.
            g.alpha *= p.alpha;
            g.interactable = g.interactable && p.interactable;
            g.blocksRaycasts = g.blocksRaycasts && p.blocksRaycasts;
        }
    }
}

// Children report sizes before parents; controllers set parents before children.
void RunLayoutPasses(std::vector<LayoutNode>& nodes) {
    auto& s = S();
    s.inLayout = true;
    // Nodes are stored parents first, so walking backwards reaches children before the parents
    // that add up their sizes.
    for (size_t i = nodes.size(); i-- > 0;)
        for (ILayoutElement* e : nodes[i].elements) e->CalculateLayoutInputHorizontal();
    for (LayoutNode& n : nodes) {
        // An object settles its own size before its group controller divides that size among the
        // children.
        for (ILayoutController* c : n.selfControllers) c->SetLayoutHorizontal();
        for (ILayoutController* c : n.groupControllers) c->SetLayoutHorizontal();
    }
    // The vertical half starts only after all widths are set, so a height may depend on its final
    // width, as with wrapped text.
    for (size_t i = nodes.size(); i-- > 0;)
        for (ILayoutElement* e : nodes[i].elements) e->CalculateLayoutInputVertical();
    for (LayoutNode& n : nodes) {
        for (ILayoutController* c : n.selfControllers) c->SetLayoutVertical();
        for (ILayoutController* c : n.groupControllers) c->SetLayoutVertical();
    }
    s.inLayout = false;
    ++s.layoutRebuilds;
}

void AdvanceFades() {
    auto& s = S();
    // Both scaled and unscaled time are passed, leaving it to each graphic which one its fade
    // follows.
    const float dt = Time::deltaTime(), udt = Time::unscaledDeltaTime();
    for (auto& ref : s.fades)
        if (Graphic* g = ref.get()) g->AdvanceTint(dt, udt);
    std::erase_if(s.fades, [](const Ref<Graphic>& r) { return !r || !r->tintFading(); });
}

}  // namespace

void UiSystem::EnsureInstalled() {
    // The reset hook is added once per process, whereas the systems below are registered again for
    // each runtime generation.
    static const bool hooked = [] {
        Runtime::AddResetHook(&UiSystem::Reset);
        return true;
    }();
    (void)hooked;
    auto& s = S();
    if (s.generation == Runtime::Generation()) return;
    s.generation = Runtime::Generation();
    // The event system reads the frame's input before any Update runs.
    Runtime::AddSystem(FramePhase::PreUpdate, 0, [] {
        UpdateCanvases();
        EventSystem::ProcessFrame();
        Selectable::RefreshAll();
    });
    Runtime::AddSystem(FramePhase::PostUpdate, 0, [] { AdvanceFades(); });
    FrameRenderer::SetUiPass([](Painter& painter) { DrawUi(painter); });
}

void UiSystem::MarkLayoutDirty() {
    auto& s = S();
    // Sizes written by the controllers must not ask for another pass, or layout would run again
    // every frame.
    if (!s.inLayout) s.layoutDirty = true;
}

void UiSystem::CanvasEnabled(Canvas* canvas, bool enabled) {
    auto& list = S().enabledCanvases;
    // Erasing first keeps a canvas from being listed twice when it reports itself enabled
    // repeatedly.
    std::erase(list, canvas);
    if (enabled) list.push_back(canvas);
}

void UiSystem::SafeAreaEnabled(SafeArea* area, bool enabled) {
    auto& list = S().enabledSafeAreas;
    std::erase(list, area);
    if (enabled) list.push_back(area);
}

void UiSystem::MarkListDirty() {
    auto& s = S();
    // The flag makes the lists rebuild once; the counter changes the StructureKey, so caches held
    // elsewhere notice too.
    s.listDirty = true;
    ++s.structureCounter;
}

UiSystem::StructureKey UiSystem::CurrentStructure() {
    return {Runtime::Generation(), Runtime::HierarchyVersion(), S().structureCounter};
}

void UiSystem::UpdateCanvases() {
    EnsureInstalled();
    // Must come first: it fills the root canvases, safe areas and layout nodes used below.
    EnsureLists();
    auto& s = S();
    const int w = Screen::width(), h = Screen::height();
    for (Canvas* c : s.rootCanvases) {
        if (!c->isScreenSpace()) continue;
        // The scale factor is set before FitToScreen so that the canvas is fitted with the current
        // scale.
        if (const auto* scaler = c->GetComponent<CanvasScaler>(); scaler && scaler->enabled())
            c->setScaleFactor(scaler->ComputeScaleFactor(w, h));
        c->FitToScreen(w, h);
    }
    if (w != s.screenW || h != s.screenH) {
        s.screenW = w;
        s.screenH = h;
        s.layoutDirty = true;
    }
    for (SafeArea* a : s.safeAreas)
        if (IsLive(a) && a->isActiveAndEnabled()) a->Apply();
    // Settings are plain fields, so every element layout depends on is asked whether it
    // changed; every one is asked (no short cut), so each forgets its change.
    bool changed = false;
    // A component listed both as element and as controller is asked twice; the accumulated flag
    // keeps its first answer.
    for (LayoutNode& n : s.layoutNodes) {
        for (ILayoutElement* e : n.elements) changed = e->ConsumeLayoutChange() || changed;
        for (ILayoutController* c : n.selfControllers) changed = c->ConsumeLayoutChange() || changed;
        for (ILayoutController* c : n.groupControllers) changed = c->ConsumeLayoutChange() || changed;
    }
    if (changed) s.layoutDirty = true;
    if (!s.layoutDirty) return;
    s.layoutDirty = false;
    RunLayoutPasses(s.layoutNodes);
}

const std::vector<UiDrawItem>& UiSystem::DrawList() {
    EnsureLists();
    Flatten();
    auto& s = S();
    // Clips follow scrolling content and groups follow fades, so they are refreshed each time.
    RefreshClipsAndGroups();
    return s.drawList;
}

// The indices in UiDrawItem point into these two lists. Their rectangles, alphas and flags are
// brought up to date by DrawList, so call that first.
const std::vector<UiClipNode>& UiSystem::Clips() { return S().clips; }
const std::vector<UiGroupNode>& UiSystem::Groups() { return S().groups; }

const Camera* UiSystem::CanvasCamera(const Canvas* canvas) { return canvas ? canvas->EventCamera() : nullptr; }

void UiSystem::DrawUi(Painter& painter) {
    UpdateCanvases();
    const auto& list = DrawList();
    const auto& s = S();
    // At most one clip is pushed at a time, because screenRect is already cut by its parents.
    // Consecutive items with the same clip share one push.
    int pushedClip = -1;
    bool pushed = false;
    for (const UiDrawItem& item : list) {
        Graphic* g = item.graphic;
        // The list is rebuilt only on structural change, so conditions that can vary between
        // rebuilds are tested for each item here.
        if (!g->isActiveAndEnabled() || (item.ownMask && !item.ownMask->showMaskGraphic)) continue;
        float alpha = 1;
        if (item.group >= 0) alpha = s.groups[static_cast<size_t>(item.group)].alpha;
        if (alpha <= 0) continue;
        if (item.clip >= 0 && s.clips[static_cast<size_t>(item.clip)].empty) continue;
        if (item.clip != pushedClip) {
            if (pushed) painter.PopClip();
            pushed = false;
            if (item.clip >= 0) {
                painter.PushClip(s.clips[static_cast<size_t>(item.clip)].screenRect);
                pushed = true;
            }
            pushedClip = item.clip;
        }
        UiDrawContext ctx{painter, CanvasCamera(item.canvas), alpha};
        // Under a mask (a scrolled list, a paged grid) much may lie outside: that is not prepared.
        if (Rect bounds; item.clip >= 0 && g->ScreenBounds(ctx, bounds) && !bounds.Overlaps(painter.CurrentClip()))
            continue;
        g->Draw(ctx);
    }
    if (pushed) painter.PopClip();
}

void UiSystem::AddTintFade(Graphic* graphic) {
    // Without the installed PostUpdate system nothing would advance the fade.
    EnsureInstalled();
    S().fades.push_back(graphic);
}

uint64_t UiSystem::layoutRebuildCount() { return S().layoutRebuilds; }

void UiSystem::Reset() {
    auto& s = S();
    const uint64_t generation = s.generation;
    const uint64_t counter = s.structureCounter;
    // Drops all lists, registered canvases and fades. The generation is kept so that the systems
    // are not registered twice within one runtime, and the counter moves on so that no
    // StructureKey handed out earlier matches again.
    s = UiState{};
    s.generation = generation;
    s.structureCounter = counter + 1;
}

}  // namespace engine
