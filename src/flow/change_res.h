#pragma once
#include <glm/vec3.hpp>

#include "platform/core/behaviour.h"

// Fits the main (orthographic) camera to the screen's shape: keeps a designed
// half-width visible by changing the camera's size, and shifts the camera so
// that one edge of the view stays where the design put it. With keepHeight
// the designed half-height stays visible too, so on a screen wider than the
// design (landscape) the whole table shows, centred, instead of a strip.
class changeRes : public gs::Behaviour {
public:
    bool maintainWidth = true;
    bool keepHeight = false;
    float adaptPosition = 0.0f;
    glm::vec3 CamPos{0.0f, 0.0f, -10.0f};
    float Dw = 0.0f;  // designed half-width
    float Dh = 0.0f;  // designed half-height
    bool inspectorEditing = false;
    bool SetValueAtStart = false;
    float DwTem = 0.0f;  // the half-width measured at start

    void start() override;
    void update() override;

    template <class T> static void describe(T& t) {
        t.field("maintainWidth", &changeRes::maintainWidth);
        t.field("keepHeight", &changeRes::keepHeight);
        t.field("adaptPosition", &changeRes::adaptPosition);
        t.field("CamPos", &changeRes::CamPos);
        t.field("Dw", &changeRes::Dw);
        t.field("Dh", &changeRes::Dh);
        t.field("inspectorEditing", &changeRes::inspectorEditing);
        t.field("SetValueAtStart", &changeRes::SetValueAtStart);
        t.field("DwTem", &changeRes::DwTem);
    }

private:
    void fit();
};
