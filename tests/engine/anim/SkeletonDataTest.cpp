// Skeleton files: the shipped skeletons hold what the game plays on them, and a broken file is
// refused with a message that names the file and the field.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonInstance.h"
#include "engine/core/Debug.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

// Adds nothing of its own; the base fixture supplies the data directory that the broken files are
// written to.
class SkeletonDataTest : public testing_support::EngineTest {};

// Movement, item use and fight animations every human character is played with.
const std::vector<std::string> kHumanAnimations = {
    "walking/walk",
    "idle/idle",
    "idle/idle -kneeling",
    "idle/idle - looking at down",
    "idle/idle - looking at up",
    "climbing a ladder/climbing a ladder - jump up",
    "climbing a ladder/climbing a ladder - jump down",
    "climbing a ladder/climbing a ladder - up",
    "climbing a ladder/climbing a ladder - down",
    "climbing a ladder/climbing a ladder - start",
    "climbing a ladder/climbing a ladder - end",
    "sleep/go to sleep",
    "sleep/sleep end",
    "sleep/sleep idle",
    "win pose",
    "win pose - no weapon",
    "death",
    "healing/healing - standing2",
    "eating/eating - standing",
    "drinking/drinking - standing",
    "fight/hands/hold", "fight/hands/attack", "fight/hands/attack2", "fight/hands/hit",
    "fight/machete/hold", "fight/machete/attack", "fight/machete/attack2", "fight/machete/hit",
    "fight/revolver/hold", "fight/revolver/attack", "fight/revolver/hit",
    "fight/shotgun/hold", "fight/shotgun/attack", "fight/shotgun/hit",
    "fight/ak47/hold", "fight/ak47/attack", "fight/ak47/hit",
    "fight/bash", "fight/grenade", "fight/molotov", "fight/medkit",
};

// Looked up by exact name in each human skeleton, so renaming a slot in one file fails here with
// the skeleton and the slot named.
const std::vector<std::string> kHumanSlots = {"food_right_hand", "drink_right_hand", "torso", "head_attachment",
                                              "weapon_right", "item_right", "hand_right", "hand_left"};
// The dog's list below also asks for "hit_point" and "overhead", so these two are needed on
// animals as well as humans.
const std::vector<std::string> kHumanBones = {"hand_right", "hand_left", "gun_point", "muzzle_revolver", "muzzle_shotgun",
                                              "muzzle_ak47", "hit_point", "overhead", "trail"};

// Loads each skeleton and looks up the listed names, so a missing animation, slot or bone is found
// here and not when the game first asks for it. A name the game newly relies on has to be added to
// the lists to be covered.
TEST_F(SkeletonDataTest, ShippedSkeletonsHoldEveryNameTheGamePlays) {
    struct Case {
        std::string skeleton;
        std::vector<std::string> animations;
        std::vector<std::string> slots;
        std::vector<std::string> bones;
    };
    // The three human skeletons share the same lists and so stay interchangeable. The dog has a
    // shorter list that mixes its own "dog/" animations with some of the "fight/hands/" names used
    // for humans.
    const std::vector<Case> cases = {
        {"survivor", kHumanAnimations, kHumanSlots, kHumanBones},
        {"raider", kHumanAnimations, kHumanSlots, kHumanBones},
        {"brute", kHumanAnimations, kHumanSlots, kHumanBones},
        {"mutant_dog",
         {"walking/walk", "idle/idle", "death", "dog/idle", "dog/bite", "dog/hit", "dog/death", "fight/bash",
          "fight/hands/hold", "fight/hands/attack", "fight/hands/hit"},
         {"head", "jaw", "body"},
         {"head", "jaw", "hit_point", "overhead"}},
    };
    for (const Case& c : cases) {
        // Declared outside the macro because the assignment inside it runs in a block of its own.
        std::shared_ptr<const SkeletonData> data;
        ASSERT_NO_THROW(data = SkeletonData::Load(c.skeleton)) << c.skeleton;
        for (const std::string& a : c.animations) {
            const Animation* anim = data->FindAnimation(a);
            // Stops the whole test, since the next line uses the pointer. The slot and bone checks
            // below only record a failure, so one run can report several missing names.
            ASSERT_NE(anim, nullptr) << c.skeleton << " lacks \"" << a << "\"";
            // An animation without length would be found by name yet have nothing to play.
            EXPECT_GT(anim->Duration(), 0) << c.skeleton << " " << a;
        }
        for (const std::string& s : c.slots) EXPECT_NE(data->FindSlot(s), nullptr) << c.skeleton << " slot " << s;
        for (const std::string& b : c.bones) EXPECT_NE(data->FindBone(b), nullptr) << c.skeleton << " bone " << b;
        EXPECT_GT(data->DefaultMix(), 0) << c.skeleton;
    }
}

TEST_F(SkeletonDataTest, SurvivorCarriesTheArmourWeaponAndItemAttachments) {
    auto data = SkeletonData::Load("survivor");
    Skeleton skeleton(data);
    // Several rows share a slot, such as the four armours on "torso": each call replaces what the
    // previous one attached, and only the result of the call is checked. The temporary list lives
    // as long as the loop.
    for (const auto& [slot, attachment] : std::vector<std::pair<std::string, std::string>>{
             {"torso", "armor/leather/torso"}, {"arm_right", "armor/leather/upper_arm"},
             {"torso", "armor/scrap/torso"}, {"head_attachment", "armor/scrap/helmet"},
             {"torso", "armor/riot/torso"}, {"arm_left", "armor/riot/upper_arm"}, {"head_attachment", "armor/riot/helmet"},
             {"torso", "armor/military/torso"}, {"head_attachment", "armor/military/helmet"},
             {"food_right_hand", "food"}, {"drink_right_hand", "drink"},
             {"item_right", "grenade"}, {"item_right", "molotov"}, {"item_right", "flashbang"}, {"item_right", "medkit"},
             {"weapon_right", "characters/items/knife"}, {"weapon_right", "characters/items/pickaxe"},
             {"weapon_right", "characters/items/desert_eagle"}, {"weapon_right", "characters/items/ak47"}}) {
        // The result tells whether the attachment could be set, so a misspelt slot or attachment
        // shows up as false, with both names in the message.
        EXPECT_TRUE(skeleton.SetAttachment(slot, attachment)) << slot << " " << attachment;
    }
}

TEST_F(SkeletonDataTest, AttacksKeyAHitEventWithinTheirLength) {
    auto data = SkeletonData::Load("survivor");
    for (const char* name : {"fight/hands/attack", "fight/machete/attack", "fight/revolver/attack",
                             "fight/shotgun/attack", "fight/ak47/attack", "fight/bash"}) {
        const Animation* a = data->FindAnimation(name);
        ASSERT_NE(a, nullptr);
        // Must come before the lines below, as front() on an empty list is undefined.
        ASSERT_FALSE(a->events.empty()) << name;
        EXPECT_EQ(a->events.front().Name(), "hit") << name;
        // Strictly less, so the hit comes before the animation is over and not together with its
        // completion.
        EXPECT_LT(a->events.front().Time, a->Duration()) << name;
    }
}

TEST_F(SkeletonDataTest, BrokenFilesNameTheFileAndTheField) {
    // A valid part without the outer braces. Cases that test a later section put it first, so that
    // the bones cannot be what is refused.
    const std::string bones = R"("bones": [{"name": "root"}, {"name": "body", "parent": "root"}])";
    struct Case {
        std::string text;
        // Array items are named by index and members by a dot, but a name with a slash is quoted
        // in brackets, as in animations["walking/walk"].
        std::string message;  // after "<path>: "
    };
    // Each text holds one mistake, so it is clear which error is expected. For example, keys at
    // 0.5 and then 0.25 blame the second one, rotate[1].time. Misspelt fields such as "rotaton"
    // are refused and not ignored, so a typing slip cannot silently lose a value.
    const std::vector<Case> cases = {
        {"{ \"bones\": [", "not valid JSON"},
        {"[]", "expected an object"},
        {"{}", "bones: missing"},
        {R"({"bones": []})", "bones: expected a non-empty array of bones"},
        {R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "nope"}]})",
         "bones[1].parent: unknown bone \"nope\" (parents come before their children)"},
        {R"({"bones": [{"name": "root", "rotaton": 5}]})", "bones[0].rotaton: unknown field"},
        {R"({"bones": [{"name": "root", "x": "left"}]})", "bones[0].x: expected a number"},
        {R"({"bones": [{"name": "root"}, {"name": "root", "parent": "root"}]})", "bones[1].name: duplicate bone \"root\""},
        {"{" + bones + R"(, "slots": [{"name": "s", "bone": "leg"}]})", "slots[0].bone: unknown bone \"leg\""},
        {"{" + bones + R"(, "slots": [{"name": "s", "bone": "body", "color": "red"}]})",
         "slots[0].color: expected a colour \"rrggbbaa\", found \"red\""},
        {"{" + bones + R"(, "slots": [{"name": "s", "bone": "body", "attachment": "a"}]})",
         "slots[0].attachment: no skin has an attachment \"a\" for slot \"s\""},
        {"{" + bones + R"(, "slots": [{"name": "s", "bone": "body"}], "skins": {"default": {"s": {"a": {"x": true}}}}})",
         "skins.default.s.a.x: expected a number"},
        {"{" + bones + R"(, "skins": {"default": {"t": {}}}})", "skins.default.t: unknown slot \"t\""},
        {"{" + bones + R"(, "animations": {"walking/walk": {"bones": {"body": {"rotate": [{"time": 0.5}, {"time": 0.25}]}}}}})",
         "animations[\"walking/walk\"].bones.body.rotate[1].time: keys must be in time order"},
        {"{" + bones + R"(, "animations": {"a": {"bones": {"body": {"rotate": [{"time": 0, "curve": "bezier"}]}}}}})",
         "animations.a.bones.body.rotate[0].curve: expected \"linear\" or \"stepped\", found \"bezier\""},
        {"{" + bones + R"(, "animations": {"a": {"bones": {"arm": {"rotate": [{"time": 0}]}}}}})",
         "animations.a.bones.arm: unknown bone \"arm\""},
        {"{" + bones + R"(, "animations": {"a": {"events": [{"time": 0.1, "name": "boom"}]}}})",
         "animations.a.events[0].name: unknown event \"boom\""},
        {"{" + bones + R"(, "animations": {"a": {"duration": 0.5, "bones": {"body": {"rotate": [{"time": 1}]}}}}})",
         "animations.a.duration: shorter than the animation's last key"},
        {"{" + bones + R"(, "animations": {"a": {"bones": {"body": {"rotate": [{"time": -1}]}}}}})",
         "animations.a.bones.body.rotate[0].time: must not be negative"},
    };
    for (const Case& c : cases) {
        const std::string path = dataDir.File("broken.json");
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before it is loaded. Opening it also empties the file left by the previous case.
        std::ofstream(path) << c.text;
        try {
            SkeletonData::LoadFile(path);
            // Reached only if the load did not throw. It records a failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const SkeletonDataException& e) {
            const std::string what = e.what();
            // rfind with position 0 looks only at the start, so this checks that the message
            // begins with the path.
            EXPECT_EQ(what.rfind(path + ": ", 0), 0u) << what;
            // A partial match is enough, which leaves room for further detail around the expected
            // words.
            EXPECT_NE(what.find(c.message), std::string::npos) << "expected \"" << c.message << "\" in: " << what;
        }
    }
}

// The same missing file is met in two ways: loading it directly throws, while a component's
// instance logs the error, returns false and stays empty. Code using an instance must therefore
// expect null from its accessors.
TEST_F(SkeletonDataTest, MissingSkeletonIsAnErrorAndAComponentStaysWithoutOne) {
    try {
        SkeletonData::Load("no_such_skeleton");
        ADD_FAILURE() << "loaded a missing skeleton";
    } catch (const SkeletonDataException& e) {
        // Only the end of the path is compared, since the directory before it depends on where the
        // test runs.
        EXPECT_NE(std::string(e.what()).find("skeletons/no_such_skeleton.json: cannot be read"), std::string::npos)
            << e.what();
    }
    SkeletonInstance instance;
    instance.skeletonDataAsset = "no_such_skeleton";
    EXPECT_FALSE(instance.Initialize(false));
    EXPECT_EQ(instance.AnimationState(), nullptr);
    EXPECT_EQ(instance.Skeleton(), nullptr);
    // Called without a skeleton on purpose: a component that failed to load is still advanced and
    // must not crash.
    instance.Advance(0.1f);  // does nothing
    // Counts exceptions and errors together. The direct load at the top falls into the same log,
    // so the total of 1 also shows that throwing alone does not write an entry.
    int errors = 0;
    for (const LogEntry& e : Debug::Entries()) errors += e.type == LogType::Exception || e.type == LogType::Error;
    EXPECT_EQ(errors, 1);  // reported once, not on every access
}

}  // namespace
