/*
 * Queues initialisation callbacks and completes them from a system in the Early phase, so Init
 * never runs its callback before returning. Activations count only once an initialisation has
 * completed. All state sits in one static struct, which Reset clears except for the registration
 * marks.
 */
#include "engine/sdk/Social.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdk/Analytics.h"

namespace engine {

namespace {

struct SocialState {
    bool initialized = false;
    int activations = 0;
    std::vector<std::function<void()>> pending;
    uint64_t generation = 0;
    bool hookAdded = false;
};

SocialState& S() {
    static SocialState s;
    return s;
}

void CompletePending() {
    auto& s = S();
    std::vector<std::function<void()>> batch;
    // Callbacks run from a separate batch, so one that calls Init again adds to the next batch
    // instead of changing the list being walked.
    batch.swap(s.pending);
    for (auto& callback : batch) {
        s.initialized = true;
        Analytics::Record("social", "init");
        if (callback) callback();
    }
}

void EnsureSystem() {
    auto& s = S();
    if (!s.hookAdded) {
        s.hookAdded = true;
        Runtime::AddResetHook([] { Social::Reset(); });
    }
    // The system is added once per runtime generation; a second registration would be redundant,
    // while a new generation needs its own.
    if (s.generation == Runtime::Generation()) return;
    s.generation = Runtime::Generation();
    Runtime::AddSystem(FramePhase::Early, 45, [] { CompletePending(); });
}

}  // namespace

bool Social::IsInitialized() { return S().initialized; }

void Social::Init(std::function<void()> onInitComplete) {
    EnsureSystem();
    // An empty callback still counts as one initialisation.
    S().pending.push_back(onInitComplete ? std::move(onInitComplete) : std::function<void()>([] {}));
}

void Social::ActivateApp() {
    EnsureSystem();
    auto& s = S();
    if (!s.initialized) {
        Debug::LogWarning("Social SDK: app activation before initialisation is ignored");
        return;
    }
    ++s.activations;
    Analytics::Record("social", "activate");
}

int Social::activationCount() { return S().activations; }

void Social::Reset() {
    auto& s = S();
    s.initialized = false;
    s.activations = 0;
    s.pending.clear();
}

}  // namespace engine
