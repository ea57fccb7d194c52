#pragma once
#include <glm/vec3.hpp>

#include "controls/two_sided_bands.h"
#include "match/required_refs.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/physics/rigidbody.h"

class Manager;

// The two-sided puck of the two-player table: whoever touches it drags it;
// the half it lies in decides which band it is pulled against and how far;
// released against a band it flies along its up direction (down for a
// second-player puck). It counts for its owner once per visit to a half.
class oneOnOneDrag : public gs::Behaviour {
public:
    // Tuning values.
    float minXpos = 0.0f, maxXpos = 0.0f;
    float minYpos = 0.0f, maxYpos = 0.0f;  // free drag, and a pull against the near band
    float minYposEnemy = 1.5f, maxYposEnemy = 2.0f;  // a pull against the far band
    float applyingForce = 0.0f;
    bool dragAble = false;
    bool enemy = false;  // belongs to the second (far) player

    // Run-time state.
    float hittedForce = 0.0f;  // strength of the last launch
    bool slingBound = false;   // touching a band's shape
    bool rotationSet = false;  // the aim of this press has been set straight
    bool inEnemy = false;      // the last half it was found in is the near one
    bool inPlayer = false;     // ... the far one
    bool insideEnemy = false, insidePlayer = false;  // inside each half's volume now
    bool playerScoreAdded = false, enemyScoreAdded = false;  // the half that counted it last
    gs::Ref<gs::Rigidbody> rb2d;
    glm::vec3 curPosition{0.0f};
    glm::vec3 initialPosition{0.0f};
    glm::vec3 screenPoint{0.0f};
    glm::vec3 scanPos{0.0f};

    void awake() override;
    void start() override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;
    void onCollisionEnter(gs::GameObject& other) override;
    void onCollisionExit(gs::GameObject& other) override;
    void onTriggerStay(gs::GameObject& other) override;
    void onTriggerExit(gs::GameObject& other) override;

    void ResetDirection();

    template <class T> static void describe(T& t) {
        t.field("minXpos", &oneOnOneDrag::minXpos);
        t.field("maxXpos", &oneOnOneDrag::maxXpos);
        t.field("minYpos", &oneOnOneDrag::minYpos);
        t.field("maxYpos", &oneOnOneDrag::maxYpos);
        t.field("minYposEnemy", &oneOnOneDrag::minYposEnemy);
        t.field("maxYposEnemy", &oneOnOneDrag::maxYposEnemy);
        t.field("applyingForce", &oneOnOneDrag::applyingForce);
        t.field("dragAble", &oneOnOneDrag::dragAble);
        t.field("enemy", &oneOnOneDrag::enemy);

        t.state("hittedForce", &oneOnOneDrag::hittedForce);
        t.state("slingBound", &oneOnOneDrag::slingBound);
        t.state("rotationSet", &oneOnOneDrag::rotationSet);
        t.field("inEnemy", &oneOnOneDrag::inEnemy);
        t.field("inPlayer", &oneOnOneDrag::inPlayer);
        t.field("insideEnemy", &oneOnOneDrag::insideEnemy);
        t.field("insidePlayer", &oneOnOneDrag::insidePlayer);
        t.field("playerScoreAdded", &oneOnOneDrag::playerScoreAdded);
        t.field("enemyScoreAdded", &oneOnOneDrag::enemyScoreAdded);
        t.state("rb2d", &oneOnOneDrag::rb2d);
        t.state("curPosition", &oneOnOneDrag::curPosition);
        t.state("initialPosition", &oneOnOneDrag::initialPosition);
        t.state("screenPoint", &oneOnOneDrag::screenPoint);
        t.state("scanPos", &oneOnOneDrag::scanPos);

        t.operation("ResetDirection", &oneOnOneDrag::ResetDirection);
    }

private:
    struct YRange {
        float min, max;
    };
    YRange yLimitsWhereItLies() const;

    RequiredRefs need{*this};
    TwoSidedBands bands{need};
};
