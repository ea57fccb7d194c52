#pragma once
// A bare Box2D copy of one of the engine's worlds: the same bodies, fixtures,
// masses and settings, without the engine around it.
#include <vector>

#include <box2d/box2d.h>

namespace bare_box2d {

// Copies every body of `source` into `target`; returns the dynamic ones, in the order `source` lists them.
inline std::vector<b2Body*> copyBodies(const b2World& source, b2World& target) {
    std::vector<b2Body*> dynamic;
    for (const b2Body* from = source.GetBodyList(); from; from = from->GetNext()) {
        b2BodyDef def;
        def.type = from->GetType();
        def.position = from->GetPosition();
        def.angle = from->GetAngle();
        def.linearVelocity = from->GetLinearVelocity();
        def.angularVelocity = from->GetAngularVelocity();
        def.linearDamping = from->GetLinearDamping();
        def.angularDamping = from->GetAngularDamping();
        def.fixedRotation = from->IsFixedRotation();
        def.gravityScale = from->GetGravityScale();
        def.bullet = from->IsBullet();
        def.allowSleep = from->IsSleepingAllowed();
        def.awake = from->IsAwake();
        def.enabled = from->IsEnabled();
        b2Body* body = target.CreateBody(&def);
        for (const b2Fixture* f = from->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fixture;
            fixture.shape = f->GetShape();
            fixture.density = f->GetDensity();
            fixture.friction = f->GetFriction();
            fixture.restitution = f->GetRestitution();
            fixture.isSensor = f->IsSensor();
            fixture.filter = f->GetFilterData();
            body->CreateFixture(&fixture);
        }
        // The game sets each body's mass itself (its fixtures have no density).
        b2MassData mass;
        from->GetMassData(&mass);
        body->SetMassData(&mass);
        if (def.type == b2_dynamicBody) dynamic.push_back(body);
    }
    return dynamic;
}

}  // namespace bare_box2d
