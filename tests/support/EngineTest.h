#pragma once
// A fresh engine for every test: no objects, no scenes, a simulated clock, a seeded random
// source and an empty temporary data folder.
#include <gtest/gtest.h>

#include <string>

namespace testing_support {

// An empty folder under the system's temporary directory, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs `frames` frames of `dt` seconds each.
    void Step(int frames = 1, double dt = 1.0 / 60.0);

    TempDir dataDir;
};

// Runs the holdout executable with the arguments; returns its exit code and fills `output` with
// what it printed (stdout and stderr together).
int RunHoldout(const std::string& arguments, std::string* output = nullptr);

}  // namespace testing_support
