// The posable skeleton: setup pose of bones and slots, attachments set and cleared by name with
// soft failure, skins, and the horizontal flip.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Debug.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

// The smallest skeleton that shows each rule under test. The hand slot names no setup attachment,
// so a reset must empty it. "plain" is in both skins while "vest" and "knife" are only in the
// default one, which lets the skin test tell an override from a fallback. The "pose" animation
// changes bones and slots alike, so the two kinds of reset can be told apart.
const char* kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 50, "rotation": 10},
            {"name": "hand", "parent": "body", "x": 20, "y": 0}],
  "slots": [{"name": "body", "bone": "body", "attachment": "plain", "color": "ff8000ff"},
            {"name": "hand", "bone": "hand"}],
  "skins": {
    "default": {"body": {"plain": {"sprite": "test/plain"}, "vest": {"sprite": "test/vest"}},
                "hand": {"knife": {"sprite": "test/knife"}}},
    "armour": {"body": {"plain": {"sprite": "test/armoured"}}}
  },
  "animations": {
    "pose": {"bones": {"body": {"rotate": [{"time": 0, "angle": 45}], "translate": [{"time": 0, "x": 5, "y": -5}],
                                "scale": [{"time": 0, "x": 2, "y": 0.5}]}},
             "slots": {"body": {"color": [{"time": 0, "color": "00ff0080"}], "attachment": [{"time": 0, "name": "vest"}]},
                       "hand": {"attachment": [{"time": 0, "name": "knife"}]}}}
  }
})";

class SkeletonTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The file name becomes the skeleton's name without its extension: the warnings checked
        // below say "hero".
        data = SkeletonData::Parse(kSkeleton, "hero.json");
        skeleton = std::make_unique<Skeleton>(data);
    }
    // Counts the warnings of the whole log, so a test takes the number before and after its step
    // and compares the difference.
    int Warnings() const {
        return static_cast<int>(std::count_if(Debug::Entries().begin(), Debug::Entries().end(),
                                              [](const LogEntry& e) { return e.type == LogType::Warning; }));
    }
    // Returns a pointer so that null can stand for an empty slot. The slot itself must exist in
    // kSkeleton, because the result of FindSlot is used unchecked.
    const std::string* AttachmentName(const char* slot) const {
        const Attachment* a = skeleton->FindSlot(slot)->Attachment();
        return a ? &a->name : nullptr;
    }
    std::shared_ptr<SkeletonData> data;
    std::unique_ptr<Skeleton> skeleton;
};

TEST_F(SkeletonTest, SetupPoseRestoresBonesAndSlotsSeparately) {
    data->FindAnimation("pose")->Apply(*skeleton, 0, 1);
    Bone* body = skeleton->FindBone("body");
    Slot* slot = skeleton->FindSlot("body");
    // Keys are relative to the setup pose: rotation 10 + 45 = 55, x 0 + 5 = 5, and scale 1 * 2 =
    // 2.
    EXPECT_FLOAT_EQ(body->Rotation, 55);
    EXPECT_FLOAT_EQ(body->X, 5);
    EXPECT_FLOAT_EQ(body->ScaleX, 2);
    EXPECT_EQ(*AttachmentName("body"), "vest");
    EXPECT_EQ(*AttachmentName("hand"), "knife");
    // An alpha that neither the setup pose (ff) nor the animation (80) would give, so finding it
    // again after the bone reset proves the colour was left alone.
    slot->A = 0;

    skeleton->SetBonesToSetupPose();
    EXPECT_FLOAT_EQ(body->Rotation, 10);
    EXPECT_FLOAT_EQ(body->X, 0);
    EXPECT_FLOAT_EQ(body->Y, 50);
    EXPECT_FLOAT_EQ(body->ScaleX, 1);
    EXPECT_FLOAT_EQ(body->ScaleY, 1);
    EXPECT_EQ(*AttachmentName("body"), "vest");  // slots untouched
    EXPECT_FLOAT_EQ(slot->A, 0);

    // The bones are back at setup by now, so they are posed again; otherwise the slot reset could
    // not be seen to leave them alone.
    data->FindAnimation("pose")->Apply(*skeleton, 0, 1);
    skeleton->SetSlotsToSetupPose();
    EXPECT_FLOAT_EQ(body->Rotation, 55);  // bones untouched
    EXPECT_EQ(*AttachmentName("body"), "plain");
    EXPECT_EQ(AttachmentName("hand"), nullptr);
    // The setup colour "ff8000ff" read as red, green, blue, alpha.
    EXPECT_EQ(slot->GetColor(), Color::FromRgba8(255, 128, 0, 255));

    data->FindAnimation("pose")->Apply(*skeleton, 0, 1);
    skeleton->SetToSetupPose();
    EXPECT_FLOAT_EQ(body->Rotation, 10);
    EXPECT_EQ(*AttachmentName("body"), "plain");
}

TEST_F(SkeletonTest, SetAttachmentShowsClearsAndFailsSoftlyOnceForUnknownNames) {
    EXPECT_TRUE(skeleton->SetAttachment("hand", "knife"));
    EXPECT_EQ(*AttachmentName("hand"), "knife");
    EXPECT_TRUE(skeleton->SetAttachment("hand", ""));
    EXPECT_EQ(AttachmentName("hand"), nullptr);

    // Fills the slot again so that the failing calls have something they must not change.
    skeleton->SetAttachment("hand", "knife");
    const int before = Warnings();
    // Six failing calls, but only two distinct unknown names, hence two warnings.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(skeleton->SetAttachment("hand", "axe"));
        EXPECT_FALSE(skeleton->SetAttachment("tail", "knife"));
    }
    EXPECT_EQ(*AttachmentName("hand"), "knife");  // unchanged
    EXPECT_EQ(Warnings() - before, 2);            // one line per unknown name
    EXPECT_TRUE(Debug::Contains("Skeleton \"hero\" has no attachment \"axe\" for slot \"hand\""));
    EXPECT_TRUE(Debug::Contains("Skeleton \"hero\" has no slot \"tail\""));
    // An attachment of another slot is not found either.
    EXPECT_FALSE(skeleton->SetAttachment("body", "knife"));
}

TEST_F(SkeletonTest, SlotSetupPoseReturnsOneSlotToItsDefaultAttachment) {
    skeleton->SetAttachment("body", "vest");
    skeleton->SetAttachment("hand", "knife");
    skeleton->FindSlot("body")->SetToSetupPose();
    EXPECT_EQ(*AttachmentName("body"), "plain");
    EXPECT_EQ(*AttachmentName("hand"), "knife");
}

TEST_F(SkeletonTest, SkinsReplaceTheirAttachmentsAndFallBackToTheDefaultSkin) {
    EXPECT_EQ(skeleton->FindSlot("body")->Attachment()->sprite, "test/plain");
    // The slot already shows "plain"; changing the skin swaps it at once for the entry of the same
    // name in the new skin, with no pose reset needed.
    EXPECT_TRUE(skeleton->SetSkin("armour"));
    EXPECT_EQ(skeleton->FindSlot("body")->Attachment()->sprite, "test/armoured");
    // Names the skin lacks come from the default skin.
    EXPECT_TRUE(skeleton->SetAttachment("hand", "knife"));
    // Moves the slot off "plain", so that the reset below has to look the setup name up again, and
    // in the current skin.
    EXPECT_TRUE(skeleton->SetAttachment("body", "vest"));
    skeleton->SetSlotsToSetupPose();
    EXPECT_EQ(skeleton->FindSlot("body")->Attachment()->sprite, "test/armoured");
    // A failed change keeps the skin that was set before.
    EXPECT_FALSE(skeleton->SetSkin("missing"));
    EXPECT_EQ(skeleton->Skin()->Name(), "armour");
}

TEST_F(SkeletonTest, NegativeScaleXMirrorsTheWholePose) {
    // World values are computed here and not when a field changes, so the call is repeated after
    // ScaleX is set.
    skeleton->UpdateWorldTransform();
    Bone* hand = skeleton->FindBone("hand");
    const float x = hand->WorldX(), y = hand->WorldY(), rot = hand->WorldRotationX();
    // The hand lies 20 along a body turned by 10 degrees, so x is about 19.7. A value near 0 would
    // make the mirror check below meaningless.
    EXPECT_GT(x, 15);
    skeleton->ScaleX = -1;
    skeleton->UpdateWorldTransform();
    EXPECT_NEAR(hand->WorldX(), -x, 1e-4f);
    EXPECT_NEAR(hand->WorldY(), y, 1e-4f);
    // Mirroring left to right turns a direction of 10 degrees into 170.
    EXPECT_NEAR(hand->WorldRotationX(), 180 - rot, 1e-3f);
}

TEST_F(SkeletonTest, TintAndSlotColourAreIndependentChannels) {
    skeleton->SetColor({1, 0, 0, 1});
    skeleton->FindSlot("body")->A = 0.25f;
    EXPECT_EQ(skeleton->GetColor(), Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(skeleton->FindSlot("body")->GetColor().a, 0.25f);
    skeleton->SetSlotsToSetupPose();
    EXPECT_FLOAT_EQ(skeleton->FindSlot("body")->A, 1);
    EXPECT_EQ(skeleton->GetColor(), Color(1, 0, 0, 1));  // the tint is not part of the setup pose
}

}  // namespace
