// The application service of a run with a window: links open in the browser, the screen saver obeys.
#pragma once

#include "platform/core/Application.h"

namespace tf {

// Made once the window is open: SDL's video part must be up for the screen saver and the browser.
class WindowApplication : public Application {
public:
    explicit WindowApplication(Log& log);

protected:
    bool show(const std::string& url) override;
    void holdScreen(bool awake) override;
};

} // namespace tf
