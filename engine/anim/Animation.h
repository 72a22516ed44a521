#pragma once
// One animation of a skeleton: keyed bone rotations, offsets and scales, slot attachments and
// colours, and named events at times. Keys are linear or stepped; a value before the first key is
// the first key's, after the last the last key's.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Skeleton;

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// An event keyed in an animation, with the values it carries (the event's defaults unless the key
// gives its own). Handlers receive it when the animation's time passes Time.
struct AnimationEvent {
    const EventData* data = nullptr;
    float Time = 0;
    int Int = 0;
    float Float = 0;
    std::string String;
    const std::string& Name() const { return data->name; }
};

enum class CurveType { Linear, Stepped };

struct BoneTimeline {
    enum class Kind { Rotate, Translate, Scale };
    struct Key {
        float time = 0;
        float a = 0, b = 0;  // rotate: a is the angle added to the setup rotation; otherwise x and y
        CurveType curve = CurveType::Linear;  // how the value goes from this key to the next
    };
    Kind kind = Kind::Rotate;
    int bone = 0;
    std::vector<Key> keys;
};

struct AttachmentTimeline {
    struct Key {
        float time = 0;
        std::string name;  // empty clears the slot
    };
    int slot = 0;
    std::vector<Key> keys;
};

struct ColorTimeline {
    struct Key {
        float time = 0;
        Color color;
        CurveType curve = CurveType::Linear;
    };
    int slot = 0;
    std::vector<Key> keys;
};

class Animation {
public:
    Animation(std::string name, float duration) : name_(std::move(name)), duration_(duration) {}
    const std::string& Name() const { return name_; }
    float Duration() const { return duration_; }

    std::vector<BoneTimeline> boneTimelines;
    std::vector<AttachmentTimeline> attachmentTimelines;
    std::vector<ColorTimeline> colorTimelines;
    std::vector<AnimationEvent> events;  // by time

    // True when any timeline of this animation keys that bone property.
    bool KeysBone(int bone, BoneTimeline::Kind kind) const;

    // Poses the skeleton at `time`: keyed values replace the current ones by `alpha` (1 sets them).
    void Apply(Skeleton& skeleton, float time, float alpha) const;

    // Values of one timeline at a time; exposed for the state's crossfade.
    static void Sample(const BoneTimeline& timeline, float time, float& a, float& b);
    static Color Sample(const ColorTimeline& timeline, float time);
    // The attachment keyed at `time`, or nullptr before the first key.
    static const std::string* Sample(const AttachmentTimeline& timeline, float time);
    // Blends angles the short way round.
    static float LerpAngle(float from, float to, float alpha);

private:
    std::string name_;
    float duration_;
};

}  // namespace engine
