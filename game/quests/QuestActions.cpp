#include "game/quests/QuestActions.h"

#include "engine/runtime/Runtime.h"

namespace {

// The events outlive every component; a runtime reset destroys their listeners without callbacks.
const bool kResetRegistered = [] {
    engine::Runtime::AddResetHook([] { QuestActions::OnResourceGathered.Clear(); });
    return true;
}();

}  // namespace
