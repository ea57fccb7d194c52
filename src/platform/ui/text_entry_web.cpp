#include <SDL.h>
#include <emscripten/emscripten.h>

#include "platform/ui/text_entry.h"

// The page's text box (page.js) takes the phone's keyboard and hands what it
// holds back through gapshot_text_entry; SDL's text input stays on for a
// keyboard typing outside the box.
EM_JS(void, gs_page_text_entry, (int on, const char* text), {
    if (Module.gapshotTextEntry) Module.gapshotTextEntry(on !== 0, UTF8ToString(text));
});

namespace gs {

void showTextEntry(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
    gs_page_text_entry(1, text.c_str());
}

void hideTextEntry() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
    gs_page_text_entry(0, "");
}

}  // namespace gs
