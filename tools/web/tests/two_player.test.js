// Two people on one screen: two fingers in the same touch events pull and
// launch a near and a far puck in the same frame.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert/strict");
const h = require("./harness");

const session = h.sharedSession();

const NEAR = "Pucks/NearPuck3";
const FAR = "Pucks/FarPuck3";

test("two fingers at once launch a near and a far puck in the same frame", async () => {
  const game = await session.open("?scene=3&store=two&fresh=1&ads=none");
  await game.page.waitForTimeout(500);
  const near = await h.centreOf(game.page, NEAR);
  const far = await h.centreOf(game.page, FAR);
  // Watch, frame by frame, when each puck is launched.
  await game.page.evaluate(([a, b]) => {
    window.launchedAt = {};
    const watch = () => {
      const doc = window.gapshot.inspect();
      for (const path of [a, b]) {
        const o = doc.objects.find((x) => x.path === path);
        if (o.components.oneOnOneDrag.hittedForce > 0 && !(path in window.launchedAt)) window.launchedAt[path] = doc.frame;
      }
      requestAnimationFrame(watch);
    };
    watch();
  }, [NEAR, FAR]);
  const touch = new h.Touch(game.page);
  const pull = 150;  // CSS pixels past each puck, beyond its own band
  const points = [{ ...near, id: 1 }, { ...far, id: 2 }];
  await touch.send("touchStart", points);
  for (let s = 1; s <= 15; ++s) {
    await touch.send("touchMove", [{ x: near.x, y: near.y + (pull * s) / 15, id: 1 }, { x: far.x, y: far.y - (pull * s) / 15, id: 2 }]);
    await game.page.waitForTimeout(30);
  }
  const held = await game.page.evaluate(([a, b]) => {
    const doc = window.gapshot.inspect();
    return [a, b].map((p) => doc.objects.find((x) => x.path === p).components.oneOnOneDrag.slingBound);
  }, [NEAR, FAR]);
  assert.deepEqual(held, [true, true], "both pucks are on their bands");
  await touch.send("touchEnd", []);
  await h.waitForGame(game.page, ([a, b]) => a in window.launchedAt && b in window.launchedAt, [NEAR, FAR], 5000);
  const launchedAt = await game.page.evaluate(() => window.launchedAt);
  assert.equal(launchedAt[NEAR], launchedAt[FAR], "launched in frames " + JSON.stringify(launchedAt));
  await game.context.close();
});
