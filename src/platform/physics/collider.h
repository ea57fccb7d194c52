#pragma once
#include <glm/vec3.hpp>

#include "platform/physics/physics_shape.h"

namespace gs {

// Shapes of the table's bodies. The table is the x-y plane: a shape is a
// Box2D fixture there, and only the x and y of its centre and size count.
class Collider : public PhysicsShape {
public:
    glm::vec3 center{0.0f};

    PhysicsSpace space() const override { return PhysicsSpace::Table; }

    template <class T>
    static void describe(T& t) {
        t.field("center", &Collider::center);
        t.field("isTrigger", &Collider::isTrigger);
        t.field("bounciness", &Collider::bounciness);
        t.field("friction", &Collider::friction);
    }
};

// A ball; on the table it is the circle of its radius. The radius grows with
// the larger of the object's x and y scale.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    ShapeOutline outline() const override;

    template <class T>
    static void describe(T& t) {
        Collider::describe(t);
        t.field("radius", &SphereCollider::radius);
    }
};

// A box for walls, bands and volumes; size.x and size.y are its width and height.
class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f};

    ShapeOutline outline() const override;

    template <class T>
    static void describe(T& t) {
        Collider::describe(t);
        t.field("size", &BoxCollider::size);
    }
};

}  // namespace gs
