/*
 * Checks the shape of the identifiers engine::Guid makes and how its seeding behaves next to
 * engine::Random. Both generators are reached through static calls and keep their state between
 * them, so the fixture resets both after a test; otherwise a seed set in one test would carry into
 * the next.
 */
#include "engine/cipher/Guid.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

namespace {

class GuidTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::Guid::Reset();
        engine::Random::Reset();
    }
};

TEST_F(GuidTest, IsAVersion4IdentifierInLowerCase) {
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i) {
        const std::string id = engine::Guid::NewGuid();
        ASSERT_EQ(id.size(), 36u);
        for (size_t at = 0; at < id.size(); ++at) {
            if (at == 8 || at == 13 || at == 18 || at == 23) {
                ASSERT_EQ(id[at], '-') << id;
            } else {
                ASSERT_TRUE((id[at] >= '0' && id[at] <= '9') || (id[at] >= 'a' && id[at] <= 'f')) << id;
            }
        }
        EXPECT_EQ(id[14], '4') << id;
        // Position 19 holds the variant digit: its top two bits are 10, which leaves 8, 9, a or b.
        EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 2000u);
}

// Seeded identifiers repeat, and neither generator disturbs the other's sequence.
TEST_F(GuidTest, SeedRepeatsAndIsIndependentOfRandom) {
    engine::Guid::Seed(42);
    engine::Random::InitState(7);
    const std::string first = engine::Guid::NewGuid();
    const int firstRoll = engine::Random::Range(0, 1'000'000);

    engine::Guid::Seed(42);
    engine::Random::InitState(7);
    // If the two generators shared a sequence, these draws would move it on and the identifier
    // below would differ from first.
    for (int i = 0; i < 5; ++i) engine::Random::value();
    EXPECT_EQ(engine::Guid::NewGuid(), first);

    engine::Guid::Seed(42);
    engine::Random::InitState(7);
    for (int i = 0; i < 5; ++i) engine::Guid::NewGuid();
    EXPECT_EQ(engine::Random::Range(0, 1'000'000), firstRoll);

    engine::Guid::Seed(43);
    EXPECT_NE(engine::Guid::NewGuid(), first);
}

}  // namespace
