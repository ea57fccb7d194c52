#pragma once
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace gs {
class Rigidbody;
class Rigidbody2D;
}  // namespace gs

// Frees a puck that came to rest in the gap, as players on a real board free
// it by hand: a puck lying still with its centre less than `depth` from the
// wall's line, between the two gap posts (across both halves, counting for
// nobody), is pushed back into the half it started the match in after
// `restSeconds`. A push can be spent in the same step (another puck runs into
// it): while the puck has not left the gap since its last push, it is pushed
// again after `retrySeconds` at rest. It works on every puck (tag "token") of the table, on 3D
// and on flat (2D) bodies alike.
class GapRescue : public gs::Behaviour {
public:
    gs::Ref<gs::GameObject> leftPost, rightPost;  // the gap lies between them, on their line
    float depth = 0.45f;        // world units either side of the wall's line that count as in the gap
    float restSpeed = 0.15f;    // world units a second below which a puck lies still
    float restSeconds = 2.0f;   // how long it may lie still there
    float retrySeconds = 0.5f;  // how long it may lie still there again once pushed, before it left the gap
    float nudgeSpeed = 2.5f;    // the push back into its half, in world units a second

    void fixedUpdate() override;

    // Where a puck counts as in the gap, as the posts stand now.
    struct Area {
        glm::vec2 middle{0.0f};
        float halfWidth = 0.0f;
        float depth = 0.0f;
        bool contains(glm::vec2 point) const {
            return std::abs(point.x - middle.x) < halfWidth && std::abs(point.y - middle.y) < depth;
        }
    };
    // Nothing without both posts. Read it once for many points.
    std::optional<Area> area() const;
    // The gap's middle and its half width, from the posts; false without them.
    bool gap(glm::vec2& middle, float& halfWidth) const;
    // A point lies in the gap as this rescue counts it.
    bool inGap(glm::vec2 point) const;

    template <class T> static void describe(T& t) {
        t.field("leftPost", &GapRescue::leftPost);
        t.field("rightPost", &GapRescue::rightPost);
        t.field("depth", &GapRescue::depth);
        t.field("restSpeed", &GapRescue::restSpeed);
        t.field("restSeconds", &GapRescue::restSeconds);
        t.field("retrySeconds", &GapRescue::retrySeconds);
        t.field("nudgeSpeed", &GapRescue::nudgeSpeed);
    }

private:
    struct Puck {
        float homeSide = 0.0f;  // +1 above the wall's line at the start, -1 below
        float still = 0.0f;     // seconds at rest in the gap
        bool pushed = false;    // pushed, and in the gap ever since
    };
    void watch(const Area& gap, gs::GameObject& puck, glm::vec2 position, glm::vec2 velocity, float fixedStep,
               const std::function<void(glm::vec2)>& push);
    std::map<const gs::GameObject*, Puck> pucks_;
    // Kept between steps so the watch allocates nothing.
    std::vector<gs::Rigidbody*> bodies_;
    std::vector<gs::Rigidbody2D*> flatBodies_;
};
