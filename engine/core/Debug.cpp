/*
 * Fans one log line out to up to three sinks: the console, an open file and a list in memory. The
 * public log calls each build a string and hand it to Write, which does all the output under one
 * mutex. That mutex also covers changes to the echo flag and the file handle, so a line is never
 * written to a file that is being closed. The settings and the list live in one process-wide state
 * object that outlasts any single caller.
 */
#include "engine/core/Debug.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "engine/core/Errors.h"

namespace engine {
namespace {

struct DebugState {
    std::mutex mutex;  // loader threads may log too
    std::vector<LogEntry> entries;
    std::FILE* file = nullptr;
    bool echo = false;
};

DebugState& State() {
    // Built on the first call, so logging from another static object's constructor finds a ready
    // state; C++ guarantees that concurrent first calls build it once.
    static DebugState state;
    return state;
}

// Used for the file alone: the echo prints bare text, as its stream already separates errors from
// the rest.
const char* FilePrefix(LogType type) {
    switch (type) {
        case LogType::Warning: return "[warning] ";
        case LogType::Error:
        case LogType::Exception: return "[error] ";
        case LogType::Log: break;
    }
    return "";
}

void Write(LogType type, std::string text) {
    DebugState& state = State();
    // Held across all three sinks, so lines from different threads neither mix nor end up in a
    // different order in each.
    const std::lock_guard lock(state.mutex);
    const bool isError = type == LogType::Error || type == LogType::Exception;
    if (state.echo) {
        std::FILE* stream = isError ? stderr : stdout;
        std::fwrite(text.data(), 1, text.size(), stream);
        std::fputc('\n', stream);
        std::fflush(stream);
    }
    if (state.file != nullptr) {
        std::fputs(FilePrefix(type), state.file);
        std::fwrite(text.data(), 1, text.size(), state.file);
        std::fputc('\n', state.file);
        std::fflush(state.file);
    }
    // Trimming comes before the append: at 100,000 entries the first 10,000 go, and the list holds
    // 90,001 afterwards. Positions and references into the list do not survive this.
    if (state.entries.size() >= Debug::MaxEntries) {
        state.entries.erase(state.entries.begin(), state.entries.begin() + Debug::MaxEntries / 10);
    }
    // Must stay last, since the move takes the text that both writes above read.
    state.entries.push_back(LogEntry{type, std::move(text)});
}

}  // namespace

void Debug::Log(std::string_view text) { Write(LogType::Log, std::string(text)); }
void Debug::LogWarning(std::string_view text) { Write(LogType::Warning, std::string(text)); }
void Debug::LogError(std::string_view text) { Write(LogType::Error, std::string(text)); }

void Debug::LogException(const std::exception& exception) {
    std::string text = exception.what();
    if (const auto* engineException = dynamic_cast<const Exception*>(&exception)) {
        if (!engineException->StackTrace().empty()) text += "\n" + engineException->StackTrace();
    }
    Write(LogType::Exception, std::move(text));
}

const std::vector<LogEntry>& Debug::Entries() { return State().entries; }

// Compares whole texts, so an exception logged with a stack trace is not found by its message
// alone.
bool Debug::Contains(std::string_view text) {
    DebugState& state = State();
    const std::lock_guard lock(state.mutex);
    for (const LogEntry& entry : state.entries) {
        if (entry.text == text) return true;
    }
    return false;
}

void Debug::ClearEntries() {
    DebugState& state = State();
    const std::lock_guard lock(state.mutex);
    state.entries.clear();
}

void Debug::OpenLogFile(const std::string& path) {
    const std::filesystem::path file(path);
    // With an error code the folder call reports failure without throwing; the fopen below then
    // fails and raises the one IOException.
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    std::FILE* handle = std::fopen(path.c_str(), "a");
    if (handle == nullptr) {
        throw IOException("Could not open the log file '" + path + "': " + std::strerror(errno));
    }
    // The old file is replaced only once the new one is open, so a failed call leaves logging as
    // it was.
    DebugState& state = State();
    const std::lock_guard lock(state.mutex);
    if (state.file != nullptr) std::fclose(state.file);
    state.file = handle;
}

void Debug::CloseLogFile() {
    DebugState& state = State();
    const std::lock_guard lock(state.mutex);
    if (state.file != nullptr) std::fclose(state.file);
    state.file = nullptr;
}

void Debug::SetEcho(bool toStdout) {
    DebugState& state = State();
    const std::lock_guard lock(state.mutex);
    state.echo = toStdout;
}

void Debug::Reset() {
    // Runs before the lock is taken here, because it locks the same non-recursive mutex itself.
    CloseLogFile();
    DebugState& state = State();
    const std::lock_guard lock(state.mutex);
    state.entries.clear();
    state.echo = false;
}

}  // namespace engine
