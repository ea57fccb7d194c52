#pragma once
#include <string>
#include <vector>

#include "platform/core/json.h"

namespace gs {

class Log;
struct Screen;

// Services of the application around the game: links, quitting, identity.
// Components reach it as app().
class Application {
public:
    struct Settings {
        bool headless = true;      // links are only recorded
        bool development = false;  // --dev
        std::string opener = "xdg-open";  // the desktop's link opener, looked up on PATH
    };
    // `document` is the settings document (assets/settings.json) the engine read.
    Application(Log& log, const Screen& screen, const Json& document, Settings settings)
        : log_(log), screen_(screen), document_(document), settings_(settings) {}

    Log& log() const { return log_; }
    const Json& settingsDocument() const { return document_; }

    // The engine stops after the frame that asked.
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    bool isDevelopment() const { return settings_.development; }
    std::string identifier() const { return "com.gapshot.game"; }  // the application's package identifier
    float screenDensity() const;  // pixels per inch of the screen (160 when the display does not say)
    void keepScreenAwake(bool) {}

    // Opens a web or store link, only for http, https and mailto links: with
    // the desktop's opener, started without a shell and waited for on a thread
    // of its own so it never lingers as a zombie, or in a new browser tab
    // (platform/app/link_launch.h). Headless runs only record it. Returns
    // false for a refused link.
    bool openLink(const std::string& url);
    const std::vector<std::string>& openedLinks() const { return links_; }
    void clearOpenedLinks() { links_.clear(); }

private:
    Log& log_;
    const Screen& screen_;
    const Json& document_;
    Settings settings_;
    std::vector<std::string> links_;
    bool quitRequested_ = false;
};

}  // namespace gs
