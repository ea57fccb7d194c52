#pragma once
// Features shared by the cartoon avatars: the badge disc, eyes, mouths and cheeks.
#include "core/canvas.h"

namespace assetgen {

inline constexpr Vec2 kAvatarCentre{64, 64};
inline constexpr float kAvatarInner = 55;  // radius of the coloured disc inside the white ring

void avatarBackdrop(Canvas& canvas, Color background);
// The white ring and its outline, drawn last so the character sits inside the badge.
void avatarRing(Canvas& canvas);
Shape avatarClip();
void eye(Canvas& canvas, Vec2 centre, Vec2 radii, float lookX = 0.3f);
void smile(Canvas& canvas, Vec2 centre, float width, Color color = hex(0x4a1c14));
void openSmile(Canvas& canvas, Vec2 centre, float width);
void cheeks(Canvas& canvas, Vec2 left, Vec2 right, float radius);
// Shoulders in a shirt of the given colour, rising from the bottom of the badge.
void shoulders(Canvas& canvas, Color shirt, float top = 92);

}  // namespace assetgen
