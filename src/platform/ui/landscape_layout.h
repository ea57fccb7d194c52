#pragma once
#include <glm/glm.hpp>

#include "platform/core/behaviour.h"

namespace gs {

// A second arrangement of a layout rectangle for wide screens. While the
// screen's aspect (width / height) is at least `fromAspect` the rectangle
// takes these values; below it, the ones it was loaded with. A value left
// out of the data keeps the loaded one. It follows a resize at once.
class LandscapeLayout : public Behaviour {
public:
    float fromAspect = 1.0f;
    glm::vec2 anchorMin{kKeep};
    glm::vec2 anchorMax{kKeep};
    glm::vec2 pivot{kKeep};
    glm::vec2 anchoredPosition{kKeep};
    glm::vec2 sizeDelta{kKeep};
    glm::vec3 localScale{kKeep};
    bool landscape = false;  // the arrangement in use (run-time)

    void awake() override;
    void onEnable() override { apply(); }
    void lateUpdate() override { apply(); }

    template <class T> static void describe(T& t) {
        t.field("fromAspect", &LandscapeLayout::fromAspect);
        t.field("anchorMin", &LandscapeLayout::anchorMin);
        t.field("anchorMax", &LandscapeLayout::anchorMax);
        t.field("pivot", &LandscapeLayout::pivot);
        t.field("anchoredPosition", &LandscapeLayout::anchoredPosition);
        t.field("sizeDelta", &LandscapeLayout::sizeDelta);
        t.field("localScale", &LandscapeLayout::localScale);
        t.state("landscape", &LandscapeLayout::landscape);
    }

private:
    static constexpr float kKeep = 1e30f;  // "as loaded"
    struct Arrangement {
        glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        glm::vec3 localScale;
    };
    void apply();
    void put(const Arrangement& a);

    Arrangement portrait_{};
    Arrangement wide_{};
    bool captured_ = false;
};

}  // namespace gs
