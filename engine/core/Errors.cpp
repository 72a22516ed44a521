#include "engine/core/Errors.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>

namespace engine {
namespace {

// backtrace_symbols gives "module(mangled+0xoffset) [0xaddress]"; a readable C++ name is worth
// the demangling when the trace ends up in a log file a person reads.
std::string DemangleFrame(const char* symbol) {
    std::string line = symbol;
    const auto open = line.find('(');
    const auto plus = line.find('+', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return line;
    const std::string mangled = line.substr(open + 1, plus - open - 1);
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
    if (status == 0 && demangled != nullptr) {
        line = line.substr(0, open + 1) + demangled + line.substr(plus);
    }
    std::free(demangled);
    return line;
}

std::string CaptureTrace(int framesToSkip) {
    constexpr int MaxFrames = 64;
    void* frames[MaxFrames];
    const int count = backtrace(frames, MaxFrames);
    char** symbols = backtrace_symbols(frames, count);
    if (symbols == nullptr) return {};
    std::string trace;
    for (int i = framesToSkip; i < count; ++i) {
        if (!trace.empty()) trace += '\n';
        trace += DemangleFrame(symbols[i]);
    }
    std::free(symbols);
    return trace;
}

}  // namespace

// Skips CaptureTrace and the constructor itself.
Exception::Exception(const std::string& message)
    : std::runtime_error(message), stackTrace_(std::make_shared<const std::string>(CaptureTrace(2))) {}

std::string CurrentStackTrace() { return CaptureTrace(2); }

}  // namespace engine
