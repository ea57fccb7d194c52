// The arcade by touch on a phone and by mouse on a desktop: one drag onto the
// band, a pull and a release win Tutorial 1.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert/strict");
const h = require("./harness");

const session = h.sharedSession();

// A pointer that is pressed, moved and released: a finger or the mouse's left button.
const POINTERS = {
  touch: (page) => {
    const touch = new h.Touch(page);
    return { down: (p) => touch.send("touchStart", [p]), move: (p) => touch.send("touchMove", [p]), up: () => touch.send("touchEnd", []) };
  },
  mouse: (page) => ({
    down: async (p) => { await page.mouse.move(p.x, p.y); await page.mouse.down(); },
    move: (p) => page.mouse.move(p.x, p.y),
    up: () => page.mouse.up(),
  }),
};

const CASES = [
  { name: "a touch drag on a phone", pointer: "touch", viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 },
  { name: "a mouse drag on a desktop", pointer: "mouse", viewport: { width: 1280, height: 720 }, deviceScaleFactor: 2 },
];

for (const c of CASES) {
  test(c.name + " wins Tutorial 1", async () => {
    const game = await session.open(`?scene=arcade&store=tutorial-${c.pointer}&fresh=1&ads=none`, c);
    const page = game.page;
    await h.waitForGame(page, () => window.gapshot.inspect().objects.some((o) => o.components.Manager && o.components.Manager.runTime));
    const puck = await h.centreOf(page, "Tutorial1/PlayerPuck1");
    const band = await h.centreOf(page, "NearBand/Parts/Shape");
    const pointer = POINTERS[c.pointer](page);
    const slide = async (from, to, steps) => {
      for (let s = 1; s <= steps; ++s) {
        await pointer.move({ x: from.x + ((to.x - from.x) * s) / steps, y: from.y + ((to.y - from.y) * s) / steps });
        await page.waitForTimeout(20);
      }
    };
    // Across to the band's middle, below the gap, then down onto the band and past it.
    const lane = { x: band.x, y: puck.y };
    const pulled = { x: band.x, y: band.y + 60 };
    await pointer.down(puck);
    await slide(puck, lane, 10);
    await slide(lane, pulled, 15);
    await pointer.up();
    // A won tutorial stores the next level and plays it.
    await h.waitForGame(page, () => window.gapshot.inspect().objects.some((o) => o.path.startsWith("Tutorial2/")), null, 15000);
    assert.equal((await page.evaluate(() => window.gapshot.inspect())).prefs.levelNum, 1);
    await game.context.close();
  });
}
