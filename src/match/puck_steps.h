#pragma once
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/camera/camera.h"
#include "platform/core/game_object.h"

class Manager;
class SlingShotBand;

// The steps every band-pulled puck controller shares with the arcade puck:
// the drag plane, the free drag within limits, the pull along y with its
// sideways aim, the band's aim dots and reset, and the score latch.
namespace puck_steps {

// A second-player (opponent) puck pulled against the near band stays this far above its lowest y.
inline constexpr float kOpponentPuckLift = 0.2f;

// lo below lo, otherwise hi above hi: well defined even when the limits are crossed.
inline float clampTo(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// A press notes where the puck was and the main camera's screen point of its
// start position, whose depth is the drag plane. False without a main camera.
bool notePress(const gs::Transform& puck, const glm::vec3& scanPos, glm::vec3& initialPosition, glm::vec3& screenPoint);
// The world point under a screen position on that drag plane; nothing without a main camera.
std::optional<glm::vec3> pointOnDragPlane(const gs::World& world, glm::vec2 screenPosition, const glm::vec3& screenPoint);

// A free drag: the puck goes to the pointer's point, x and y kept within the limits.
void dragWithin(gs::Transform& puck, const glm::vec3& pointer, float minX, float maxX, float minY, float maxY);

// The first pull frame of a press sets the aim straight (local rotation zero).
void straightenOnce(gs::Transform& puck, bool& rotationSet);
// While pulled the puck moves along y only, at depth 0.
void pullTo(gs::Transform& puck, float y);
// Where a puck of `radius` held at `held`, pulled into a band's box, is let
// go from: lifted along y out of the box to touch its face, so the band's
// shape does not push the shot sideways of its aim as it leaves.
glm::vec3 offTheBand(glm::vec3 held, float radius, const gs::GameObject* bandShape);
// Sideways pointer movement turns the puck by 5 degrees per unit of the
// "Mouse X" reading: pointer to the right turns its up direction right, or
// left for a puck aimed from the far side (`mirrored`).
void aim(gs::Transform& puck, float mouseX, bool mirrored = false);
// The "Mouse X" reading that turns a pulled puck by `degrees`.
float aimReadingFor(float degrees);

// The puck's first two children are its aim indicators 0 and 1.
void showIndicator(gs::GameObject& puck, int index, bool shown);
void hideIndicators(gs::GameObject& puck);

// A band's collision shape: the near band's is tagged "shot", the far band's "enemyShot".
inline bool isBand(const gs::GameObject& shape) { return shape.compareTag("shot") || shape.compareTag("enemyShot"); }

// The game clock stands still (a paused match): pointer drags move no puck.
bool clockStopped(const gs::Behaviour& puck);

// What a release reads and writes, the same in every band-pulled puck.
struct Pull {
    bool& slingBound;  // touching its band's shape
    bool& rotationSet;
    float& hittedForce;
    float applyingForce;
    const glm::vec3& initialPosition;
};
// The puck's ResetDirection, which resets its band, runs this long after a release.
inline constexpr float kBandResetDelay = 1.0f;
// Lets go of a pull. A puck touching its band is to be launched: true, with
// its strength noted; any other, and any let go while the clock stands
// still, goes back to where the press found it. The
// next press starts with a straight aim, and the band resets a second later.
bool release(gs::Behaviour& puck, const Pull& pull);

// A press shows the band's aim dots under a straight aimer.
void showAimDots(SlingShotBand& band);
// After a release: dots hidden, the band's middle and aimer back at rest.
void resetBand(SlingShotBand& band);

// The side-tracking flags of one puck.
struct HalfLatch {
    bool& inPlayer;          // inside the far half's volume ("Player")
    bool& inEnemy;           // inside the near half's volume ("enemy")
    bool& playerScoreAdded;  // last counted in the far half
    bool& enemyScoreAdded;   // last counted in the near half
};
// Every physics step inside a half's volume: the puck counts once per arrival
// in a half, and not while it touches both halves' volumes. A first-player
// (near) puck scores in the far half and takes its point back in the near
// half; a second-player puck the other way round. A bonus round counts no
// first-player arrivals. Leaving a volume must clear its in-flag.
void countWhileInside(const gs::GameObject& zone, bool enemyOwned, const HalfLatch& latch, Manager* manager);

}  // namespace puck_steps
