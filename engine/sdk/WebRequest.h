#pragma once
// The stand-in of a plain web request, as a connectivity probe sends one. Nothing leaves the
// machine: a request completes on the next frame on the main loop and succeeds, unless the machine
// has been set offline (tests), in which case it completes with a connection error.
//
//   auto request = engine::WebRequest::Get("https://example.org");
//   co_await engine::Until([request] { return request->isDone(); });
//   if (!request->error.empty()) { ... }
#include <memory>
#include <string>

namespace engine {

struct WebRequestOperation {
    std::string url;
    std::string error;  // empty when the request succeeded
    int startFrame = 0;
    bool isDone() const;
};

class WebRequest {
public:
    static std::shared_ptr<WebRequestOperation> Get(const std::string& url);
    static void SetOffline(bool offline);
    static bool IsOffline();
    static void Reset();  // online again; registered as a reset hook
};

}  // namespace engine
