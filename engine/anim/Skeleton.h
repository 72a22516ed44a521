#pragma once
// The posable instance of a skeleton data: bones with their current local pose and world
// placement, slots with their current attachment and colour, the skin in use, the horizontal and
// vertical scale (the sign of ScaleX is the facing) and a tint over everything.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Math.h"

namespace engine {

class Skeleton;

class Bone {
public:
    Bone(const BoneData& data, Bone* parent) : data_(&data), parent_(parent) { SetToSetupPose(); }
    const BoneData& Data() const { return *data_; }
    Bone* Parent() const { return parent_; }
    void SetToSetupPose();

    // The local pose, relative to the parent bone; animations write these.
    float X = 0, Y = 0, Rotation = 0, ScaleX = 1, ScaleY = 1;

    // The world placement in skeleton space, valid after Skeleton::UpdateWorldTransform.
    float WorldX() const { return worldX_; }
    float WorldY() const { return worldY_; }
    float WorldRotationX() const;  // degrees
    float WorldScaleX() const;
    float WorldScaleY() const;
    Vector2 LocalToWorld(Vector2 local) const {
        return {a_ * local.x + b_ * local.y + worldX_, c_ * local.x + d_ * local.y + worldY_};
    }

private:
    friend class Skeleton;
    void UpdateWorldTransform(float skeletonScaleX, float skeletonScaleY);
    const BoneData* data_;
    Bone* parent_;
    float a_ = 1, b_ = 0, c_ = 0, d_ = 1, worldX_ = 0, worldY_ = 0;
};

class Slot {
public:
    Slot(const SlotData& data, Bone& bone, Skeleton& skeleton) : data_(&data), bone_(&bone), skeleton_(&skeleton) {}
    const SlotData& Data() const { return *data_; }
    engine::Bone& Bone() const { return *bone_; }
    const engine::Attachment* Attachment() const { return attachment_; }
    void SetAttachment(const engine::Attachment* attachment) { attachment_ = attachment; }
    // The setup colour and the setup attachment (looked up in the skin in use).
    void SetToSetupPose();

    float R = 1, G = 1, B = 1, A = 1;
    Color GetColor() const { return {R, G, B, A}; }
    void SetColor(Color c) { R = c.r; G = c.g; B = c.b; A = c.a; }

private:
    const SlotData* data_;
    engine::Bone* bone_;
    Skeleton* skeleton_;
    const engine::Attachment* attachment_ = nullptr;
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& Data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& DataPtr() const { return data_; }
    const std::vector<std::unique_ptr<engine::Bone>>& Bones() const { return bones_; }
    const std::vector<std::unique_ptr<engine::Slot>>& Slots() const { return slots_; }
    // Slots in the order they are drawn, back to front.
    const std::vector<engine::Slot*>& DrawOrder() const { return drawOrder_; }
    engine::Bone* RootBone() const { return bones_.empty() ? nullptr : bones_.front().get(); }

    engine::Bone* FindBone(const std::string& name) const;
    engine::Slot* FindSlot(const std::string& name) const;
    int FindSlotIndex(const std::string& name) const;

    // The skin in use (nullptr: only the default skin). Changing skins keeps the slots that show an
    // attachment of the old skin showing the new skin's attachment of the same name; the first skin
    // set shows the new skin's setup attachments. False (and nothing changes) for an unknown name.
    bool SetSkin(const std::string& name);
    void SetSkin(const engine::Skin* skin);
    const engine::Skin* Skin() const { return skin_; }

    // An attachment by slot and name, from the skin in use and then the default skin.
    const engine::Attachment* GetAttachment(int slotIndex, const std::string& name) const;
    const engine::Attachment* GetAttachment(const std::string& slotName, const std::string& name) const;
    // Shows the named attachment in the slot; an empty name clears the slot. An unknown slot or
    // attachment changes nothing and logs a warning once per name; the result tells which.
    bool SetAttachment(const std::string& slotName, const std::string& attachmentName);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    // Computes every bone's world placement from the local poses; drawing and followers read it.
    void UpdateWorldTransform();

    // Horizontal and vertical flip/scale of the whole skeleton; -1 on X faces left.
    float ScaleX = 1, ScaleY = 1;
    // Tint multiplied into every slot's colour.
    float R = 1, G = 1, B = 1, A = 1;
    Color GetColor() const { return {R, G, B, A}; }
    void SetColor(Color c) { R = c.r; G = c.g; B = c.b; A = c.a; }

    // Forgets which unknown names were already reported (registered with the runtime's reset).
    static void ResetWarnings();

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::unique_ptr<engine::Bone>> bones_;
    std::vector<std::unique_ptr<engine::Slot>> slots_;
    std::vector<engine::Slot*> drawOrder_;
    const engine::Skin* skin_ = nullptr;
};

}  // namespace engine
