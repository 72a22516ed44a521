#pragma once
// The log. Every line is kept in memory (tests read it), echoed to the console on request and
// appended to the log file when one is open.
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

struct LogEntry {
    LogType type;
    std::string text;
};

class Debug {
public:
    // Beyond this many entries the oldest are dropped (a tenth at a time, so dropping stays cheap).
    static constexpr size_t MaxEntries = 100'000;

    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    // The message, followed by the stack trace when it is an engine::Exception.
    static void LogException(const std::exception& exception);

    static const std::vector<LogEntry>& Entries();
    static bool Contains(std::string_view text);  // any entry whose text equals `text`
    static void ClearEntries();

    // Appends to the file, creating its folder; throws IOException when it cannot be opened.
    // Each line is flushed as it is written, so a crash loses nothing logged before it.
    static void OpenLogFile(const std::string& path);
    static void CloseLogFile();
    // Off by default. Errors and exceptions go to stderr, the rest to stdout.
    static void SetEcho(bool toStdout);
    static void Reset();  // no entries, no file, no echo
};

}  // namespace engine
