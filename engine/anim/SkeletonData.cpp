/*
 * Turns skeleton JSON into checked data and finds its parts by name. Load answers from a cache, or
 * goes through LoadFile, which reads the text, and Parse, which builds the JSON tree and hands it
 * to SkeletonDataReader. The reader takes the sections in a fixed order because later ones resolve
 * names against earlier ones: slots need bones, skins need slots, and animations need all of these
 * and the events. A failed check throws a SkeletonDataException naming the source and the field,
 * so the caller never receives half-filled data.
 */
#include "engine/anim/SkeletonData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <map>
#include <set>
#include <sstream>

#include "engine/anim/Skeleton.h"
#include "engine/assets/Resources.h"
#include "engine/runtime/Runtime.h"

namespace engine {

// --- Skin ------------------------------------------------------------------------------------

void Skin::SetAttachment(int slotIndex, const std::string& name, Attachment attachment) {
    // The key pairs slot and name, so one name can stand for different attachments in different
    // slots. Setting the same pair again replaces the earlier entry.
    attachments_[{slotIndex, name}] = std::move(attachment);
}

// The pointer refers to the entry stored in this skin and is valid only as long as the skin lives;
// a miss gives null.
const Attachment* Skin::GetAttachment(int slotIndex, const std::string& name) const {
    auto it = attachments_.find({slotIndex, name});
    return it == attachments_.end() ? nullptr : &it->second;
}

// --- Reading ---------------------------------------------------------------------------------

using J = nlohmann::json;

// Reads one skeleton file, keeping the path of the field being read so that every error names
// the file and the field ("skins.default.head.head.x: expected a number").
class SkeletonDataReader {
public:
    // The output is held by reference and filled in place, so it must outlive the reader.
    SkeletonDataReader(std::string source, SkeletonData& out) : source_(std::move(source)), d_(out) {}

    void Read(const J& root);

private:
    // Adds one part to the path for as long as it lives. The destructor also runs on continue and
    // on a throw, so pushes and pops stay balanced; Fail has built its message before the
    // unwinding starts.
    struct Scope {
        SkeletonDataReader& r;
        Scope(SkeletonDataReader& reader, std::string part) : r(reader) { r.path_.push_back(std::move(part)); }
        ~Scope() { r.path_.pop_back(); }
    };
    static std::string Key(const std::string& k) {
        // A plain name such as head becomes .head, while one with other characters, such as left
        // arm, becomes ["left arm"]. The cast matters because isalnum is undefined for negative
        // char values.
        const bool plain = !k.empty() && std::all_of(k.begin(), k.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
        });
        return plain ? "." + k : "[\"" + k + "\"]";
    }
    static std::string Index(size_t i) { return "[" + std::to_string(i) + "]"; }

    [[noreturn]] void Fail(const std::string& reason) const {
        std::string field;
        for (const auto& p : path_) field += p;
        // Parts carry their own leading dot, so ".bones", "[2]", ".name" join to ".bones[2].name"
        // and the first dot is cut.
        if (!field.empty() && field[0] == '.') field.erase(0, 1);
        throw SkeletonDataException(source_ + ": " + (field.empty() ? "" : field + ": ") + reason);
    }
    // Adds the key to the path just for this message, for checks that run before a scope for that
    // field is open.
    [[noreturn]] void FailAt(const std::string& key, const std::string& reason) {
        Scope s(*this, Key(key));
        Fail(reason);
    }

    // Rejects keys outside the list, so a misspelt optional field is an error instead of silently
    // taking its default. Callers check with Object first, since only object iterators have a key.
    void Only(const J& obj, std::initializer_list<const char*> allowed) {
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            bool ok = false;
            for (const char* a : allowed) ok = ok || it.key() == a;
            if (!ok) FailAt(it.key(), "unknown field");
        }
    }
    const J& Object(const J& j) {
        if (!j.is_object()) Fail("expected an object");
        return j;
    }
    // Only an absent key gives the fallback; a null value is an error here, whereas Text treats
    // null as absent.
    float Number(const J& obj, const char* key, float fallback) {
        auto it = obj.find(key);
        if (it == obj.end()) return fallback;
        if (!it->is_number()) FailAt(key, "expected a number");
        const double v = it->get<double>();
        if (!std::isfinite(v)) FailAt(key, "expected a finite number");
        return static_cast<float>(v);
    }
    int Integer(const J& obj, const char* key, int fallback) {
        auto it = obj.find(key);
        if (it == obj.end()) return fallback;
        // A value written as 2.0 is parsed as floating point and fails this test, even though it
        // is whole.
        if (!it->is_number_integer()) FailAt(key, "expected an integer");
        return it->get<int>();
    }
    std::string Text(const J& obj, const char* key, const std::string& fallback, bool required = false) {
        auto it = obj.find(key);
        if (it == obj.end() || it->is_null()) {
            if (required) FailAt(key, "missing");
            return fallback;
        }
        if (!it->is_string()) FailAt(key, "expected a text");
        return it->get<std::string>();
    }
    Color ColorOf(const J& obj, const char* key, Color fallback);
    CurveType Curve(const J& key);
    float KeyTime(const J& key, float previous);

    void ReadBones(const J& bones);
    void ReadSlots(const J& slots);
    void ReadSkins(const J& skins);
    void ReadEvents(const J& events);
    void ReadAnimation(const std::string& name, const J& a);
    void CheckSetupAttachments();
    // Looks through all skins rather than one, because the skin in use is chosen later, on the
    // live skeleton.
    bool AttachmentExists(int slot, const std::string& name) const {
        return std::any_of(d_.skins_.begin(), d_.skins_.end(),
                           [&](const auto& s) { return s->GetAttachment(slot, name) != nullptr; });
    }

    std::string source_;
    SkeletonData& d_;
    std::vector<std::string> path_;
};

Color SkeletonDataReader::ColorOf(const J& obj, const char* key, Color fallback) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    Scope s(*this, Key(key));
    if (!it->is_string()) Fail("expected a colour \"rrggbbaa\"");
    const std::string hex = it->get<std::string>();
    if ((hex.size() != 6 && hex.size() != 8) ||
        !std::all_of(hex.begin(), hex.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        Fail("expected a colour \"rrggbbaa\", found \"" + hex + "\"");
    // Reads two digits from position i * 2: for "ff800040", channel 1 is "80", or 128, and channel
    // 3 is "40", or 64. The digits are checked above, so stoul cannot fail. Six digits give an
    // alpha of 255.
    auto channel = [&](size_t i) { return static_cast<uint8_t>(std::stoul(hex.substr(i * 2, 2), nullptr, 16)); };
    return Color::FromRgba8(channel(0), channel(1), channel(2), hex.size() == 8 ? channel(3) : uint8_t{255});
}

CurveType SkeletonDataReader::Curve(const J& key) {
    const std::string c = Text(key, "curve", "linear");
    if (c == "linear") return CurveType::Linear;
    if (c == "stepped") return CurveType::Stepped;
    FailAt("curve", "expected \"linear\" or \"stepped\", found \"" + c + "\"");
}

// Returns the time for the caller to pass back as previous with the next key. Equal times are
// allowed: 0.5 after 0.5 passes, 0.4 after 0.5 fails.
float SkeletonDataReader::KeyTime(const J& key, float previous) {
    const float t = Number(key, "time", 0);
    if (t < 0) FailAt("time", "must not be negative");
    if (t < previous) FailAt("time", "keys must be in time order");
    return t;
}

void SkeletonDataReader::Read(const J& root) {
    Object(root);
    Only(root, {"name", "scale", "defaultMix", "bones", "slots", "skins", "events", "animations"});
    // The fallback is the name Parse has already stored, taken from the source path.
    d_.name_ = Text(root, "name", d_.name_);
    d_.scale_ = Number(root, "scale", d_.scale_);
    if (d_.scale_ <= 0) FailAt("scale", "must be positive");
    d_.defaultMix_ = Number(root, "defaultMix", 0);
    if (d_.defaultMix_ < 0) FailAt("defaultMix", "must not be negative");

    if (!root.contains("bones")) FailAt("bones", "missing");
    {
        // The inner block closes the scope before the next section, otherwise the path of a slot
        // error would start with "bones".
        Scope s(*this, ".bones");
        ReadBones(root["bones"]);
    }
    if (root.contains("slots")) {
        Scope s(*this, ".slots");
        ReadSlots(root["slots"]);
    }
    if (root.contains("skins")) {
        Scope s(*this, ".skins");
        ReadSkins(root["skins"]);
    }
    // Has to follow the skins, and runs even when there are none: a slot that names a setup
    // attachment is then an error.
    CheckSetupAttachments();
    if (root.contains("events")) {
        Scope s(*this, ".events");
        ReadEvents(root["events"]);
    }
    if (root.contains("animations")) {
        Scope s(*this, ".animations");
        const J& anims = Object(root["animations"]);
        // The library's default object type keeps its keys sorted, so animations are stored in
        // name order, not in the order of the file.
        for (auto it = anims.begin(); it != anims.end(); ++it) {
            Scope a(*this, Key(it.key()));
            ReadAnimation(it.key(), it.value());
        }
    }
}

void SkeletonDataReader::ReadBones(const J& bones) {
    // At least one bone is required, so a skeleton built from this data has a root.
    if (!bones.is_array() || bones.empty()) Fail("expected a non-empty array of bones");
    for (size_t i = 0; i < bones.size(); ++i) {
        Scope s(*this, Index(i));
        const J& b = Object(bones[i]);
        Only(b, {"name", "parent", "length", "x", "y", "rotation", "scaleX", "scaleY"});
        BoneData bd;
        bd.index = static_cast<int>(i);
        bd.name = Text(b, "name", "", true);
        // The current bone is not in the list yet, so a hit here is an earlier bone of the same
        // name.
        if (d_.FindBoneIndex(bd.name) >= 0) FailAt("name", "duplicate bone \"" + bd.name + "\"");
        const std::string parent = Text(b, "parent", "");
        if (i == 0 && !parent.empty()) FailAt("parent", "the first bone is the root and has no parent");
        if (i > 0) {
            if (parent.empty()) FailAt("parent", "missing (only the first bone is a root)");
            // Only bones already read can be found, so a parent's index is lower than its child's.
            // The Skeleton constructor and its single update pass both depend on this.
            bd.parent = d_.FindBoneIndex(parent);
            if (bd.parent < 0) FailAt("parent", "unknown bone \"" + parent + "\" (parents come before their children)");
        }
        bd.length = Number(b, "length", 0);
        bd.x = Number(b, "x", 0);
        bd.y = Number(b, "y", 0);
        bd.rotation = Number(b, "rotation", 0);
        bd.scaleX = Number(b, "scaleX", 1);
        bd.scaleY = Number(b, "scaleY", 1);
        d_.bones_.push_back(std::move(bd));
    }
}

// The position in the array becomes the slot's index and its place in the setup draw order, so
// reordering the file changes what covers what.
void SkeletonDataReader::ReadSlots(const J& slots) {
    if (!slots.is_array()) Fail("expected an array of slots");
    for (size_t i = 0; i < slots.size(); ++i) {
        Scope s(*this, Index(i));
        const J& j = Object(slots[i]);
        Only(j, {"name", "bone", "attachment", "color"});
        SlotData sd;
        sd.index = static_cast<int>(i);
        sd.name = Text(j, "name", "", true);
        if (d_.FindSlotIndex(sd.name) >= 0) FailAt("name", "duplicate slot \"" + sd.name + "\"");
        const std::string bone = Text(j, "bone", "", true);
        sd.bone = d_.FindBoneIndex(bone);
        if (sd.bone < 0) FailAt("bone", "unknown bone \"" + bone + "\"");
        // Cannot be checked yet because the skins are read later; CheckSetupAttachments does it.
        sd.attachmentName = Text(j, "attachment", "");
        sd.color = ColorOf(j, "color", Color::white());
        d_.slots_.push_back(std::move(sd));
    }
}

void SkeletonDataReader::ReadSkins(const J& skins) {
    Object(skins);
    for (auto sk = skins.begin(); sk != skins.end(); ++sk) {
        Scope s(*this, Key(sk.key()));
        auto skin = std::make_unique<Skin>(sk.key());
        const J& slots = Object(sk.value());
        for (auto sl = slots.begin(); sl != slots.end(); ++sl) {
            Scope ss(*this, Key(sl.key()));
            // Slots are named in the file but stored by index, the same index the live skeleton
            // uses for its lookups.
            const int slot = d_.FindSlotIndex(sl.key());
            if (slot < 0) Fail("unknown slot \"" + sl.key() + "\"");
            const J& atts = Object(sl.value());
            for (auto at = atts.begin(); at != atts.end(); ++at) {
                Scope sa(*this, Key(at.key()));
                const J& j = Object(at.value());
                Only(j, {"sprite", "x", "y", "rotation", "scaleX", "scaleY", "width", "height"});
                Attachment a;
                a.name = at.key();
                // The sprite defaults to the attachment's own name, so an entry "head": {} uses
                // the sprite "head".
                a.sprite = Text(j, "sprite", at.key());
                if (a.sprite.empty()) FailAt("sprite", "must not be empty");
                a.x = Number(j, "x", 0);
                a.y = Number(j, "y", 0);
                a.rotation = Number(j, "rotation", 0);
                a.scaleX = Number(j, "scaleX", 1);
                a.scaleY = Number(j, "scaleY", 1);
                a.width = Number(j, "width", 0);
                a.height = Number(j, "height", 0);
                if (a.width < 0) FailAt("width", "must not be negative");
                if (a.height < 0) FailAt("height", "must not be negative");
                // A separate copy is needed: the name is passed by reference while the attachment
                // is moved, and a reference to a.name would see the emptied string.
                const std::string key = a.name;
                skin->SetAttachment(slot, key, std::move(a));
            }
        }
        // Taken before the move below, which leaves skin null. The skin object itself stays where
        // it is, so the raw pointer remains good while skins_ owns it.
        if (sk.key() == "default") d_.defaultSkin_ = skin.get();
        d_.skins_.push_back(std::move(skin));
    }
}

// Runs after the slots have been read, so it opens the scopes again to make the error point at the
// slot's own field, as in "slots[3].attachment".
void SkeletonDataReader::CheckSetupAttachments() {
    Scope s(*this, ".slots");
    for (const SlotData& sd : d_.slots_) {
        if (sd.attachmentName.empty() || AttachmentExists(sd.index, sd.attachmentName)) continue;
        Scope i(*this, Index(static_cast<size_t>(sd.index)));
        FailAt("attachment", "no skin has an attachment \"" + sd.attachmentName + "\" for slot \"" + sd.name + "\"");
    }
}

// Declares the events that animations may fire. The values read here are the defaults for event
// keys that leave them out.
void SkeletonDataReader::ReadEvents(const J& events) {
    Object(events);
    for (auto it = events.begin(); it != events.end(); ++it) {
        Scope s(*this, Key(it.key()));
        const J& j = Object(it.value());
        Only(j, {"int", "float", "string"});
        EventData e;
        e.name = it.key();
        e.intValue = Integer(j, "int", 0);
        e.floatValue = Number(j, "float", 0);
        e.stringValue = Text(j, "string", "");
        // Animation events keep pointers to these elements, so nothing may be added to events_
        // once the animations are being read; growth could move the elements.
        d_.events_.push_back(std::move(e));
    }
}

void SkeletonDataReader::ReadAnimation(const std::string& name, const J& a) {
    Object(a);
    Only(a, {"duration", "bones", "slots", "events"});
    // Collects the latest key time over all timelines and events; it is the default duration and
    // the lower limit for a stated one.
    float lastKey = 0;
    Animation an(name, 0.0f);

    if (a.contains("bones")) {
        Scope sb(*this, ".bones");
        const J& bones = Object(a["bones"]);
        for (auto b = bones.begin(); b != bones.end(); ++b) {
            Scope s(*this, Key(b.key()));
            const int bone = d_.FindBoneIndex(b.key());
            if (bone < 0) Fail("unknown bone \"" + b.key() + "\"");
            const J& tls = Object(b.value());
            Only(tls, {"rotate", "translate", "scale"});
            for (auto t = tls.begin(); t != tls.end(); ++t) {
                Scope st(*this, Key(t.key()));
                BoneTimeline tl;
                tl.bone = bone;
                // Only has already limited the keys to three, so the last branch can mean nothing
                // but "scale".
                tl.kind = t.key() == "rotate" ? BoneTimeline::Kind::Rotate
                          : t.key() == "translate" ? BoneTimeline::Kind::Translate
                                                   : BoneTimeline::Kind::Scale;
                if (!t.value().is_array() || t.value().empty()) Fail("expected a non-empty array of keys");
                // Starts again at 0 for each timeline, since the time order holds within a
                // timeline and not between them.
                float previous = 0;
                for (size_t i = 0; i < t.value().size(); ++i) {
                    Scope sk(*this, Index(i));
                    const J& k = Object(t.value()[i]);
                    BoneTimeline::Key key;
                    key.time = previous = KeyTime(k, previous);
                    key.curve = Curve(k);
                    if (tl.kind == BoneTimeline::Kind::Rotate) {
                        // The permitted fields depend on the kind: an "x" in a rotate key or an
                        // "angle" in a translate key is an error.
                        Only(k, {"time", "angle", "curve"});
                        key.a = Number(k, "angle", 0);
                    } else {
                        Only(k, {"time", "x", "y", "curve"});
                        // A missing component takes the neutral value of its kind: a scale key
                        // with only x = 2 gives (2, 1), a translate key with only x = 2 gives (2,
                        // 0).
                        const float def = tl.kind == BoneTimeline::Kind::Scale ? 1.0f : 0.0f;
                        key.a = Number(k, "x", def);
                        key.b = Number(k, "y", def);
                    }
                    lastKey = std::max(lastKey, key.time);
                    tl.keys.push_back(key);
                }
                an.boneTimelines.push_back(std::move(tl));
            }
        }
    }

    if (a.contains("slots")) {
        Scope ss(*this, ".slots");
        const J& slots = Object(a["slots"]);
        for (auto sl = slots.begin(); sl != slots.end(); ++sl) {
            Scope s(*this, Key(sl.key()));
            const int slot = d_.FindSlotIndex(sl.key());
            if (slot < 0) Fail("unknown slot \"" + sl.key() + "\"");
            const J& tls = Object(sl.value());
            Only(tls, {"attachment", "color"});
            if (tls.contains("attachment")) {
                Scope st(*this, ".attachment");
                const J& keys = tls["attachment"];
                if (!keys.is_array() || keys.empty()) Fail("expected a non-empty array of keys");
                AttachmentTimeline tl;
                tl.slot = slot;
                float previous = 0;
                for (size_t i = 0; i < keys.size(); ++i) {
                    Scope sk(*this, Index(i));
                    const J& k = Object(keys[i]);
                    Only(k, {"time", "name"});
                    AttachmentTimeline::Key key;
                    key.time = previous = KeyTime(k, previous);
                    key.name = Text(k, "name", "");
                    // A key whose name is absent, null or empty is kept with an empty name and
                    // needs no matching attachment.
                    if (!key.name.empty() && !AttachmentExists(slot, key.name))
                        FailAt("name", "no skin has an attachment \"" + key.name + "\" for slot \"" + sl.key() + "\"");
                    lastKey = std::max(lastKey, key.time);
                    tl.keys.push_back(std::move(key));
                }
                an.attachmentTimelines.push_back(std::move(tl));
            }
            if (tls.contains("color")) {
                Scope st(*this, ".color");
                const J& keys = tls["color"];
                if (!keys.is_array() || keys.empty()) Fail("expected a non-empty array of keys");
                ColorTimeline tl;
                tl.slot = slot;
                float previous = 0;
                for (size_t i = 0; i < keys.size(); ++i) {
                    Scope sk(*this, Index(i));
                    const J& k = Object(keys[i]);
                    Only(k, {"time", "color", "curve"});
                    ColorTimeline::Key key;
                    key.time = previous = KeyTime(k, previous);
                    // ColorOf would return white for an absent colour, so its presence has to be
                    // checked first.
                    if (!k.contains("color")) FailAt("color", "missing");
                    key.color = ColorOf(k, "color", Color::white());
                    key.curve = Curve(k);
                    lastKey = std::max(lastKey, key.time);
                    tl.keys.push_back(key);
                }
                an.colorTimelines.push_back(std::move(tl));
            }
        }
    }

    if (a.contains("events")) {
        Scope se(*this, ".events");
        const J& keys = a["events"];
        // Unlike the timelines above, an empty array is accepted here.
        if (!keys.is_array()) Fail("expected an array of events");
        float previous = 0;
        for (size_t i = 0; i < keys.size(); ++i) {
            Scope sk(*this, Index(i));
            const J& k = Object(keys[i]);
            Only(k, {"time", "name", "int", "float", "string"});
            AnimationEvent e;
            e.Time = previous = KeyTime(k, previous);
            const std::string ev = Text(k, "name", "", true);
            // Keeps a pointer into the data's event list, so the animation depends on the data
            // that owns it.
            e.data = d_.FindEvent(ev);
            if (!e.data) FailAt("name", "unknown event \"" + ev + "\"");
            // Each value falls back to the event's own: with a declared int of 3, a key without
            // "int" carries 3 and a key with "int": 5 carries 5.
            e.Int = Integer(k, "int", e.data->intValue);
            e.Float = Number(k, "float", e.data->floatValue);
            e.String = Text(k, "string", e.data->stringValue);
            lastKey = std::max(lastKey, e.Time);
            an.events.push_back(std::move(e));
        }
    }

    float duration = lastKey;
    if (a.contains("duration")) {
        // With a last key at 1.2, a duration of 1.5 is kept, 1.0 is an error, and none at all
        // gives 1.2. An animation without keys or a duration lasts 0.
        duration = Number(a, "duration", 0);
        if (duration < lastKey) FailAt("duration", "shorter than the animation's last key");
    }
    if (d_.FindAnimation(name)) Fail("duplicate animation");
    // The duration is passed to the constructor but known only now, so the timelines gathered in
    // the temporary animation are moved into the final one.
    auto anim = std::make_unique<Animation>(name, duration);
    anim->boneTimelines = std::move(an.boneTimelines);
    anim->attachmentTimelines = std::move(an.attachmentTimelines);
    anim->colorTimelines = std::move(an.colorTimelines);
    anim->events = std::move(an.events);
    d_.animations_.push_back(std::move(anim));
}

// --- SkeletonData ----------------------------------------------------------------------------

namespace {

// The cache shares ownership with its users, so a skeleton keeps its data after the cache entry is
// gone.
std::map<std::string, std::shared_ptr<const SkeletonData>>& Shared() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>> shared;
    return shared;
}

// Accepts both kinds of slash and cuts only the last extension: "skeletons/hero.v2.json" gives
// "hero.v2".
std::string StemOf(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    std::string stem = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = stem.rfind('.');
    return dot == std::string::npos ? stem : stem.substr(0, dot);
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& name) {
    // Registers the reset hook on the first call only; later calls find the static already set.
    static const bool hooked = [] {
        Runtime::AddResetHook([] { SkeletonData::Reset(); });
        return true;
    }();
    (void)hooked;
    auto& shared = Shared();
    if (auto it = shared.find(name); it != shared.end()) return it->second;
    // A throw here leaves the cache untouched, so a failed name is read again on the next call.
    std::shared_ptr<const SkeletonData> data = LoadFile(Resources::PathOf("skeletons/" + name + ".json"));
    shared[name] = data;
    return data;
}

std::shared_ptr<SkeletonData> SkeletonData::LoadFile(const std::string& path) {
    // Binary mode hands the bytes to the parser as they are stored, without newline conversion.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SkeletonDataException(path + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

std::shared_ptr<SkeletonData> SkeletonData::Parse(const std::string& text, const std::string& source) {
    J root;
    try {
        root = J::parse(text);
    } catch (const J::parse_error& e) {
        // Gives syntax errors the same exception type as field errors, so one handler covers both.
        throw SkeletonDataException(source + ": not valid JSON (" + e.what() + ")");
    }
    auto data = std::make_shared<SkeletonData>();
    // Must be set before Read, which keeps it when the file has no "name".
    data->name_ = StemOf(source);
    SkeletonDataReader(source, *data).Read(root);
    return data;
}

// Later loads read the files again, so a skeleton made before the reset and one made after it do
// not share data, even under the same name.
void SkeletonData::Reset() { Shared().clear(); }

const BoneData* SkeletonData::FindBone(const std::string& name) const {
    const int i = FindBoneIndex(name);
    return i < 0 ? nullptr : &bones_[static_cast<size_t>(i)];
}

// A linear search with an exact, case-sensitive match. The stored index equals the position in
// bones_, which lets callers index with it directly; -1 means not found.
int SkeletonData::FindBoneIndex(const std::string& name) const {
    for (const BoneData& b : bones_)
        if (b.name == name) return b.index;
    return -1;
}

const SlotData* SkeletonData::FindSlot(const std::string& name) const {
    const int i = FindSlotIndex(name);
    return i < 0 ? nullptr : &slots_[static_cast<size_t>(i)];
}

// During reading this sees only the slots added so far, which is what the duplicate check in
// ReadSlots relies on.
int SkeletonData::FindSlotIndex(const std::string& name) const {
    for (const SlotData& s : slots_)
        if (s.name == name) return s.index;
    return -1;
}

const Skin* SkeletonData::FindSkin(const std::string& name) const {
    for (const auto& s : skins_)
        if (s->Name() == name) return s.get();
    return nullptr;
}

// Returns the address of an element of events_, not a copy; null tells ReadAnimation that the name
// was never declared.
const EventData* SkeletonData::FindEvent(const std::string& name) const {
    for (const EventData& e : events_)
        if (e.name == name) return &e;
    return nullptr;
}

const Animation* SkeletonData::FindAnimation(const std::string& name) const {
    for (const auto& a : animations_)
        if (a->Name() == name) return a.get();
    return nullptr;
}

}  // namespace engine
