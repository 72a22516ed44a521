#pragma once
// The platform layer's exception family. Every engine exception remembers where it was thrown,
// so a failure that is logged far from its origin (a damaged save file, say) still shows its path.
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message);
    // One frame per line, innermost first, captured when the exception was constructed.
    const std::string& StackTrace() const { return *stackTrace_; }

private:
    // Shared so that copying an exception (as throw and catch by value do) never allocates.
    std::shared_ptr<const std::string> stackTrace_;
};

class FormatException : public Exception {
public:
    using Exception::Exception;
};
class IOException : public Exception {
public:
    using Exception::Exception;
};
class CryptographicException : public Exception {
public:
    using Exception::Exception;
};
class JsonException : public Exception {
public:
    using Exception::Exception;
};
class ArgumentException : public Exception {
public:
    using Exception::Exception;
};
class KeyNotFoundException : public Exception {
public:
    using Exception::Exception;
};

// The caller's stack, one frame per line, without this function's own frame.
std::string CurrentStackTrace();

}  // namespace engine
