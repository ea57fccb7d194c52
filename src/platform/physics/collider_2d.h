#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "platform/physics/physics_shape.h"

namespace gs {

// Shapes of the screen-space and rope world.
class Collider2D : public PhysicsShape {
public:
    glm::vec2 offset{0.0f};

    Collider2D() { friction = 0.4f; }
    PhysicsSpace space() const override { return PhysicsSpace::Screen; }

    template <class T>
    static void describe(T& t) {
        t.field("offset", &Collider2D::offset);
        t.field("isTrigger", &Collider2D::isTrigger);
        t.field("bounciness", &Collider2D::bounciness);
        t.field("friction", &Collider2D::friction);
    }
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    ShapeOutline outline() const override;

    template <class T>
    static void describe(T& t) {
        Collider2D::describe(t);
        t.field("radius", &CircleCollider2D::radius);
    }
};

class BoxCollider2D : public Collider2D {
public:
    glm::vec2 size{1.0f};

    ShapeOutline outline() const override;

    template <class T>
    static void describe(T& t) {
        Collider2D::describe(t);
        t.field("size", &BoxCollider2D::size);
    }
};

// A convex outline. Up to 8 points make one polygon; more are split into a
// fan of triangles around the first point.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<glm::vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

    ShapeOutline outline() const override;

    template <class T>
    static void describe(T& t) {
        Collider2D::describe(t);
        t.field("points", &PolygonCollider2D::points);
    }
};

}  // namespace gs
