#pragma once
#include <glm/vec3.hpp>

#include "controls/two_sided_bands.h"
#include "match/required_refs.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/physics/rigidbody_2d.h"

class Manager;

// The two-sided puck of the flat (2D physics) two-player table, driven by UI
// drag events: whoever drags it pulls it against the band of the half it
// lies in and launches it toward the other half, whoever owns it. Resting it
// lies on layer 5; pulled, on layer 8, which passes through resting pucks.
// It counts for its owner once per visit to a half.
class UIDrag : public gs::Behaviour {
public:
    static constexpr int kRestingLayer = 5;
    static constexpr int kPulledLayer = 8;

    // Tuning values.
    float minXpos = 0.0f, maxXpos = 0.0f;
    float minYposPlayer = 0.0f, maxYposPlayer = 0.0f;  // while in the near half
    float minYposEnemy = 0.0f, maxYposEnemy = 0.0f;    // while in the far half
    float applyingForce = 0.0f;
    bool dragAble = false;
    bool enemy = false;  // belongs to the second (far) player

    // Run-time state.
    float hittedForce = 0.0f;
    bool slingBound = false;   // inside a band's volume
    bool rotationSet = false;
    bool inEnemy = false, inPlayer = false;  // inside the near / far half's volume
    bool playerScoreAdded = false, enemyScoreAdded = false;
    gs::Ref<gs::Rigidbody2D> rb2d;
    glm::vec3 curPosition{0.0f};
    glm::vec3 initialPosition{0.0f};
    glm::vec3 screenPoint{0.0f};
    glm::vec3 scanPos{0.0f};

    void start() override;
    void onBeginDrag(const gs::PointerEvent& event) override;
    void onDrag(const gs::PointerEvent& event) override;
    void onEndDrag(const gs::PointerEvent& event) override;
    void onTriggerEnter2D(gs::GameObject& other) override;
    void onTriggerStay2D(gs::GameObject& other) override;
    void onTriggerExit2D(gs::GameObject& other) override;
    void onCollisionEnter2D(gs::GameObject& other) override;

    void ResetDirection();

    template <class T> static void describe(T& t) {
        t.field("minXpos", &UIDrag::minXpos);
        t.field("maxXpos", &UIDrag::maxXpos);
        t.field("minYposPlayer", &UIDrag::minYposPlayer);
        t.field("maxYposPlayer", &UIDrag::maxYposPlayer);
        t.field("minYposEnemy", &UIDrag::minYposEnemy);
        t.field("maxYposEnemy", &UIDrag::maxYposEnemy);
        t.field("applyingForce", &UIDrag::applyingForce);
        t.field("dragAble", &UIDrag::dragAble);
        t.field("enemy", &UIDrag::enemy);

        t.state("hittedForce", &UIDrag::hittedForce);
        t.state("slingBound", &UIDrag::slingBound);
        t.state("rotationSet", &UIDrag::rotationSet);
        t.field("inEnemy", &UIDrag::inEnemy);
        t.field("inPlayer", &UIDrag::inPlayer);
        t.field("playerScoreAdded", &UIDrag::playerScoreAdded);
        t.field("enemyScoreAdded", &UIDrag::enemyScoreAdded);
        t.state("rb2d", &UIDrag::rb2d);
        t.state("curPosition", &UIDrag::curPosition);
        t.state("initialPosition", &UIDrag::initialPosition);
        t.state("screenPoint", &UIDrag::screenPoint);
        t.state("scanPos", &UIDrag::scanPos);

        t.operation("ResetDirection", &UIDrag::ResetDirection);
    }

private:
    void stopBody();
    void launch(float sense);
    Manager* manager();

    RequiredRefs need{*this};
    TwoSidedBands bands{need};
};
