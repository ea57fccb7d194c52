#pragma once
#include <array>
#include <string_view>

namespace gs {

// The order of one frame, in one place. Engine::runFrame follows it and a
// test checks it against the callbacks components see.
//
//  1. input        window events and scripted input become pointer, key and
//                  text events; UI elements get the pointer before world objects
//  2. starts       start() of components that became active
//  3. physics      as many fixed 0.02 s steps as the scaled time asks for; after
//                  each step its contact and trigger events, then fixedUpdate()
//                  (and start() of components those created)
//  4. update       start() of components that became active since, then update()
//  5. scheduled    scheduled calls that are due, then waiting routines that are due
//  6. late         lateUpdate(), then the end-of-frame work of the services,
//                  destruction of what was destroyed this frame, a pending scene change
//  7. draw         the world through the main camera in sorting order, then the UI canvas,
//                  then what covers the game (adverts; a full-screen one hides the rest)
inline constexpr std::array<std::string_view, 7> kFrameOrder = {"input",     "starts", "physics", "update",
                                                               "scheduled", "late",   "draw"};

}  // namespace gs
