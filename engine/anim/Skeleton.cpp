/*
 * Holds a live pose over shared, read-only skeleton data and turns it into world placement. The
 * constructor builds bones and slots in data order, so an index found in the data also indexes the
 * live vectors; it then applies the setup pose and computes the matrices once. Later changes to
 * local bone values or to the skeleton's scale reach the world values only through
 * UpdateWorldTransform. Attachments are borrowed pointers into skins, and the shared data pointer
 * keeps the data's own skins alive.
 */
#include "engine/anim/Skeleton.h"

#include <cmath>
#include <set>
#include <tuple>

#include "engine/core/Debug.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

// Unknown slot and attachment names already reported, so a per-frame caller logs once.
std::set<std::tuple<std::string, std::string, std::string>>& Reported() {
    static std::set<std::tuple<std::string, std::string, std::string>> reported;
    return reported;
}

void WarnOnce(const std::string& skeleton, const std::string& slot, const std::string& attachment,
              const std::string& message) {
    // The initialiser of a local static runs once, so the reset hook is registered on the first
    // warning and not again on later ones.
    static const bool hooked = [] {
        Runtime::AddResetHook([] { Skeleton::ResetWarnings(); });
        return true;
    }();
    (void)hooked;
    // The key is the whole triple: asking a missing slot for attachments "a" and "b" logs two
    // warnings, asking twice for "a" logs one.
    if (Reported().insert({skeleton, slot, attachment}).second) Debug::LogWarning(message);
}

}  // namespace

// --- Bone ------------------------------------------------------------------------------------

void Bone::SetToSetupPose() {
    X = data_->x;
    Y = data_->y;
    Rotation = data_->rotation;
    ScaleX = data_->scaleX;
    ScaleY = data_->scaleY;
}

// Builds the matrix (a b / c d) plus an offset. A rotation of 90 with scale 1 gives a=0, b=-1,
// c=1, d=0, which sends (1, 0) to (0, 1).
void Bone::UpdateWorldTransform(float skeletonScaleX, float skeletonScaleY) {
    const float r = Rotation * Mathf::Deg2Rad;
    const float cs = std::cos(r), sn = std::sin(r);
    const float la = cs * ScaleX, lb = -sn * ScaleY, lc = sn * ScaleX, ld = cs * ScaleY;
    if (!parent_) {
        // The skeleton's own scale applies to the root, so a flip mirrors the whole pose.
        a_ = la * skeletonScaleX;
        // ScaleX multiplies the top row and ScaleY the bottom one, so the skeleton's scale acts
        // after the root's own rotation and mirrors along the skeleton's axes.
        b_ = lb * skeletonScaleX;
        c_ = lc * skeletonScaleY;
        d_ = ld * skeletonScaleY;
        worldX_ = X * skeletonScaleX;
        worldY_ = Y * skeletonScaleY;
        return;
    }
    // The parent's values must already be from this pass, otherwise the child would follow last
    // frame's parent.
    const Bone& p = *parent_;
    worldX_ = p.a_ * X + p.b_ * Y + p.worldX_;
    worldY_ = p.c_ * X + p.d_ * Y + p.worldY_;
    // Parent matrix times local matrix; the order matters, since the local rotation and scale
    // apply first.
    a_ = p.a_ * la + p.b_ * lc;
    b_ = p.a_ * lb + p.b_ * ld;
    c_ = p.c_ * la + p.d_ * lc;
    d_ = p.c_ * lb + p.d_ * ld;
}

// The angle of the transformed x axis. Mirroring shows up here as well: an unrotated root under
// ScaleX -1 has a=-1, c=0 and reports 180 degrees.
float Bone::WorldRotationX() const { return std::atan2(c_, a_) * Mathf::Rad2Deg; }
// Lengths of the matrix columns, so a mirrored bone still reports a positive scale.
float Bone::WorldScaleX() const { return std::sqrt(a_ * a_ + c_ * c_); }
float Bone::WorldScaleY() const { return std::sqrt(b_ * b_ + d_ * d_); }

// --- Slot ------------------------------------------------------------------------------------

void Slot::SetToSetupPose() {
    SetColor(data_->color);
    // The lookup goes through the skeleton, so the result depends on the skin in use at the time
    // of the call, and is null when neither that skin nor the default one has the name.
    attachment_ = data_->attachmentName.empty() ? nullptr : skeleton_->GetAttachment(data_->index, data_->attachmentName);
}

// --- Skeleton --------------------------------------------------------------------------------

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    for (const BoneData& bd : data_->Bones()) {
        // Relies on each parent having a lower index than its children, so that the parent is
        // already in bones_.
        engine::Bone* parent = bd.parent >= 0 ? bones_[static_cast<size_t>(bd.parent)].get() : nullptr;
        bones_.push_back(std::make_unique<engine::Bone>(bd, parent));
    }
    for (const SlotData& sd : data_->Slots()) {
        // Each slot keeps the address of this skeleton and of its bone, which is why a skeleton
        // must not be copied or moved.
        slots_.push_back(std::make_unique<engine::Slot>(sd, *bones_[static_cast<size_t>(sd.bone)], *this));
        drawOrder_.push_back(slots_.back().get());
    }
    SetToSetupPose();
    UpdateWorldTransform();
}

engine::Bone* Skeleton::FindBone(const std::string& name) const {
    const int i = data_->FindBoneIndex(name);
    return i < 0 ? nullptr : bones_[static_cast<size_t>(i)].get();
}

engine::Slot* Skeleton::FindSlot(const std::string& name) const {
    const int i = data_->FindSlotIndex(name);
    return i < 0 ? nullptr : slots_[static_cast<size_t>(i)].get();
}

int Skeleton::FindSlotIndex(const std::string& name) const { return data_->FindSlotIndex(name); }

bool Skeleton::SetSkin(const std::string& name) {
    const engine::Skin* skin = data_->FindSkin(name);
    if (!skin) {
        WarnOnce(data_->Name(), "", "skin:" + name,
                 "Skeleton \"" + data_->Name() + "\" has no skin \"" + name + "\"");
        return false;
    }
    SetSkin(skin);
    return true;
}

void Skeleton::SetSkin(const engine::Skin* skin) {
    // Setting the same skin again leaves the slots as they are, even those changed since.
    if (skin == skin_) return;
    if (skin) {
        if (skin_) {
            // Slots showing an attachment of the old skin take the new skin's one of that name.
            for (auto& slot : slots_) {
                const engine::Attachment* current = slot->Attachment();
                if (!current) continue;
                const engine::Attachment* old = skin_->GetAttachment(slot->Data().index, current->name);
                // Compares pointers, not names: a slot showing the default skin's attachment of
                // the same name is left alone.
                if (old != current) continue;
                if (const engine::Attachment* now = skin->GetAttachment(slot->Data().index, current->name))
                    slot->SetAttachment(now);
            }
        } else {
            for (auto& slot : slots_) {
                const std::string& setup = slot->Data().attachmentName;
                // With no earlier skin, the setup attachment replaces whatever the slot shows now;
                // a slot whose setup name the new skin lacks keeps its current attachment.
                if (setup.empty()) continue;
                if (const engine::Attachment* now = skin->GetAttachment(slot->Data().index, setup))
                    slot->SetAttachment(now);
            }
        }
    }
    // Assigned last because the loop above still looks up the old skin. Passing null only drops
    // the skin and leaves the slots unchanged.
    skin_ = skin;
}

const engine::Attachment* Skeleton::GetAttachment(int slotIndex, const std::string& name) const {
    if (skin_)
        if (const engine::Attachment* a = skin_->GetAttachment(slotIndex, name)) return a;
    if (const engine::Skin* def = data_->DefaultSkin()) return def->GetAttachment(slotIndex, name);
    return nullptr;
}

const engine::Attachment* Skeleton::GetAttachment(const std::string& slotName, const std::string& name) const {
    const int i = data_->FindSlotIndex(slotName);
    return i < 0 ? nullptr : GetAttachment(i, name);
}

bool Skeleton::SetAttachment(const std::string& slotName, const std::string& attachmentName) {
    engine::Slot* slot = FindSlot(slotName);
    if (!slot) {
        WarnOnce(data_->Name(), slotName, attachmentName,
                 "Skeleton \"" + data_->Name() + "\" has no slot \"" + slotName + "\"");
        return false;
    }
    if (attachmentName.empty()) {
        slot->SetAttachment(nullptr);
        return true;
    }
    const engine::Attachment* a = GetAttachment(slot->Data().index, attachmentName);
    if (!a) {
        WarnOnce(data_->Name(), slotName, attachmentName,
                 "Skeleton \"" + data_->Name() + "\" has no attachment \"" + attachmentName + "\" for slot \"" +
                     slotName + "\"");
        return false;
    }
    slot->SetAttachment(a);
    return true;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (auto& b : bones_) b->SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    // Puts the draw order back to the slot order of the data.
    drawOrder_.clear();
    for (auto& s : slots_) {
        drawOrder_.push_back(s.get());
        s->SetToSetupPose();
    }
}

void Skeleton::UpdateWorldTransform() {
    // Bones are stored parents first, so one pass suffices.
    for (auto& b : bones_) b->UpdateWorldTransform(ScaleX, ScaleY);
}

void Skeleton::ResetWarnings() { Reported().clear(); }

}  // namespace engine
