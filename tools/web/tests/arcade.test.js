// The arcade by touch: one drag onto the band, a pull and a release win Tutorial 1.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const h = require("./harness");

let server, browser;
before(async () => {
  server = await h.startServer();
  browser = await h.launchBrowser();
});
after(async () => {
  await browser.close();
  server.stop();
});

test("a touch drag wins Tutorial 1", async () => {
  const game = await h.openGame(browser, server, "?scene=arcade&store=tutorial&fresh=1&ads=none");
  const page = game.page;
  await h.waitForGame(page, () => window.gapshot.inspect().objects.some((o) => o.components.Manager && o.components.Manager.runTime));
  const puck = await h.centreOf(page, "Tutorial1/PlayerPuck1");
  const band = await h.centreOf(page, "NearBand/Parts/Shape");
  const touch = new h.Touch(page);
  const slide = async (from, to, steps) => {
    for (let s = 1; s <= steps; ++s) {
      await touch.send("touchMove", [{ x: from.x + ((to.x - from.x) * s) / steps, y: from.y + ((to.y - from.y) * s) / steps }]);
      await page.waitForTimeout(20);
    }
  };
  // Across to the band's middle, below the gap, then down onto the band and past it.
  const lane = { x: band.x, y: puck.y };
  const pulled = { x: band.x, y: band.y + 60 };
  await touch.send("touchStart", [puck]);
  await slide(puck, lane, 10);
  await slide(lane, pulled, 15);
  await touch.send("touchEnd", []);
  // A won tutorial stores the next level and plays it.
  await h.waitForGame(page, () => window.gapshot.inspect().objects.some((o) => o.path.startsWith("Tutorial2/")), null, 15000);
  assert.equal((await page.evaluate(() => window.gapshot.inspect())).prefs.levelNum, 1);
  await game.context.close();
});
