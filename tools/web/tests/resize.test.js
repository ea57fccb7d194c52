// A page turned from portrait to landscape keeps every scene whole: the
// canvas follows the page at its pixel ratio, no button or text leaves it, and
// the table's bands and pucks stay in the camera's view.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert/strict");
const h = require("./harness");

const session = h.sharedSession();

// In the page: what of the scene is not whole on the canvas.
function faults() {
  const doc = window.gapshot.inspect();
  const canvas = Module.canvas;
  const found = [];
  if (canvas.width !== Math.round(canvas.clientWidth * devicePixelRatio) || canvas.height !== Math.round(canvas.clientHeight * devicePixelRatio))
    found.push("canvas " + canvas.width + "x" + canvas.height + " for a page of " + canvas.clientWidth + "x" + canvas.clientHeight);
  for (const o of doc.objects) {
    if (!o.activeInHierarchy) continue;
    const c = o.components;
    if (o.screenRect && (c.Button || c.Text)) {
      const [x, y, w, h] = o.screenRect;
      // Wholly beyond the canvas is parked there (the side menu before it slides in).
      const parked = x + w <= 0 || y + h <= 0 || x >= canvas.width || y >= canvas.height;
      if (w > 0 && h > 0 && !parked && (x < -1 || y < -1 || x + w > canvas.width + 1 || y + h > canvas.height + 1))
        found.push(o.path + " at " + o.screenRect.map(Math.round).join(","));
    }
    if (["token", "shot", "enemyShot"].includes(o.tag)) {
      const [vx, vy, vw, vh] = doc.camera.visibleRect;
      const [px, py] = o.position;
      if (px < vx || px > vx + vw || py < vy || py > vy + vh) found.push(o.path + " outside the camera's view");
    }
  }
  return found;
}

const SCENES = [
  { name: "consent", query: "?scene=start&store=shape-consent&fresh=1&ads=none" },
  { name: "menu", query: "?scene=menu&store=shape-menu&fresh=1&ads=none" },
  { name: "arcade", query: "?scene=arcade&store=shape-arcade&fresh=1&ads=none" },
  { name: "two-player", query: "?scene=3&store=shape-two&fresh=1&ads=none" },
];

for (const scene of SCENES) {
  test("the " + scene.name + " scene stays whole from portrait to landscape", async () => {
    const game = await session.open(scene.query, { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 });
    await game.page.waitForTimeout(500);
    assert.deepEqual(await game.page.evaluate(faults), [], "portrait");
    await game.page.setViewportSize({ width: 1280, height: 720 });
    await game.page.waitForTimeout(800);
    assert.deepEqual(await game.page.evaluate(faults), [], "landscape");
    await game.page.screenshot({ path: require("node:path").join(require("node:os").tmpdir(), "gapshot-" + scene.name + "-landscape.png") });
    await game.context.close();
  });
}
