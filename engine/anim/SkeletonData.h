#pragma once
// Skeleton data: the read-only description of one character, loaded from
// assets/skeletons/<name>.json (the format is described in assets/skeletons/README.md). Bones with
// their setup pose, slots in draw order with their setup attachment and colour, skins that map a
// slot and an attachment name to a sprite placed on the slot's bone, named events and animations.
// Many skeletons share one SkeletonData; nothing here changes once loaded.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Errors.h"
#include "engine/core/Math.h"

namespace engine {

// A skeleton file that cannot be used; the message names the file and the field.
class SkeletonDataException : public Exception {
public:
    using Exception::Exception;
};

struct BoneData {
    int index = 0;
    std::string name;
    int parent = -1;  // index of the parent bone, -1 for the root
    float length = 0;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    int index = 0;
    std::string name;
    int bone = 0;
    std::string attachmentName;  // shown in the setup pose; empty for none
    Color color = Color::white();
};

// A picture drawn on a slot's bone: a sprite centred at an offset from the bone, turned and scaled
// relative to it. Width and height are in skeleton units; 0 takes the sprite's size in texels.
struct Attachment {
    std::string name;
    std::string sprite;  // a name for Sprites::Get ("characters/survivor/head")
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float width = 0, height = 0;
};

class Skin {
public:
    explicit Skin(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    void SetAttachment(int slotIndex, const std::string& name, Attachment attachment);
    const Attachment* GetAttachment(int slotIndex, const std::string& name) const;
    // Every entry, ordered by slot index then attachment name.
    const std::map<std::pair<int, std::string>, Attachment>& Attachments() const { return attachments_; }

private:
    std::string name_;
    std::map<std::pair<int, std::string>, Attachment> attachments_;
};

class SkeletonData {
public:
    // The shipped skeleton of that name, loaded once and shared; throws SkeletonDataException.
    static std::shared_ptr<const SkeletonData> Load(const std::string& name);
    // A skeleton file anywhere; throws SkeletonDataException naming the file and the field.
    static std::shared_ptr<SkeletonData> LoadFile(const std::string& path);
    // The same from text already read; `source` names it in errors.
    static std::shared_ptr<SkeletonData> Parse(const std::string& text, const std::string& source);
    // Forgets the shared skeletons (registered with the runtime's reset).
    static void Reset();

    const std::string& Name() const { return name_; }
    // World units per skeleton unit.
    float Scale() const { return scale_; }
    // The crossfade between any two animations that an animation state starts with.
    float DefaultMix() const { return defaultMix_; }

    const std::vector<BoneData>& Bones() const { return bones_; }
    const std::vector<SlotData>& Slots() const { return slots_; }
    const std::vector<std::unique_ptr<engine::Skin>>& Skins() const { return skins_; }
    const std::vector<EventData>& Events() const { return events_; }
    const std::vector<std::unique_ptr<engine::Animation>>& Animations() const { return animations_; }
    const engine::Skin* DefaultSkin() const { return defaultSkin_; }

    const BoneData* FindBone(const std::string& name) const;
    int FindBoneIndex(const std::string& name) const;
    const SlotData* FindSlot(const std::string& name) const;
    int FindSlotIndex(const std::string& name) const;
    const engine::Skin* FindSkin(const std::string& name) const;
    const EventData* FindEvent(const std::string& name) const;
    const engine::Animation* FindAnimation(const std::string& name) const;

private:
    friend class SkeletonDataReader;
    std::string name_;
    float scale_ = 0.01f;
    float defaultMix_ = 0;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<std::unique_ptr<engine::Skin>> skins_;
    const engine::Skin* defaultSkin_ = nullptr;
    std::vector<EventData> events_;
    std::vector<std::unique_ptr<engine::Animation>> animations_;
};

}  // namespace engine
