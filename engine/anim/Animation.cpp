/*
 * Turns keyed timelines into a pose. Apply walks an animation's timelines, has the matching Sample
 * overload work out the value at a time, and blends it into the skeleton's bones and slots. Keys
 * are found by binary search, so they must be sorted by ascending time. Nothing is remembered
 * between calls: a blend starts from whatever pose the skeleton already holds, so the order in
 * which animations are applied matters.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Skeleton.h"

namespace engine {

namespace {

// Index of the last key at or before `time`, or -1 before the first key.
template <class Keys>
int KeyAt(const Keys& keys, float time) {
    // Finds the first key strictly later than the time, so of several keys at one time the last
    // counts: keys at 0, 1, 1, 2 give index 2 for time 1.
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const auto& k) { return t < k.time; });
    return static_cast<int>(it - keys.begin()) - 1;
}

// Where `time` lies between key i and the next one (0 at i), honouring a stepped key.
template <class Keys>
float Progress(const Keys& keys, int i, float time) {
    if (i < 0 || static_cast<size_t>(i) + 1 >= keys.size()) return 0;
    const auto& k = keys[static_cast<size_t>(i)];
    if (k.curve == CurveType::Stepped) return 0;
    const float span = keys[static_cast<size_t>(i) + 1].time - k.time;
    // Clamping gives 0 for a time before key 0, which is how callers that raise index -1 to 0 hold
    // the first value.
    return span > 0 ? Mathf::Clamp01((time - k.time) / span) : 0;
}

}  // namespace

float Animation::LerpAngle(float from, float to, float alpha) {
    // From 350 to 10 the difference is -340, which becomes 20, so alpha 0.5 gives 360. The result
    // is not wrapped into one turn.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    return from + delta * alpha;
}

bool Animation::KeysBone(int bone, BoneTimeline::Kind kind) const {
    return std::any_of(boneTimelines.begin(), boneTimelines.end(),
                       [&](const BoneTimeline& t) { return t.bone == bone && t.kind == kind; });
}

void Animation::Sample(const BoneTimeline& timeline, float time, float& a, float& b) {
    const auto& keys = timeline.keys;
    if (keys.empty()) {
        // Neutral values for Apply, which multiplies the setup scale but adds to the setup
        // rotation and position.
        a = timeline.kind == BoneTimeline::Kind::Scale ? 1.0f : 0.0f;
        b = a;
        return;
    }
    int i = KeyAt(keys, time);
    if (i < 0) i = 0;
    const auto& k = keys[static_cast<size_t>(i)];
    const float t = Progress(keys, i, time);
    // Returning here also keeps key i + 1 from being read when i is the last key.
    if (t <= 0) {
        a = k.a;
        b = k.b;
        return;
    }
    const auto& n = keys[static_cast<size_t>(i) + 1];
    a = k.a + (n.a - k.a) * t;
    b = k.b + (n.b - k.b) * t;
}

Color Animation::Sample(const ColorTimeline& timeline, float time) {
    const auto& keys = timeline.keys;
    if (keys.empty()) return Color::white();
    int i = KeyAt(keys, time);
    if (i < 0) i = 0;
    const float t = Progress(keys, i, time);
    const Color& c = keys[static_cast<size_t>(i)].color;
    return t <= 0 ? c : Color::Lerp(c, keys[static_cast<size_t>(i) + 1].color, t);
}

const std::string* Animation::Sample(const AttachmentTimeline& timeline, float time) {
    const int i = KeyAt(timeline.keys, time);
    return i < 0 ? nullptr : &timeline.keys[static_cast<size_t>(i)].name;
}

void Animation::Apply(Skeleton& skeleton, float time, float alpha) const {
    const auto& bones = skeleton.Bones();
    for (const BoneTimeline& tl : boneTimelines) {
        Bone& bone = *bones[static_cast<size_t>(tl.bone)];
        const BoneData& setup = bone.Data();
        float a = 0, b = 0;
        Sample(tl, time, a, b);
        switch (tl.kind) {
            case BoneTimeline::Kind::Rotate:
                // With setup 30, key 15 and a current angle of 35, the target is 45 and alpha 0.5
                // gives 40.
                bone.Rotation = LerpAngle(bone.Rotation, setup.rotation + a, alpha);
                break;
            case BoneTimeline::Kind::Translate:
                bone.X += (setup.x + a - bone.X) * alpha;
                bone.Y += (setup.y + b - bone.Y) * alpha;
                break;
            case BoneTimeline::Kind::Scale:
                bone.ScaleX += (setup.scaleX * a - bone.ScaleX) * alpha;
                bone.ScaleY += (setup.scaleY * b - bone.ScaleY) * alpha;
                break;
        }
    }
    const auto& slots = skeleton.Slots();
    for (const ColorTimeline& tl : colorTimelines) {
        Slot& slot = *slots[static_cast<size_t>(tl.slot)];
        slot.SetColor(Color::Lerp(slot.GetColor(), Sample(tl, time), alpha));
    }
    // Attachments switch outright: a crossfade shows the incoming animation's pictures at once.
    for (const AttachmentTimeline& tl : attachmentTimelines) {
        const std::string* name = Sample(tl, time);
        // Null means no key has been reached yet, so the slot keeps its picture; an empty name
        // clears it.
        if (!name) continue;
        Slot& slot = *slots[static_cast<size_t>(tl.slot)];
        slot.SetAttachment(name->empty() ? nullptr : skeleton.GetAttachment(tl.slot, *name));
    }
}

}  // namespace engine
