// Sprites shown in a skeleton's slot while a component is enabled: the weapon in a hand.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SpriteAttacher.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

class SpriteAttacherTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Runtime::BuildScope scope;
        GameObject* go = GameObject::Create("Survivor");
        sa = go->AddComponent<SkeletonAnimation>();
        sa->skeletonDataAsset = "survivor";
        sa->startingAnimation = "idle/idle";
        sa->loop = true;
    }
    // Adds a weapon object under the skeleton. It is made inactive before the component is added,
    // so the attacher is first enabled with its skeleton, slot and sprite already set. Pass active
    // = false to change fields before that happens.
    SpriteAttacher* Attacher(const std::string& sprite, bool active = true) {
        GameObject* go = GameObject::Create("Weapon", sa->transform());
        go->SetActive(false);
        auto* a = go->AddComponent<SpriteAttacher>();
        a->skeletonAnimation = sa;
        a->slot = "weapon_right";
        a->sprite = sprite;
        go->SetActive(active);
        return a;
    }
    // Reads the slot itself and not the attacher, so it shows who really holds the slot; null
    // means it is empty.
    const Attachment* Shown() const { return sa->Skeleton()->FindSlot("weapon_right")->Attachment(); }
    SkeletonAnimation* sa = nullptr;
};

TEST_F(SpriteAttacherTest, ShowsTheSkinsAttachmentNamedAfterTheSpriteWhileEnabled) {
    SpriteAttacher* knife = Attacher("characters/items/knife");
    ASSERT_NE(Shown(), nullptr);
    // The artist's placement from the skin, not a sprite dropped on the bone.
    EXPECT_EQ(Shown(), sa->Skeleton()->GetAttachment("weapon_right", "characters/items/knife"));
    // Disabling the attacher empties the slot it filled.
    knife->gameObject()->SetActive(false);
    EXPECT_EQ(Shown(), nullptr);
    knife->gameObject()->SetActive(true);
    // Changes the picture while the attacher is enabled; the slot follows without another off and
    // on.
    knife->SetSprite("characters/items/shotgun");
    EXPECT_EQ(Shown(), sa->Skeleton()->GetAttachment("weapon_right", "characters/items/shotgun"));
}

TEST_F(SpriteAttacherTest, APictureTheSkinsLackIsCentredOnTheBoneAtItsSize) {
    Attacher("characters/items/fist");
    const Attachment* shown = Shown();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->sprite, "characters/items/fist");
    // With no placement from a skin the picture sits at the bone's origin, and its size must still
    // be known, or nothing would be drawn.
    EXPECT_FLOAT_EQ(shown->x, 0);
    EXPECT_GT(shown->width, 0);
    EXPECT_GT(shown->height, 0);
}

TEST_F(SpriteAttacherTest, LeavesTheSlotToWhoeverFilledItAfterItAndWinsOverAnimations) {
    SpriteAttacher* first = Attacher("characters/items/knife");
    SpriteAttacher* second = Attacher("characters/items/machete");
    // The second attacher was enabled last, so its picture is the one in the slot. The pointer is
    // kept to recognise it after the slot is cleared and filled again.
    const Attachment* machete = Shown();
    // Hiding the one no longer shown does not empty the slot.
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Shown(), machete);
    // Something else clears the slot (an animation keying it): the attacher puts its picture back.
    sa->Skeleton()->FindSlot("weapon_right")->SetAttachment(nullptr);
    // The picture comes back during a frame, not at the moment the slot is cleared.
    Step();
    EXPECT_EQ(Shown(), machete);
    // Without the override the attacher does not refill the slot, so the same clearing now lasts
    // beyond the frame.
    second->overrideAnimation = false;
    sa->Skeleton()->FindSlot("weapon_right")->SetAttachment(nullptr);
    Step();
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(SpriteAttacherTest, MissingSkeletonOrSlotShowsNothing) {
    // Created inactive, since enabling it with the valid slot name would already show the knife
    // and spoil the final check.
    SpriteAttacher* a = Attacher("characters/items/knife", false);
    a->slot = "no_such_slot";
    a->gameObject()->SetActive(true);
    EXPECT_FALSE(a->Attach());
    // The null skeleton is tested after the unknown slot, and each must make Attach return false
    // by itself.
    a->skeletonAnimation = nullptr;
    EXPECT_FALSE(a->Attach());
    EXPECT_EQ(Shown(), nullptr);
}

}  // namespace
