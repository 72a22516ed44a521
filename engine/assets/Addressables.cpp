/*
 * Serves loads and instantiations by address, finished later from a queue rather than at the call.
 * The Register calls fill a table of entries; LoadAssetAsync and InstantiateAsync queue a shared
 * State and return a handle to it; Process, run as an early frame system, resolves the queue and
 * fires callbacks. Failures end up in the handle's status and error text. An address must be
 * registered by the time Process reaches the request, not when the request is made.
 */
#include "engine/assets/Addressables.h"

#include <algorithm>
#include <map>

#include "engine/core/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Runtime.h"

namespace engine {

// One request, shared by the copies of its handle and by the queue, so a result written in Process
// shows in all of them.
struct AssetHandle::State {
    std::string address;
    bool instantiate = false;
    Ref<Transform> parent;
    bool hasParent = false;
    bool done = false;
    AsyncOperationStatus status = AsyncOperationStatus::None;
    std::string error;
    std::type_index type = std::type_index(typeid(void));
    std::shared_ptr<void> asset;
    Ref<GameObject> instance;
    std::vector<std::function<void(const AssetHandle&)>> callbacks;
};

namespace {

struct Entry {
    std::type_index type = std::type_index(typeid(void));
    std::function<std::shared_ptr<void>()> loader;
    TemplateBuilder builder;
};

struct AddressableState {
    std::map<std::string, Entry> entries;
    std::vector<std::shared_ptr<AssetHandle::State>> pending;
    std::vector<Ref<GameObject>> instances;
    uint64_t generation = 0;
};

AddressableState& S() {
    static AddressableState s;
    return s;
}

}  // namespace

bool AssetHandle::IsDone() const { return state_ && state_->done; }

AsyncOperationStatus AssetHandle::Status() const { return state_ ? state_->status : AsyncOperationStatus::None; }

void* AssetHandle::ResultOfType(std::type_index type) const {
    // The type must match the registered one exactly; asking for a base class gives nullptr.
    if (!IsDone() || !state_->asset || state_->type != type) return nullptr;
    return state_->asset.get();
}

const std::string& AssetHandle::OperationException() const {
    static const std::string none;
    return state_ ? state_->error : none;
}

GameObject* AssetHandle::InstantiatedObject() const { return state_ ? state_->instance.get() : nullptr; }

void AssetHandle::OnCompleted(std::function<void(const AssetHandle&)> callback) const {
    if (!state_ || !callback) return;
    if (state_->done) callback(*this);
    else state_->callbacks.push_back(std::move(callback));
}

void Addressables::RegisterLoader(const std::string& address, std::type_index type,
                                  std::function<std::shared_ptr<void>()> loader) {
    Entry& e = S().entries[address];
    e.type = type;
    e.loader = std::move(loader);
    // Registering a loader over a template address drops the builder, so InstantiateAsync on it
    // then fails.
    e.builder = nullptr;
}

void Addressables::RegisterTemplate(const std::string& address, TemplateBuilder builder) {
    Entry& e = S().entries[address];
    e.type = std::type_index(typeid(TemplateAsset));
    // A plain load of a template address yields a TemplateAsset holding the address, without
    // running the builder.
    e.loader = [address] { return std::static_pointer_cast<void>(std::make_shared<TemplateAsset>(TemplateAsset{address})); };
    e.builder = std::move(builder);
}

bool Addressables::Has(const std::string& address) { return S().entries.count(address) > 0; }

void Addressables::EnsureSystem() {
    auto& s = S();
    // Equal generations mean Process is already registered; going on would register it a second
    // time.
    if (s.generation == Runtime::Generation()) return;
    s.generation = Runtime::Generation();
    Runtime::AddSystem(FramePhase::Early, 0, [] { Process(); });
}

AssetHandle Addressables::LoadAssetAsync(const std::string& address) {
    EnsureSystem();
    AssetHandle h;
    h.state_ = std::make_shared<AssetHandle::State>();
    h.state_->address = address;
    S().pending.push_back(h.state_);
    return h;
}

AssetHandle Addressables::InstantiateAsync(const std::string& address, Transform* parent) {
    AssetHandle h = LoadAssetAsync(address);
    // Filling these in after queuing works because LoadAssetAsync leaves the request unresolved
    // until Process runs.
    h.state_->instantiate = true;
    h.state_->parent = parent;
    // Kept apart from the Ref so Process can tell a request with no parent from one whose parent
    // was destroyed meanwhile.
    h.state_->hasParent = parent != nullptr;
    return h;
}

void Addressables::Process() {
    auto& s = S();
    if (s.pending.empty()) return;
    // The batch is taken out first, so requests made by builders or callbacks land in the emptied
    // queue and wait for the next Process.
    auto batch = std::move(s.pending);
    s.pending.clear();
    for (auto& st : batch) {
        auto it = s.entries.find(st->address);
        if (it == s.entries.end()) {
            st->status = AsyncOperationStatus::Failed;
            st->error = "Invalid key: no asset has the address '" + st->address + "'";
            Debug::LogError(st->error);
        } else if (st->instantiate) {
            if (!it->second.builder) {
                st->status = AsyncOperationStatus::Failed;
                st->error = "The asset at '" + st->address + "' is not an object template";
                Debug::LogError(st->error);
            } else if (st->hasParent && !st->parent) {
                st->status = AsyncOperationStatus::Failed;
                st->error = "The parent for '" + st->address + "' was destroyed before it loaded";
                Debug::LogError(st->error);
            } else {
                GameObject* go = nullptr;
                {
                    Runtime::BuildScope scope;
                    // A copy keeps the builder alive if it registers its own address again while
                    // running.
                    TemplateBuilder builder = it->second.builder;
                    go = builder(st->parent.get());
                }
                st->instance = go;
                s.instances.push_back(go);
                st->status = go ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed;
                if (!go) st->error = "The template at '" + st->address + "' made no object";
            }
        } else {
            st->type = it->second.type;
            st->asset = it->second.loader ? it->second.loader() : nullptr;
            st->status = st->asset ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed;
            if (!st->asset) st->error = "The asset at '" + st->address + "' could not be loaded";
        }
        // Set before the callbacks run, so one that calls OnCompleted on this handle is served at
        // once instead of being added to a list already taken.
        st->done = true;
        AssetHandle h;
        h.state_ = st;
        auto callbacks = std::move(st->callbacks);
        st->callbacks.clear();
        for (auto& cb : callbacks) cb(h);
    }
}

void Addressables::Release(AssetHandle& handle) {
    if (handle.state_) {
        auto& p = S().pending;
        // A request still queued is dropped: its callbacks never run and other copies of the
        // handle stay not done. If it had finished, those copies lose the asset as well, since the
        // State is shared.
        p.erase(std::remove(p.begin(), p.end(), handle.state_), p.end());
        handle.state_->asset.reset();
    }
    handle.state_.reset();
}

bool Addressables::ReleaseInstance(GameObject* instance) {
    auto& list = S().instances;
    auto it = std::find_if(list.begin(), list.end(), [instance](const Ref<GameObject>& r) { return r.get() == instance; });
    // A Ref to a destroyed object reads as null, so a null instance could match a stale entry; the
    // check refuses it.
    if (!instance || it == list.end()) return false;
    list.erase(it);
    Object::Destroy(instance);
    return true;
}

void Addressables::Reset() {
    auto& s = S();
    s.entries.clear();
    s.pending.clear();
    s.instances.clear();
    s.generation = 0;
}

}  // namespace engine
