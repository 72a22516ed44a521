/*
 * Exercises the file helpers on a real temporary folder: whole-text reads and writes, existence
 * and deletion, path joining, and the atomic write. Plain calls report failure by an IOException
 * that names the path, while TryReadAllText returns false and leaves its output alone. The last
 * test kills child processes in the middle of atomic writes and then checks both the surviving
 * file and the clean-up of temporary files, which tells a dead writer's files from a live one's by
 * the process id in the name.
 */
#include "engine/persistence/Files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "TempFolder.h"
#include "engine/core/Errors.h"

namespace {

namespace Files = engine::Files;

class FilesTest : public ::testing::Test {
protected:
    holdout_test::TempFolder folder_;
    std::string In(const std::string& name) const { return folder_.Path() + "/" + name; }

    // Adds up the comparison results, each 0 or 1, over the entries directly in the folder;
    // subfolders are not searched.
    size_t TemporaryFiles() const {
        size_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
            count += entry.path().filename().string().find(".tmp-") != std::string::npos;
        }
        return count;
    }
};

TEST_F(FilesTest, WritesAndReadsWholeTextsExactly) {
    const std::string path = In("Save_0_.dat");
    // The length is given because the text contains a zero byte, where a plain literal would end:
    // 10 bytes for the first line with its \r\n, 4 for "line", 1 zero, 3 for "two", then \xFF and
    // \n make 20.
    const std::string text("line one\r\nline\0two\xFF\n", 20);
    Files::WriteAllText(path, text);
    EXPECT_EQ(Files::ReadAllText(path), text);
    Files::WriteAllText(path, "short");  // replaced, not overlaid
    EXPECT_EQ(Files::ReadAllText(path), "short");
    Files::WriteAllText(path, "");
    EXPECT_EQ(Files::ReadAllText(path), "");
    // A leading UTF-8 byte-order mark is not part of the text.
    Files::WriteAllText(path, "\xEF\xBB\xBFZm9v");
    EXPECT_EQ(Files::ReadAllText(path), "Zm9v");
    std::string out = "untouched";
    EXPECT_TRUE(Files::TryReadAllText(path, out));
    EXPECT_EQ(out, "Zm9v");
}

TEST_F(FilesTest, FailuresNameThePath) {
    const std::string missing = In("missing.dat");
    try {
        Files::ReadAllText(missing);
        FAIL();
    } catch (const engine::IOException& e) {
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
    }
    std::string out = "untouched";
    // Both failed reads must leave the earlier content of out in place.
    EXPECT_FALSE(Files::TryReadAllText(missing, out));
    EXPECT_FALSE(Files::TryReadAllText(folder_.Path(), out));  // a folder is not a file
    EXPECT_EQ(out, "untouched");
    EXPECT_THROW(Files::ReadAllText(folder_.Path()), engine::IOException);

    const std::string noFolder = In("no/such/folder/file.txt");
    // The two writers have the same signature, so one loop holds both to the same error rule.
    for (auto write : {&Files::WriteAllText, &Files::WriteAllTextAtomic}) {
        try {
            write(noFolder, "x");
            ADD_FAILURE() << "no exception";
        } catch (const engine::IOException& e) {
            EXPECT_NE(std::string(e.what()).find(noFolder), std::string::npos) << e.what();
        }
    }
}

TEST_F(FilesTest, ExistsAndDeleteConcernFilesOnly) {
    const std::string path = In("a.txt");
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_FALSE(Files::Exists(""));
    EXPECT_FALSE(Files::Exists(folder_.Path()));
    Files::WriteAllText(path, "x");
    EXPECT_TRUE(Files::Exists(path));
    EXPECT_TRUE(Files::Delete(path));
    EXPECT_FALSE(Files::Exists(path));
    // Deleting a file that is already gone is an ordinary false, whereas a folder is an error and
    // throws.
    EXPECT_FALSE(Files::Delete(path));
    EXPECT_THROW(Files::Delete(folder_.Path()), engine::IOException);

    Files::CreateDirectories(In("x/y/z"));
    EXPECT_TRUE(std::filesystem::is_directory(In("x/y/z")));
    Files::CreateDirectories(In("x/y/z"));  // already there: fine
    Files::WriteAllText(path, "x");
    // A file stands where a parent folder would be needed, so this cannot succeed.
    EXPECT_THROW(Files::CreateDirectories(path + "/child"), engine::IOException) << "under a file";
}

TEST(FilesPaths, CombineAndRooted) {
    // Exactly one slash joins the parts, whether or not the first ends in one. A rooted second
    // part replaces the first, and an empty part leaves the other unchanged.
    const std::tuple<const char*, const char*, const char*> combine[] = {
        {"/data", "Save_0_.dat", "/data/Save_0_.dat"}, {"/data/", "Save_0_.dat", "/data/Save_0_.dat"},
        {"/data", "/abs/file", "/abs/file"},           {"", "file", "file"},
        {"/data", "", "/data"},                        {"rel", "sub/file", "rel/sub/file"},
    };
    for (const auto& [a, b, joined] : combine) EXPECT_EQ(Files::Combine(a, b), joined) << a << " + " << b;
    EXPECT_TRUE(Files::IsPathRooted("/data/Save_0_.dat"));
    EXPECT_FALSE(Files::IsPathRooted("Save_0_.dat"));
    EXPECT_FALSE(Files::IsPathRooted("./Save_0_.dat"));
    EXPECT_FALSE(Files::IsPathRooted(""));
}

TEST_F(FilesTest, AtomicWriteReplacesAndLeavesNoTemporaryFile) {
    const std::string path = In("settings.json");
    Files::WriteAllTextAtomic(path, "first");
    Files::WriteAllTextAtomic(path, "second, longer");
    EXPECT_EQ(Files::ReadAllText(path), "second, longer");
    EXPECT_EQ(TemporaryFiles(), 0u);
}

// A writer killed at random moments, many times: the file is always one whole version, never a
// mixture or a truncated one.
TEST_F(FilesTest, AtomicWriteSurvivesAKilledWriter) {
    const std::string path = In("settings.json");
    // Megabytes of text make each write long enough for a kill to land inside it. The versions
    // differ in both letter and length, so a mixture or a cut-off file equals neither.
    const std::string versionA(4 << 20, 'a');
    const std::string versionB(3 << 20, 'b');
    Files::WriteAllTextAtomic(path, versionA);
    for (int round = 0; round < 12; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child loops until it is killed, so it never gets back into the test framework's
            // code, which would run the rest of the tests a second time.
            for (int i = 0;; ++i) Files::WriteAllTextAtomic(path, i % 2 ? versionA : versionB);
        }
        // The delay grows from 5 ms in the first round to 5 + 7 * 11 = 82 ms in the last, so the
        // kills fall at different points of the writing.
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + 7 * round));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is gone, so nothing writes during the read below and its process
        // id is no longer in use by a dead but unreaped process.
        waitpid(child, &status, 0);
        const std::string text = Files::ReadAllText(path);
        ASSERT_TRUE(text == versionA || text == versionB) << "round " << round << ": " << text.size() << " bytes";
    }
    // What the killed writers left is cleaned up; a writer that still runs keeps its file, and
    // files that only look alike stay.
    const size_t leftovers = TemporaryFiles();
    // The parent of the test process is still running, so its id stands for a live writer. The
    // other two names do not fit the pattern of two numbers after .tmp-: one has a single number,
    // the other a letter where the process id belongs.
    const std::string live = path + ".tmp-" + std::to_string(getppid()) + "-0";
    for (const std::string& name : {live, In("notes.tmp-12"), In("a.tmp-x-1")}) Files::WriteAllText(name, "x");
    EXPECT_EQ(Files::RemoveLeftoverTemporaries(folder_.Path()), static_cast<int>(leftovers));
    EXPECT_EQ(TemporaryFiles(), 3u);
    EXPECT_TRUE(Files::Exists(live));
    // Both versions are whole multiples of 1 MiB (4 and 3), so the clean-up has left the real file
    // whole.
    EXPECT_EQ(Files::ReadAllText(path).size() % (1 << 20), 0u);
}

}  // namespace
