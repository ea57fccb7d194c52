// A page turned from portrait to landscape keeps every scene whole: the
// canvas follows the page at its pixel ratio, no button or text leaves it, and
// the table's bands and pucks stay in the camera's view; on a phone with a
// notch the buttons and texts keep clear of it.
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

// In the page: the buttons and texts that reach into the part of the canvas a notch or a bar covers.
function underInsets(insets) {
  const canvas = Module.canvas;
  const r = devicePixelRatio;
  const safe = { left: insets.left * r, top: insets.top * r, right: canvas.width - insets.right * r, bottom: canvas.height - insets.bottom * r };
  const found = [];
  for (const o of window.gapshot.inspect().objects) {
    if (!o.activeInHierarchy || !o.screenRect || !(o.components.Button || o.components.Text)) continue;
    const [x, y, w, h] = o.screenRect;
    const parked = x + w <= 0 || y + h <= 0 || x >= canvas.width || y >= canvas.height;
    if (w > 0 && h > 0 && !parked && (x < safe.left - 1 || y < safe.top - 1 || x + w > safe.right + 1 || y + h > safe.bottom + 1))
      found.push(o.path + " at " + o.screenRect.map(Math.round).join(","));
  }
  return found;
}

// A phone with a notch, upright and turned: the insets CSS reports there (safe-area-inset-*).
const NOTCHED = [
  { name: "upright", viewport: { width: 390, height: 844 }, insets: { top: 47, right: 0, bottom: 34, left: 0 } },
  { name: "turned", viewport: { width: 844, height: 390 }, insets: { top: 0, right: 47, bottom: 21, left: 47 } },
];

test("on a phone with a notch the menu's buttons and texts keep clear of it, upright and turned", async () => {
  // The page starts upright, the insets known from the start, then turns.
  let devtools;
  const game = await session.open("?scene=menu&store=notch&fresh=1&ads=none", {
    viewport: NOTCHED[0].viewport,
    deviceScaleFactor: 3,
    beforeLoad: async (page) => {
      devtools = await page.context().newCDPSession(page);
      await devtools.send("Emulation.setSafeAreaInsetsOverride", { insets: NOTCHED[0].insets });
    },
  });
  for (const shape of NOTCHED) {
    await devtools.send("Emulation.setSafeAreaInsetsOverride", { insets: shape.insets });
    await game.page.setViewportSize(shape.viewport);
    await game.page.waitForTimeout(800);
    assert.deepEqual(await game.page.evaluate(underInsets, shape.insets), [], shape.name);
  }
  await game.context.close();
});
