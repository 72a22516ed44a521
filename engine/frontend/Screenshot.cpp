#include "engine/frontend/Screenshot.h"

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"

namespace engine {

// The frame is drawn again by the software painter rather than read back from the window, so a
// screenshot is the same picture in a window and in a headless run.
bool Screenshot::Write(const std::string& path) {
    if (path.empty()) {
        Debug::LogError("cannot write a screenshot: no file name");
        return false;
    }
    const std::filesystem::path file(path);
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        Debug::LogError("cannot write the screenshot " + path + ": " + ec.message());
        return false;
    }
    Painter painter(Screen::width(), Screen::height());
    FrameRenderer::Render(painter);
    return painter.SavePng(path);  // it logs why it failed
}

}  // namespace engine
