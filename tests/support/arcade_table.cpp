/*
 * Plays the loaded arcade scene by injecting events for pointer 0 and running frames, so shots and
 * clicks go through the game's own input handling. pointer_ holds the last window position sent by
 * pointer, dragTo or slide, and later moves start from it, so a press has to come before a drag, a
 * slide or a release. Pucks are looked up by name on every call, and a missing one throws.
 */
#include "support/arcade_table.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/trigonometric.hpp>

#include "match/shot_gesture.h"
#include "platform/audio/audio_system.h"
#include "platform/camera/camera.h"
#include "platform/input/input_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace gs::test {

namespace {
EngineOptions seeded(uint32_t seed) {
    EngineOptions options = TestGame::defaults();
    options.seed = seed;
    return options;
}
}  // namespace

ArcadeTable::ArcadeTable(const PrefInts& prefs, uint32_t seed) : game_(seeded(seed)) {
    for (const auto& [key, value] : prefs) game_.prefs().setInt(key, value);
    game_.load("arcade");
    game_.frames(1);
}

Manager& ArcadeTable::manager() {
    Manager* manager = Manager::instance(game_.world());
    if (!manager) throw std::runtime_error("the arcade scene has no manager");
    return *manager;
}

DragObject& ArcadeTable::puck(const std::string& name) {
    for (DragObject* d : game_.world().findObjectsOfType<DragObject>())
        if (d->gameObject().name() == name) return *d;
    throw std::runtime_error("the level has no puck " + name);
}

glm::vec3 ArcadeTable::position(const std::string& puckName) { return puck(puckName).transform().position(); }

void ArcadeTable::place(const std::string& puckName, glm::vec2 at) {
    DragObject& d = puck(puckName);
    // Only x and y change; the puck keeps its own z.
    d.transform().setPosition(glm::vec3(at, d.transform().position().z));
    // Without this, a puck still in motion would carry its old velocity away from the new spot.
    if (Rigidbody* body = d.rb2d.get()) body->setVelocity(glm::vec3(0.0f));
}

std::vector<DragObject*> ArcadeTable::pucks(bool opponents) {
    std::vector<DragObject*> found;
    for (DragObject* d : game_.world().findObjectsOfType<DragObject>())
        if (d->enemy == opponents) found.push_back(d);
    return found;
}

void ArcadeTable::placeAll(bool opponents, float y) {
    // Five pucks would stand at -3, -1.5, 0, 1.5 and 3, in the order the world search returns
    // them.
    float x = -3.0f;
    for (DragObject* d : pucks(opponents)) {
        place(d->gameObject().name(), {x, y});
        x += 1.5f;
    }
}

std::string ArcadeTable::text(const std::string& path) { return game_.component<Text>(path).text; }

glm::vec2 ArcadeTable::screenOf(glm::vec2 world) { return game_.screenPoint(world); }

void ArcadeTable::pointer(PointerPhase phase, glm::vec2 world) {
    pointer_ = screenOf(world);
    game_.input().injectPointer(0, phase, pointer_);
    game_.frames(1);
}

void ArcadeTable::press(const std::string& puckName) { pointer(PointerPhase::Down, glm::vec2(position(puckName))); }

void ArcadeTable::dragTo(glm::vec2 world, float pixelsPerFrame) {
    const glm::vec2 goal = screenOf(world);
    while (pointer_ != goal) {
        const glm::vec2 left = goal - pointer_;
        const float distance = std::sqrt(left.x * left.x + left.y * left.y);
        // The last step assigns the goal itself, so the exact comparison in the loop ends. A way
        // of 30 pixels at 12 per frame takes steps of 12, 12 and 6.
        pointer_ = distance <= pixelsPerFrame ? goal : pointer_ + left * (pixelsPerFrame / distance);
        game_.input().injectPointer(0, PointerPhase::Move, pointer_);
        game_.frames(1);
    }
}

void ArcadeTable::slide(float pixels, float pixelsPerFrame) {
    while (pixels != 0.0f) {
        // The clamp keeps the sign, so -15 at 6 per frame goes -6, -6, -3 and the rest reaches
        // exactly zero. pixelsPerFrame must be positive.
        const float step = std::clamp(pixels, -pixelsPerFrame, pixelsPerFrame);
        pointer_.x += step;
        pixels -= step;
        game_.input().injectPointer(0, PointerPhase::Move, pointer_);
        game_.frames(1);
    }
}

void ArcadeTable::release() {
    game_.input().injectPointer(0, PointerPhase::Up, pointer_);
    game_.frames(1);
}

void ArcadeTable::shoot(const std::string& puckName, glm::vec2 target, float pullTo) {
    press(puckName);
    dragTo({position(puckName).x, pullTo});
    // The pixels that turn the aim by that angle on this screen.
    const glm::vec3 at = position(puckName);
    // With x as the first argument, atan2 measures from straight up, positive to the right: a
    // target 1 right and 1 up gives 45 degrees. The position is read again after the pull, since
    // the puck may have moved with the pointer.
    slide(ShotGesture::aimPixels(glm::degrees(std::atan2(target.x - at.x, target.y - at.y)), game_.world()));
    release();
}

void ArcadeTable::click(const std::string& path) {
    // Read once, so press and release land on the same point even if the object moves in between.
    // pointer_ stays as it was.
    const glm::vec2 at = game_.component<RectTransform>(path).screenCentre();
    game_.input().injectPointer(0, PointerPhase::Down, at);
    game_.frames(1);
    game_.input().injectPointer(0, PointerPhase::Up, at);
    game_.frames(1);
}

}  // namespace gs::test
