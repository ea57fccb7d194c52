#pragma once

// Angle helpers of the two-sided puck controllers, in degrees.
// NormalizeAngle: into [0, 360] (360 itself stays).
float NormalizeAngle(float angle);
// ClampAngle: the three values normalised, those above 180 taken as negative
// (value - 360), then the angle clamped between min and max.
float ClampAngle(float angle, float min, float max);
