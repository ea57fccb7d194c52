#pragma once
#include <glm/vec3.hpp>

#include "platform/core/routine.h"
#include "platform/core/transform.h"

// Glides a puck back toward `to` on the table plane (depth 0): every 0.1 s of
// game time it moves the covered fraction of the way from where it is, the
// fraction growing by 1 / time each step, until it reaches 1. With time 10 it
// takes about a second and stops a hair short. The fields are the owner's,
// so the routine must end with it (routines do).
gs::Routine glideBack(gs::Transform& puck, glm::vec3 to, float time, float& distanceCoverd, float& speed);
