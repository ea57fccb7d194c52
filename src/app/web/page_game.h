#pragma once
#include "platform/app/engine.h"

// The page's one game (main.cpp), for the page's calls into it; null once it has quit.
gs::Engine* pageEngine();
