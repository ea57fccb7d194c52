/*
 * Feeds score pieces into zones by calling onTriggerEnter directly, without physics, and checks
 * both running scores on the manager after each step. A level is started first because the scores
 * live on the manager instance.
 */
#include "match/score_handler.h"
#include "match_fixture.h"

namespace {

using match_test::ArcadeMatch;

// Unlike the puck latch, a score piece counts on every entry into a half.
TEST_F(ArcadeMatch, ScorePiecesCountEveryEntryForTheirOwner) {
    startLevel(2);
    gs::World& world = game().world();
    gs::GameObject* far = world.createObject("Far");
    far->setTag("Player");
    gs::GameObject* near = world.createObject("Near");
    near->setTag("enemy");
    gs::GameObject* wall = world.createObject("Wall");
    ScoreHandler& own = *world.createObject("Own")->addComponent<ScoreHandler>();
    ScoreHandler& theirs = *world.createObject("Theirs")->addComponent<ScoreHandler>();
    theirs.enemy = true;

    // The expected scores are running totals, so the order of the steps matters. A piece adds a
    // point to its owner in the opposite half and takes one away in its own: own goes 1, 2 in far
    // and back to 1 in near. The untagged wall changes nothing.
    struct Step {
        ScoreHandler* piece;
        gs::GameObject* zone;
        int player, enemy;
    };
    const Step steps[] = {
        {&own, far, 1, 0},    {&own, far, 2, 0},    {&theirs, near, 2, 1}, {&theirs, near, 2, 2},
        {&own, near, 1, 2},   {&theirs, far, 1, 1}, {&own, wall, 1, 1},    {&theirs, wall, 1, 1},
    };
    for (const Step& step : steps) {
        step.piece->onTriggerEnter(*step.zone);
        EXPECT_EQ(manager().currentScorePlayer, step.player) << step.piece->gameObject().name() << " into " << step.zone->name();
        EXPECT_EQ(manager().currentEnemyScore, step.enemy) << step.piece->gameObject().name() << " into " << step.zone->name();
    }
    EXPECT_TRUE(logged(gs::Log::Level::Info, "scoreAddition"));
}

}  // namespace
