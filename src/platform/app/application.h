#pragma once
#include <string>
#include <vector>

// Services of the application around the game: links, quitting, identity.
namespace gs::app {

void quit();
bool isDevelopment();  // --dev
std::string identifier();  // the application's package identifier
float screenDensity();     // pixels per inch of the screen (160 when the display does not say)
void keepScreenAwake(bool awake);

// Opens a web or store link with the desktop's opener, started without a
// shell and only for http, https and mailto links. Headless runs only record
// it. Returns false for a refused link.
bool openLink(const std::string& url);
const std::vector<std::string>& openedLinks();
void clearOpenedLinks();

}  // namespace gs::app
