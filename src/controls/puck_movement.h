#pragma once
#include <glm/vec3.hpp>

#include "match/required_refs.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/physics/rigidbody.h"

// The simplest puck: no band and no aim. Dragged freely, it shows its arrow
// at or below the shooting line, and released there it flies straight up the
// table; released above the line it goes back. It is kept inside its x
// corridor and on the table plane every frame. An "additioner" volume stops
// it and changes the first player's count.
class PuckMovement : public gs::Behaviour {
public:
    // Tuning values.
    float minXpos = 0.0f, maxXpos = 0.0f;
    float shootingPoint = 0.0f;  // launches happen from y at or below this line
    float applyingForce = 0.0f;
    gs::Ref<gs::GameObject> arrow;
    bool playerPlaying = false;  // "additioner" volumes count up (else down)
    float time = 10.0f;          // steps of the glide back

    // Run-time state.
    float hittedForce = 0.0f;  // strength of the last launch; half is handed to a puck it hits
    bool held = false;         // a pointer holds the puck
    gs::Ref<gs::Rigidbody> rb2d;
    glm::vec3 initialPosition{0.0f};
    float distanceCoverd = 0.0f;
    float speed = 0.0f;

    void awake() override;
    void update() override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;
    void onCollisionEnter(gs::GameObject& other) override;
    void onTriggerEnter2D(gs::GameObject& other) override;

    // Glides the puck back to where it was last pressed.
    void MoveBackToInitialPosition();

    template <class T> static void describe(T& t) {
        t.field("minXpos", &PuckMovement::minXpos);
        t.field("maxXpos", &PuckMovement::maxXpos);
        t.field("shootingPoint", &PuckMovement::shootingPoint);
        t.field("applyingForce", &PuckMovement::applyingForce);
        t.field("arrow", &PuckMovement::arrow);
        t.field("playerPlaying", &PuckMovement::playerPlaying);
        t.field("time", &PuckMovement::time);

        t.state("hittedForce", &PuckMovement::hittedForce);
        t.state("held", &PuckMovement::held);
        t.state("rb2d", &PuckMovement::rb2d);
        t.state("initialPosition", &PuckMovement::initialPosition);
        t.state("distanceCoverd", &PuckMovement::distanceCoverd);
        t.state("speed", &PuckMovement::speed);

        t.operation("MoveBackToInitialPosition", &PuckMovement::MoveBackToInitialPosition);
    }

private:
    bool belowLine() const { return transform().position().y <= shootingPoint; }

    RequiredRefs need{*this};
};
