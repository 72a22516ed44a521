/*
 * Puts one fixed head attachment on at the start, then rebuilds the outfit from the skin settings
 * in each update.
 */
#include "game/frame/animationtools/SkeletonAttachmenstsTest.h"

#include "engine/input/Input.h"

void SkeletonAttachmenstsTest::Start() {
    if (engine::Skeleton* s = skeletonAnimation ? skeletonAnimation->Skeleton() : nullptr)
        s->SetAttachment("head_attachment", "images/main_character/skins/004/head_attachment");
}

void SkeletonAttachmenstsTest::Update() {
    engine::Skeleton* s = skeletonAnimation ? skeletonAnimation->Skeleton() : nullptr;
    if (!s) return;
    // The reset comes first, so a slot the outfit does not name shows its setup picture.
    s->SetSlotsToSetupPose();
    if (skinSettings)
        for (const PlayerSkinDataRow& row : skinSettings->data) s->SetAttachment(row.slotName, row.attachmentName);
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) s->SetBonesToSetupPose();
}
