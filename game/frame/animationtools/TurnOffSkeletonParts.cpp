/*
 * Records the slot names once at the start, then blanks the selected slot in each update while two
 * keys move the selection.
 */
#include "game/frame/animationtools/TurnOffSkeletonParts.h"

#include "engine/core/Debug.h"
#include "engine/input/Input.h"

void TurnOffSkeletonParts::Start() {
    slotsName.clear();
    if (engine::Skeleton* s = skeletonAnimation ? skeletonAnimation->Skeleton() : nullptr)
        for (const auto& slot : s->Slots()) slotsName.push_back(slot->Data().name);
}

void TurnOffSkeletonParts::Update() {
    engine::Skeleton* s = skeletonAnimation ? skeletonAnimation->Skeleton() : nullptr;
    if (!s) return;
    // An index past either end hides nothing.
    if (iterrator >= 0 && iterrator < static_cast<int>(s->Slots().size())) {
        engine::Slot& slot = *s->Slots()[static_cast<size_t>(iterrator)];
        slot.SetAttachment(nullptr);
        // Moving the selection on does not restore this alpha or the attachment here.
        slot.A = 0;
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::P)) {
        ++iterrator;
        engine::Debug::Log(std::to_string(iterrator));
    }
    // There is no clamp: from 0 this gives -1, which the range check above skips.
    if (engine::Input::GetKeyDown(engine::KeyCode::O)) --iterrator;
}
