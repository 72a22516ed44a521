/*
 * Imitates a web request: Get settles the outcome at once from a shared offline flag, and isDone
 * only compares frame counts.
 */
#include "engine/sdk/WebRequest.h"

#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {

bool& Offline() {
    static bool offline = false;
    // Runs on the first use of the flag, so the reset hook is registered once.
    static const bool hooked = [] {
        Runtime::AddResetHook([] { WebRequest::Reset(); });
        return true;
    }();
    (void)hooked;
    return offline;
}

}  // namespace

bool WebRequestOperation::isDone() const { return Time::frameCount() > startFrame; }

std::shared_ptr<WebRequestOperation> WebRequest::Get(const std::string& url) {
    auto request = std::make_shared<WebRequestOperation>();
    request->url = url;
    request->startFrame = Time::frameCount();
    // Decided at the call; a later SetOffline leaves this request as it is.
    if (Offline()) request->error = "Cannot connect to destination host";
    return request;
}

void WebRequest::SetOffline(bool offline) { Offline() = offline; }
bool WebRequest::IsOffline() { return Offline(); }
void WebRequest::Reset() { Offline() = false; }

}  // namespace engine
