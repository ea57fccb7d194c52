/*
 * Starts and stops SDL's text input, doing nothing while SDL's video is not initialised.
 */
#include <SDL.h>

#include "platform/ui/text_entry.h"

namespace gs {

void showTextEntry(const std::string&) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void hideTextEntry() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

}  // namespace gs
