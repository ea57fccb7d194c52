#pragma once
#include <cmath>
#include <string>

#include <glm/vec2.hpp>

namespace gs {

class GameObject;

// What the physics hands to Box2D stays in ranges it can work with: a value
// that is not finite or lies beyond these (bad data, or code that divided by
// zero) would stop the program on one of its assertions. Nothing a table game
// does comes near them.
inline constexpr float kFarthestPosition = 1e6f;  // from the world's origin
inline constexpr float kLargestShape = 1e4f;      // a shape's points from its body
inline constexpr float kLargestAngle = 1e6f;      // radians
inline constexpr float kFastestSpeed = 1e5f;      // linear, and turning in radians a second
inline constexpr float kStrongestForce = 1e12f;
inline constexpr float kLightestMass = 1e-4f;
inline constexpr float kHeaviestMass = 1e9f;
inline constexpr int kMostContacts = 10000;  // pairs of shapes that may touch in one world

inline bool withinLimit(float v, float most) { return std::abs(v) <= most; }  // false for NaN
inline bool withinLimit(glm::vec2 v, float most) { return withinLimit(v.x, most) && withinLimit(v.y, most); }

// The value held within [-most, most] (NaN becomes 0); true when it had to change.
bool clampToLimit(float& v, float most);
bool clampToLimit(glm::vec2& v, float most);

// Logs that the physics clamped a value of the object ("velocity", "position").
void warnClamped(const GameObject& object, const std::string& what);

}  // namespace gs
