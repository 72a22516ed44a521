/*
 * Checks the conversion between C++ structs and JSON text on a few sample types, which list their
 * fields in a macro. ToJson writes the listed fields in order, and FromJson starts from a default
 * object and overwrites what the text supplies, so the initializers of the structs are part of
 * what is tested. Errors surface as JsonException, with the path to the offending value when a
 * type does not fit, or as a false result from TryFromJson. The sample types live in a named
 * namespace that the tests then import.
 */
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <random>

namespace holdout_json_test {

// The values have a gap, so writing an enumerator's position (2 for Luck) instead of its value (7)
// would show.
enum class UpgradeKind { Vigor = 0, Strength = 1, Luck = 7 };

struct Row {
    // The initializers here and in the other structs are what a field keeps when its key is
    // missing or null.
    UpgradeKind upgrade = UpgradeKind::Vigor;
    int upgradeLvL = 0;
    std::string timerID;
    bool inUpgrade = false;
};
// The macro takes the type first and then its fields; the field names become the JSON keys as
// spelled, including the case of upgradeLvL.
HOLDOUT_JSON(Row, upgrade, upgradeLvL, timerID, inUpgrade)

struct Survivor {
    float energyAmount = 0;
    int lvl = 1;
    std::vector<Row> upgrades;
    std::vector<float> weights;
    // An empty optional is written as null, not left out.
    std::optional<int> bonus;
};
HOLDOUT_JSON(Survivor, energyAmount, lvl, upgrades, weights, bonus)

struct Header {
    int money = 500;
    std::string saveDate;
};
HOLDOUT_JSON(Header, money, saveDate)

struct Record : Header {
    bool firstRun = true;
    Survivor player;
    std::vector<int> claimed;
    // Needs 64 bits: the round trip below stores a value beyond the range of int.
    int64_t exp = 0;
    double ratio = 0.5;
    std::optional<std::string> note;
};
// Names the base as well, so its fields are written into the same object ahead of these, with no
// nested object for the base.
HOLDOUT_JSON_DERIVED(Record, Header, firstRun, player, claimed, exp, ratio, note)

struct Wide {
    // Every field defaults to its own number, so a value that lands in the wrong field, or a
    // default that gets lost, can be recognised.
    int f01 = 1;
    int f02 = 2;
    int f03 = 3;
    int f04 = 4;
    int f05 = 5;
    int f06 = 6;
    int f07 = 7;
    int f08 = 8;
    int f09 = 9;
    int f10 = 10;
    int f11 = 11;
    int f12 = 12;
    int f13 = 13;
    int f14 = 14;
    int f15 = 15;
    int f16 = 16;
    int f17 = 17;
    int f18 = 18;
    int f19 = 19;
    int f20 = 20;
    int f21 = 21;
    int f22 = 22;
    int f23 = 23;
    int f24 = 24;
    int f25 = 25;
    int f26 = 26;
    int f27 = 27;
    int f28 = 28;
    int f29 = 29;
    int f30 = 30;
    int f31 = 31;
    int f32 = 32;
    int f33 = 33;
    int f34 = 34;
    int f35 = 35;
    int f36 = 36;
    int f37 = 37;
    int f38 = 38;
    int f39 = 39;
    int f40 = 40;
    int f41 = 41;
    int f42 = 42;
    int f43 = 43;
    int f44 = 44;
    int f45 = 45;
    int f46 = 46;
    int f47 = 47;
    int f48 = 48;
    int f49 = 49;
    int f50 = 50;
    int f51 = 51;
    int f52 = 52;
    int f53 = 53;
    int f54 = 54;
    int f55 = 55;
    int f56 = 56;
    int f57 = 57;
    int f58 = 58;
    int f59 = 59;
    int f60 = 60;
};
HOLDOUT_JSON(Wide, f01, f02, f03, f04, f05, f06, f07, f08, f09, f10, f11, f12, f13, f14, f15, f16, f17, f18,
              f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37,
              f38, f39, f40, f41, f42, f43, f44, f45, f46, f47, f48, f49, f50, f51, f52, f53, f54, f55, f56,
              f57, f58, f59, f60)

}  // namespace holdout_json_test

namespace {

using engine::FromJson;
using engine::JsonException;
using engine::ToJson;
using namespace holdout_json_test;

TEST(Json, WritesKeysInDeclarationOrderBaseFirst) {
    // Compares the whole text, which also pins the forms of empty values: lists as [], unset
    // optionals as null, and a float zero as 0.0 while an integer zero is 0.
    EXPECT_EQ(ToJson(Record{}),
              "{\"money\":500,\"saveDate\":\"\",\"firstRun\":true,"
              "\"player\":{\"energyAmount\":0.0,\"lvl\":1,\"upgrades\":[],\"weights\":[],\"bonus\":null},"
              "\"claimed\":[],\"exp\":0,\"ratio\":0.5,\"note\":null}");
}

TEST(Json, NestedRecordRoundTrips) {
    Record record;
    record.money = -3;
    record.saveDate = "12/26/2026 02:43:27 \xE2\x98\x82";
    record.firstRun = false;
    record.player.energyAmount = 0.1f;
    record.player.lvl = 12;
    record.player.upgrades = {{UpgradeKind::Luck, 3, "9b2f0c1e-0000-4000-8000-000000000001", true},
                              {UpgradeKind::Strength, 1, "", false}};
    // One third has no exact float form and 3.4e38 lies just under the largest float, so lost
    // digits or an overflow would break the comparison further down.
    record.player.weights = {0.1f, 1.0f / 3.0f, -2.5e-8f, 3.4e38f};
    record.player.bonus = 4;
    record.claimed = {0, 2, 5};
    // This is 2^40 + 1 = 1099511627777; cut to 32 bits it would read back as 1.
    record.exp = (int64_t{1} << 40) + 1;
    record.ratio = 0.1;
    record.note = "quoted \"text\"\n";

    const std::string text = ToJson(record);
    // The float is written with the digits a float needs. Widened to double first, it would come
    // out as 0.10000000149011612.
    EXPECT_NE(text.find("\"energyAmount\":0.1,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"upgrade\":7,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"exp\":1099511627777"), std::string::npos) << text;
    EXPECT_NE(text.find("\xE2\x98\x82"), std::string::npos) << "UTF-8 is written as is: " << text;

    const Record back = FromJson<Record>(text);
    EXPECT_EQ(back.money, -3);
    EXPECT_EQ(back.saveDate, record.saveDate);
    EXPECT_FALSE(back.firstRun);
    EXPECT_EQ(back.player.energyAmount, 0.1f);
    EXPECT_EQ(back.player.lvl, 12);
    ASSERT_EQ(back.player.upgrades.size(), 2u);
    EXPECT_EQ(back.player.upgrades[0].upgrade, UpgradeKind::Luck);
    EXPECT_EQ(back.player.upgrades[0].upgradeLvL, 3);
    EXPECT_EQ(back.player.upgrades[0].timerID, record.player.upgrades[0].timerID);
    EXPECT_TRUE(back.player.upgrades[0].inUpgrade);
    EXPECT_EQ(back.player.upgrades[1].upgrade, UpgradeKind::Strength);
    EXPECT_EQ(back.player.weights, record.player.weights);
    EXPECT_EQ(back.player.bonus, 4);
    EXPECT_EQ(back.claimed, record.claimed);
    EXPECT_EQ(back.exp, record.exp);
    EXPECT_EQ(back.ratio, 0.1);
    EXPECT_EQ(back.note, record.note);
    // Writing the result again must give the same text, which covers the fields not compared one
    // by one, such as the second row's level.
    EXPECT_EQ(ToJson(back), text);

    // The nlohmann conversions agree with ours.
    const engine::Json asJson = record;
    EXPECT_EQ(asJson.dump(), text);
    EXPECT_EQ(ToJson(asJson.get<Record>()), text);
}

TEST(Json, FloatsAreWrittenShortestAndReadBackExactly) {
    // Each text is the shortest that reads back to the same float: one third needs eight digits,
    // 0.33333334. Whole values keep a .0, which marks them as floating point.
    const std::pair<float, const char*> cases[] = {
        {0.1f, "0.1"}, {1.0f, "1.0"}, {1.0f / 3.0f, "0.33333334"}, {123456.79f, "123456.79"},
        {-0.5f, "-0.5"}, {16777216.0f, "16777216.0"}, {1e-8f, "1e-08"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(ToJson(value), text);
    }
    // Every finite float comes back bit for bit.
    std::mt19937 generator(7);
    // The seed is fixed, so each run tries the same 20000 bit patterns. Raw bits reach tiny, huge
    // and negative values that a range of ordinary numbers would miss.
    for (int i = 0; i < 20000; ++i) {
        const float value = std::bit_cast<float>(static_cast<uint32_t>(generator()));
        // Infinities and NaN have all eight exponent bits set, which is about one pattern in 256,
        // or some 78 of the 20000.
        if (!std::isfinite(value)) continue;
        const float back = FromJson<float>(ToJson(value));
        // Compares bits because == treats 0.0 and -0.0 as equal and would hide a lost sign.
        ASSERT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(value)) << ToJson(value);
    }
    // Not-a-number has no JSON form: written as null, read as NaN.
    EXPECT_EQ(ToJson(std::nanf("")), "null");
    EXPECT_TRUE(std::isnan(FromJson<float>("null")));
}

TEST(Json, MissingAndNullValuesKeepDefaults) {
    // A key the type does not know is skipped together with its whole nested value.
    const Record sparse = FromJson<Record>("{\"money\":7,\"unknownKey\":[1,{\"x\":2}]}");
    EXPECT_EQ(sparse.money, 7);
    EXPECT_TRUE(sparse.firstRun);
    EXPECT_EQ(sparse.player.lvl, 1);
    EXPECT_DOUBLE_EQ(sparse.ratio, 0.5);

    // A null or empty object leaves the same defaults as a missing key, for a nested struct and
    // for the document itself.
    for (const char* text : {"{\"player\":null}", "{\"player\":{}}", "{}", "null"}) {
        SCOPED_TRACE(text);
        const Record record = FromJson<Record>(text);
        EXPECT_EQ(record.money, 500);
        EXPECT_EQ(record.player.lvl, 1);
        EXPECT_TRUE(record.player.upgrades.empty());
    }
    // What other writers put for an unset text, list or optional.
    const Record nulls =
        FromJson<Record>("{\"saveDate\":null,\"claimed\":null,\"note\":null,\"player\":{\"bonus\":null,\"lvl\":3}}");
    EXPECT_EQ(nulls.saveDate, "");
    EXPECT_TRUE(nulls.claimed.empty());
    EXPECT_FALSE(nulls.note.has_value());
    EXPECT_FALSE(nulls.player.bonus.has_value());
    EXPECT_EQ(nulls.player.lvl, 3);
    // An integral number written as 5.0 is an integer.
    EXPECT_EQ(FromJson<Record>("{\"money\":5.0}").money, 5);
}

TEST(Json, WrongTypesThrowNamingTheKey) {
    // The path joins members with dots and list positions with zero-based brackets, so the second
    // upgrade is upgrades[1]. Range counts as type: 5000000000 is above int's 2147483647, and 1e30
    // is above the 64-bit limit of about 9.2e18. A fraction is refused for an integer, and
    // booleans and numbers do not stand in for each other. At the root there is no key to name, so
    // the message has none.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"money\":\"x\"}", "'money'"},
        {"{\"money\":1.5}", "'money'"},
        {"{\"money\":5000000000}", "'money'"},
        {"{\"exp\":1e30}", "'exp'"},
        {"{\"firstRun\":1}", "'firstRun'"},
        {"{\"saveDate\":5}", "'saveDate'"},
        {"{\"claimed\":{}}", "'claimed'"},
        {"{\"claimed\":[1,\"2\"]}", "'claimed[1]'"},
        {"{\"player\":5}", "'player'"},
        {"{\"player\":{\"energyAmount\":\"full\"}}", "'player.energyAmount'"},
        {"{\"player\":{\"upgrades\":[{},{\"upgradeLvL\":\"high\"}]}}", "'player.upgrades[1].upgradeLvL'"},
        {"{\"player\":{\"upgrades\":[{\"upgrade\":true}]}}", "'player.upgrades[0].upgrade'"},
        {"{\"note\":[]}", "'note'"},
        {"[]", "Invalid JSON value: expected an object"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        try {
            FromJson<Record>(text);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no exception";
        } catch (const JsonException& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
    }
}

TEST(Json, MalformedTextThrowsAndNeverCrashes) {
    // A parser that calls itself for each bracket would need 200000 nested calls here and could
    // exhaust the stack.
    const std::string deep(200000, '[');
    // The texts with \xFF and \xC3 are invalid UTF-8: the first byte can start no character, and
    // the second needs a continuation byte where the quote stands. The balanced form of the deep
    // text is well-formed JSON, so it has to be refused for its depth or for not being an object.
    const std::string texts[] = {"", " ", "{", "{\"money\":}", "[1,2", "nul", "{\"money\":1}x", "\xFF",
                                 "{\"a\":\"\xC3\"}", "{'money':1}", deep, deep + std::string(200000, ']')};
    for (const std::string& text : texts) {
        // Cuts the trace to 20 characters, since the deep texts would otherwise fill the output.
        SCOPED_TRACE(text.substr(0, 20));
        try {
            FromJson<Record>(text);
            ADD_FAILURE() << "no exception";
        } catch (const JsonException& e) {
            EXPECT_FALSE(std::string(e.what()).empty());
        }
    }
    try {
        FromJson<Record>("{\"money\":");
    } catch (const JsonException& e) {
        EXPECT_NE(std::string(e.what()).find("parse error"), std::string::npos) << e.what();
    }

    Record kept;
    kept.money = 42;
    std::string error;
    // A failed read leaves the target as it was, so a caller can keep its current values and
    // report the error text.
    EXPECT_FALSE(engine::TryFromJson("{\"money\":", kept, &error));
    EXPECT_EQ(kept.money, 42);
    EXPECT_FALSE(error.empty());
    // This text parses and fails only on the type of a value, and the target is still untouched.
    // The error argument may be left out.
    EXPECT_FALSE(engine::TryFromJson("{\"money\":\"x\"}", kept));
    EXPECT_EQ(kept.money, 42);
    EXPECT_TRUE(engine::TryFromJson("{\"money\":9}", kept, &error));
    EXPECT_EQ(kept.money, 9);
}

TEST(Json, SixtyFieldsKeepTheirOrder) {
    Wide wide;
    // Changes the last field, so the round trip at the end has to carry a value that differs from
    // its default through the far end of the list.
    wide.f60 = -60;
    const std::string text = ToJson(wide);
    size_t last = 0;
    for (int i = 1; i <= 60; ++i) {
        char key[8];
        // The quotes keep the search on whole keys. A key such as "f01" takes five characters and
        // the terminator, which fits the buffer of eight.
        std::snprintf(key, sizeof key, "\"f%02d\"", i);
        const size_t at = text.find(key);
        ASSERT_NE(at, std::string::npos) << key;
        // The first key passes against the starting 0 because the opening brace puts it at
        // position 1.
        EXPECT_GT(at, last);
        last = at;
    }
    // Supplies only the two ends of the list; f30 in between must keep its default.
    const Wide back = FromJson<Wide>("{\"f01\":-1,\"f60\":-60}");
    EXPECT_EQ(back.f01, -1);
    EXPECT_EQ(back.f30, 30);
    EXPECT_EQ(back.f60, -60);
    EXPECT_EQ(ToJson(FromJson<Wide>(text)), text);
}

}  // namespace
