/*
 * Puts the process-wide engine into a known state around each test and runs the holdout binary as
 * a child process. SetUp resets the runtime first and then applies the folder, clock and random
 * seed, so these land on the fresh state. The fixture owns the temporary folder, which therefore
 * still exists during the reset in TearDown.
 */
#include "tests/support/EngineTest.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/persistence/DataFolder.h"
#include "engine/runtime/Runtime.h"

namespace testing_support {

TempDir::TempDir() {
    // mkdtemp replaces the X characters in place, so the string must be writable and holds the
    // real folder name afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "holdout-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void EngineTest::SetUp() {
    engine::Runtime::Reset();
    engine::Debug::SetEcho(false);
    engine::DataFolder::SetPath(dataDir.path());
    engine::Clock::SetLocalOffsetMinutes(0);
    engine::Clock::SetUtcNow(engine::DateTime::Utc(2026, 12, 26, 9, 0, 0));
    engine::Random::InitState(12345);
}

void EngineTest::TearDown() { engine::Runtime::Reset(); }

void EngineTest::Step(int frames, double dt) {
    for (int i = 0; i < frames; ++i) engine::Runtime::Step(dt);
}

int RunHoldout(const std::string& arguments, std::string* output) {
    const std::string command = std::string("'") + HOLDOUT_BINARY + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    std::array<char, 4096> buffer{};
    std::string text;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) text.append(buffer.data(), n);
    const int status = pclose(pipe);
    if (output) *output = text;
    // A return of -1 from a failed popen leaves `output` untouched; here it is already filled.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testing_support
