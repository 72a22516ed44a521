/*
 * Checks how the data folder is chosen: a path set in code wins over HOLDOUT_DATA_DIR, which wins
 * over the platform's own folder, here found through XDG_DATA_HOME. In the cases tried, the chosen
 * folder exists once the path has been set or asked for. The choice, the environment and the
 * current directory all belong to the process, so each test has to put back what it changes.
 */
#include "engine/persistence/DataFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "TempFolder.h"
#include "engine/core/Errors.h"

namespace {

using engine::DataFolder;

// Restores an environment variable when the test ends.
class ScopedEnvironment {
public:
    // A null value removes the variable for the scope, which differs from setting it to an empty
    // text.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        // Copies the old text, because the pointer from getenv may stop being valid once the
        // variable is changed.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // A variable that did not exist before is removed again, not left behind empty.
    ~ScopedEnvironment() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    // Keeps the pointer, not a copy, so the name has to outlive the object; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

class DataFolderTest : public ::testing::Test {
protected:
    // Resets before and after, so a folder chosen by another test neither affects this one nor
    // carries over from it.
    void SetUp() override { DataFolder::Reset(); }
    void TearDown() override { DataFolder::Reset(); }
    holdout_test::TempFolder folder_;
};

TEST_F(DataFolderTest, OverrideBeatsEnvironmentWhichBeatsThePlatformFolder) {
    ScopedEnvironment xdg("XDG_DATA_HOME", (folder_.Path() + "/xdg").c_str());
    // Clears any value the caller's environment may hold, which would otherwise beat the XDG
    // folder in the first check.
    ScopedEnvironment env("HOLDOUT_DATA_DIR", nullptr);
    EXPECT_EQ(DataFolder::Path(), folder_.Path() + "/xdg/Holdout/Holdout");
    EXPECT_TRUE(std::filesystem::is_directory(DataFolder::Path()));

    DataFolder::Reset();
    // A plain setenv is enough, since env restores the variable at the end of the test. The
    // trailing slash must not show up in the resulting path.
    setenv("HOLDOUT_DATA_DIR", (folder_.Path() + "/from-env/").c_str(), 1);
    EXPECT_EQ(DataFolder::Path(), folder_.Path() + "/from-env");
    EXPECT_TRUE(std::filesystem::is_directory(DataFolder::Path()));

    DataFolder::SetPath(folder_.Path() + "/from-flag");
    EXPECT_EQ(DataFolder::Path(), folder_.Path() + "/from-flag");
    EXPECT_TRUE(std::filesystem::is_directory(DataFolder::Path()));
}

// The save loader refuses relative file paths, so a relative flag must not reach it as such.
TEST_F(DataFolderTest, RelativeFolderIsMadeAbsolute) {
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder_.Path());
    DataFolder::SetPath("profiles/./second/");
    // Goes back before the path is read, so the check passes only if the relative path was
    // resolved when it was set. With the temporary folder as current directory, profiles/./second/
    // becomes its /profiles/second.
    std::filesystem::current_path(previous);
    EXPECT_EQ(DataFolder::Path(), folder_.Path() + "/profiles/second");
    EXPECT_TRUE(std::filesystem::is_directory(folder_.Path() + "/profiles/second"));
}

TEST_F(DataFolderTest, UnusableFolderIsAClearError) {
    // An ordinary file takes the name, so no folder can be created there.
    const std::string file = folder_.Path() + "/plain-file";
    std::FILE* handle = std::fopen(file.c_str(), "w");
    ASSERT_NE(handle, nullptr);
    std::fclose(handle);
    try {
        DataFolder::SetPath(file);
        FAIL();
    } catch (const engine::IOException& e) {
        EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
    }
    EXPECT_THROW(DataFolder::SetPath(""), engine::IOException);
}

}  // namespace
