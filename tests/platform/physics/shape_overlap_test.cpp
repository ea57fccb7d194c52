#include <random>

#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include "platform/physics/shape_overlap.h"

namespace {

// One fixture on a body of its own, placed and turned at will.
struct Part {
    b2Body* body;
    b2Fixture* fixture;
};

Part circle(b2World& world, b2Vec2 center, float radius) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    b2Body* body = world.CreateBody(&def);
    b2CircleShape shape;
    shape.m_p = center;
    shape.m_radius = radius;
    return {body, body->CreateFixture(&shape, 1.0f)};
}

Part box(b2World& world, float halfWidth, float halfHeight, b2Vec2 center) {
    b2BodyDef def;
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape shape;
    shape.SetAsBox(halfWidth, halfHeight, center, 0.3f);
    return {body, body->CreateFixture(&shape, 1.0f)};
}

Part triangle(b2World& world) {
    b2BodyDef def;
    b2Body* body = world.CreateBody(&def);
    const b2Vec2 points[3] = {{-1.0f, -0.5f}, {2.0f, 0.0f}, {0.0f, 1.5f}};
    b2PolygonShape shape;
    shape.Set(points, 3);
    return {body, body->CreateFixture(&shape, 1.0f)};
}

// The quick answers must be Box2D's own wherever the shapes stand, most of
// all where they just touch: the second part circles the first at distances
// around its edge, at every turn of both.
TEST(ShapeOverlap, AgreesWithBox2DAroundTheEdgeOfEveryPairOfShapes) {
    struct Case {
        const char* name;
        Part (*first)(b2World&);
        Part (*second)(b2World&);
        float reach;  // about where the second touches the first
    };
    const Case cases[] = {
        {"circle, circle", [](b2World& w) { return circle(w, {0, 0}, 0.42f); },
         [](b2World& w) { return circle(w, {0.3f, -0.2f}, 0.3f); }, 0.72f},
        {"circle, box", [](b2World& w) { return circle(w, {0.1f, 0}, 0.42f); },
         [](b2World& w) { return box(w, 4.05f, 3.375f, {0, 0}); }, 4.5f},
        {"box, circle", [](b2World& w) { return box(w, 5.0f, 0.9f, {0.5f, 0}); },
         [](b2World& w) { return circle(w, {0, 0}, 0.42f); }, 3.0f},
        {"triangle, circle", [](b2World& w) { return triangle(w); },
         [](b2World& w) { return circle(w, {0, 0.1f}, 0.25f); }, 1.5f},
        {"box, box", [](b2World& w) { return box(w, 1.0f, 0.5f, {0, 0}); },
         [](b2World& w) { return box(w, 0.5f, 0.25f, {0.2f, 0}); }, 1.4f},
    };
    std::mt19937 random(7);
    std::uniform_real_distribution<float> turn(-b2_pi, b2_pi), spread(-1.0f, 1.0f);
    for (const Case& c : cases) {
        b2World world({0, 0});
        const Part a = c.first(world);
        const Part b = c.second(world);
        int overlapping = 0, apart = 0;
        for (int i = 0; i < 4000; ++i) {
            // Mostly within a hair of touching, some well inside and well outside.
            const float scale = i % 4 == 0 ? 1.0f : (i % 4 == 1 ? 1e-2f : 1e-5f);
            const float direction = turn(random);
            const float distance = c.reach * (1.0f + scale * spread(random)) + scale * spread(random);
            a.body->SetTransform({spread(random), spread(random)}, turn(random));
            b.body->SetTransform(a.body->GetPosition() + distance * b2Vec2(std::cos(direction), std::sin(direction)),
                                 turn(random));
            const bool expected = b2TestOverlap(a.fixture->GetShape(), 0, b.fixture->GetShape(), 0,
                                                a.body->GetTransform(), b.body->GetTransform());
            ASSERT_EQ(gs::fixturesOverlap(*a.fixture, *b.fixture), expected) << c.name << ", placement " << i;
            (expected ? overlapping : apart)++;
        }
        // Both answers came up often, so the edge was really crossed.
        EXPECT_GT(overlapping, 400) << c.name;
        EXPECT_GT(apart, 400) << c.name;
    }
}

}  // namespace
