#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/sprite.h"
#include "platform/render/world_graphic.h"

namespace gs {

// A burst of sprites that fly out from the object in random directions,
// fall with gravity and fade out over their lifetime.
class ParticleBurst : public WorldGraphic {
public:
    Sprite sprite;
    int count = 20;
    float lifetime = 1.0f;  // seconds
    float speed = 3.0f;     // world units per second, each particle between half and all of it
    float size = 0.3f;      // world units
    glm::vec4 color{1.0f};
    float gravity = 0.0f;  // world units per second squared, pulling toward -y
    bool playOnEnable = true;
    int alive = 0;  // particles in flight (run-time)

    void play();
    void onEnable() override;
    void update() override;
    void drawWorld(Painter& painter, const CameraView& view) override;

    template <class T> static void describe(T& t) {
        t.field("sprite", &ParticleBurst::sprite);
        t.field("count", &ParticleBurst::count);
        t.field("lifetime", &ParticleBurst::lifetime);
        t.field("speed", &ParticleBurst::speed);
        t.field("size", &ParticleBurst::size);
        t.field("color", &ParticleBurst::color);
        t.field("gravity", &ParticleBurst::gravity);
        t.field("sortingOrder", &ParticleBurst::sortingOrder);
        t.field("playOnEnable", &ParticleBurst::playOnEnable);
        t.state("alive", &ParticleBurst::alive);
        t.operation("play", &ParticleBurst::play);
    }

private:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float spin;
    };
    std::vector<Particle> particles_;
};

}  // namespace gs
