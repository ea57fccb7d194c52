/*
 * Simulates and draws a short burst of sprites. play() fills the particle list at the object's
 * position, update() moves the particles and drops the expired ones, and drawWorld() works out
 * size, turn and fade from each particle's age. Particles live in world space, so moving the
 * object later does not drag them along.
 */
#include "platform/render/particle_burst.h"

#include <random>

#include <glm/gtc/constants.hpp>

#include "platform/core/world.h"
#include "platform/data/component_table.h"
#include "platform/render/world_sprite.h"

namespace gs {

GS_COMPONENT(ParticleBurst);

namespace {
// Effects draw from their world's own generator so they never shift the game's random sequence.
struct EffectRandom {
    // With a fixed seed, the same draws in the same order give the same burst.
    std::minstd_rand generator{12345};
};
float draw(const World& world, float a, float b) {
    return std::uniform_real_distribution<float>(a, b)(world.local<EffectRandom>().generator);
}
}  // namespace

void ParticleBurst::onEnable() {
    if (playOnEnable) play();
}

void ParticleBurst::play() {
    // Playing again discards particles still in flight.
    particles_.clear();
    const glm::vec3 origin = transform().position();
    for (int i = 0; i < count; ++i) {
        const float angle = draw(world(), 0.0f, glm::two_pi<float>());
        const float pace = speed * draw(world(), 0.5f, 1.0f);
        particles_.push_back(
            {origin, glm::vec3(std::cos(angle), std::sin(angle), 0.0f) * pace, 0.0f, draw(world(), -360.0f, 360.0f)});
    }
    alive = static_cast<int>(particles_.size());
}

void ParticleBurst::update() {
    if (particles_.empty()) return;
    const float dt = clock().deltaTime;
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so gravity already counts in the particle's first
        // step.
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
    alive = static_cast<int>(particles_.size());
}

void ParticleBurst::drawWorld(Painter& painter, const CameraView& view) {
    for (const Particle& p : particles_) {
        // The test avoids dividing by a zero lifetime when drawing happens before update() has
        // removed the particles.
        const float life = lifetime > 0.0f ? 1.0f - p.age / lifetime : 0.0f;
        // Particles shrink to half size as they age: with size 0.3, `half` goes from 0.15 through
        // 0.1125 at mid-life towards 0.075.
        const float half = size * 0.5f * (0.5f + 0.5f * life);
        const float turn = glm::radians(p.spin * p.age);
        const glm::vec3 halfX(std::cos(turn) * half, std::sin(turn) * half, 0.0f);
        const glm::vec3 halfY(-halfX.y, halfX.x, 0.0f);
        drawWorldSprite(painter, view, sprite, p.position, halfX, halfY, false, false, color * glm::vec4(1, 1, 1, life));
    }
}

}  // namespace gs
