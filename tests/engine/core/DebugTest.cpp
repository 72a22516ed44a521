/*
 * Checks the static Debug logger and the exceptions it records. A logged line is kept in a bounded
 * list in memory and, when switched on, also goes to a log file and to the console. Entries, log
 * file and echo setting are shared by the whole process, so the fixture resets them on both sides
 * of a test and gives it a temporary folder of its own. The last test covers the exceptions'
 * message, type and stack trace.
 */
#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Errors.h"

namespace {

using engine::Debug;
using engine::LogType;

class DebugTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears entries left by code that ran earlier in this process, which would upset the
        // exact counts below.
        Debug::Reset();
        // mkdtemp writes the folder's real name over the X characters, so this must be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/holdout-debug-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        Debug::Reset();
        std::filesystem::remove_all(folder_);
    }
    static std::string ReadFile(const std::string& path) {
        // Opens the file afresh, so it sees only what has really been written out. A file that
        // cannot be opened reads as empty text.
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string folder_;
};

TEST_F(DebugTest, KeepsEntriesInOrderWithTheirKinds) {
    Debug::Log("Processing file: /a");
    Debug::LogWarning("low disk");
    Debug::LogError("Invalid file path: i - 1");
    // A standard exception has no trace, so its entry is the bare message.
    Debug::LogException(std::runtime_error("plain failure"));
    ASSERT_EQ(Debug::Entries().size(), 4u);
    EXPECT_EQ(Debug::Entries()[0].type, LogType::Log);
    EXPECT_EQ(Debug::Entries()[1].type, LogType::Warning);
    EXPECT_EQ(Debug::Entries()[2].type, LogType::Error);
    EXPECT_EQ(Debug::Entries()[3].type, LogType::Exception);
    EXPECT_EQ(Debug::Entries()[3].text, "plain failure");
    EXPECT_TRUE(Debug::Contains("low disk"));
    EXPECT_FALSE(Debug::Contains("low"));  // whole entries only
    Debug::ClearEntries();
    EXPECT_TRUE(Debug::Entries().empty());
}

TEST_F(DebugTest, EngineExceptionsAreLoggedWithTheirTrace) {
    try {
        throw engine::FormatException("bad text");
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
    const std::string& text = Debug::Entries().back().text;
    // rfind with position 0 matches only at the start: the message comes first, then a line break
    // and the trace.
    EXPECT_EQ(text.rfind("bad text\n", 0), 0u) << text;
    EXPECT_GT(std::count(text.begin(), text.end(), '\n'), 2);
}

TEST_F(DebugTest, LogFileGetsEveryLineAtOnceAndIsAppended) {
    const std::string path = folder_ + "/logs/deep/holdout.log";
    {
        std::filesystem::create_directories(folder_ + "/logs/deep");
        // The temporary stream closes at the end of this statement, so the earlier line is on disk
        // before the logger opens the file.
        std::ofstream(path) << "earlier run\n";
    }
    Debug::OpenLogFile(path);
    Debug::Log("Save /data/Save_1_.dat");
    Debug::LogWarning("careful");
    Debug::LogError("Error: broken");
    // Read while the file is still open: nothing may wait in a buffer.
    EXPECT_EQ(ReadFile(path), "earlier run\nSave /data/Save_1_.dat\n[warning] careful\n[error] Error: broken\n");
    Debug::CloseLogFile();
    Debug::Log("after closing");
    EXPECT_EQ(ReadFile(path).find("after closing"), std::string::npos);

    // These folders do not exist yet, so OpenLogFile has to create them itself.
    Debug::OpenLogFile(folder_ + "/new/folder/second.log");
    Debug::Log("created");
    EXPECT_EQ(ReadFile(folder_ + "/new/folder/second.log"), "created\n");
    // second.log is a file and cannot serve as a folder, which makes this open fail.
    EXPECT_THROW(Debug::OpenLogFile(folder_ + "/new/folder/second.log/child.log"), engine::IOException);
}

TEST_F(DebugTest, EchoSplitsErrorsToStderr) {
    Debug::SetEcho(true);
    // Capturing must begin before the logging, and fetching the captured text ends it, so the
    // quiet case below needs a new capture.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Debug::Log("to out");
    Debug::LogError("to err");
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "to out\n");
    // The echoed line lacks the [error] mark that the log file gets.
    EXPECT_EQ(err, "to err\n");

    Debug::SetEcho(false);
    testing::internal::CaptureStdout();
    Debug::Log("quiet");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(DebugTest, MemoryStaysBoundedAndKeepsTheNewest) {
    const size_t total = Debug::MaxEntries + 10;
    for (size_t i = 0; i < total; ++i) Debug::Log(std::to_string(i));
    const auto& entries = Debug::Entries();
    EXPECT_LE(entries.size(), Debug::MaxEntries);
    // Up to a tenth of the limit may be dropped in one go, so the test accepts a range of sizes.
    EXPECT_GE(entries.size(), Debug::MaxEntries * 9 / 10);
    EXPECT_EQ(entries.back().text, std::to_string(total - 1));
    EXPECT_FALSE(Debug::Contains("0"));
    // What is kept is an unbroken run up to the newest.
    EXPECT_EQ(entries.front().text, std::to_string(total - entries.size()));
}

TEST(Errors, ExceptionsCarryMessageKindAndTrace) {
    try {
        throw engine::CryptographicException("Padding is invalid and cannot be removed.");
    } catch (const engine::Exception& e) {
        EXPECT_STREQ(e.what(), "Padding is invalid and cannot be removed.");
        EXPECT_NE(dynamic_cast<const engine::CryptographicException*>(&e), nullptr);
        EXPECT_FALSE(e.StackTrace().empty());
        EXPECT_NE(e.StackTrace().find('\n'), std::string::npos);
        // A copy shares the trace.
        const engine::Exception copy = e;
        // Compares addresses, not text, to show that the copy holds no second trace. The copy has
        // the base type, so the trace must live there.
        EXPECT_EQ(&copy.StackTrace(), &e.StackTrace());
    }
    EXPECT_THROW(throw engine::KeyNotFoundException("k"), std::runtime_error);
    const std::string trace = engine::CurrentStackTrace();
    EXPECT_NE(trace.find('\n'), std::string::npos);
    EXPECT_EQ(trace.find("CurrentStackTrace"), std::string::npos);  // starts at the caller
}

}  // namespace
