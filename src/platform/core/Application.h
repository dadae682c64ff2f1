// What the game asks of the device besides its scene: opening links and keeping the screen awake.
#pragma once

#include "platform/core/Service.h"

#include <string>
#include <string_view>

namespace tf {

class Log;

// Serves runs without a window as it is: each link is only logged ("open link: URL") and the
// screen's flag only kept. The window module's own opens links in the system's browser and
// holds the screen saver off. The screen is kept awake from the start, as games keep it.
class Application : public Service {
public:
    explicit Application(Log& log) : log_(log) {}

    // Opens an http or https link; anything else is refused with a log line. True when the
    // link went out.
    bool openLink(std::string_view url);
    static bool isWebLink(std::string_view url);

    // On: the screen neither dims nor sleeps while the game runs.
    void keepScreenAwake(bool on);
    bool screenKeptAwake() const { return awake_; }

protected:
    Log& log() { return log_; }
    // Where the device takes over: the link, already checked and logged.
    virtual bool show(const std::string& url);
    virtual void holdScreen(bool awake);

private:
    Log& log_;
    bool awake_ = true;
};

} // namespace tf
