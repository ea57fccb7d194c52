// The page starts like the program: the start scene drawn quickly, consent, then the menu.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert/strict");
const h = require("./harness");

const session = h.sharedSession();

test("the first frame is drawn within 5 s and shows the start scene", async () => {
  const game = await session.open("?store=start&fresh=1");
  assert.ok(game.loadMilliseconds < 5000, "first frame after " + game.loadMilliseconds + " ms");
  await game.page.waitForTimeout(300);
  assert.ok(h.distinctColours(await game.page.screenshot()) > 50, "the canvas is blank");
  const doc = await game.page.evaluate(() => window.gapshot.inspect());
  assert.equal(doc.scene.name, "start");
  assert.ok(await game.page.evaluate(() => window.gapshot.frames) > 0);
  await game.context.close();
});

test("a touch on consent leads to the menu", async () => {
  const game = await session.open("?store=consent&fresh=1");
  const touch = new h.Touch(game.page);
  await touch.tap(await h.centreOf(game.page, "Canvas/ConsentPopup/Card/Yes"));
  await h.waitForGame(game.page, h.sceneIs("menu"), "menu");
  await game.context.close();
});

test("a bad parameter is one line on the page and in the console, and the game starts", async () => {
  const game = await session.open("?seed=abc&store=bad&fresh=1");
  const lines = await game.page.locator("#problems li").allTextContents();
  assert.equal(lines.length, 1);
  assert.match(lines[0], /seed/);
  assert.equal(game.console.filter((l) => l.startsWith("gapshot: ") && l.includes("seed")).length, 1);
  assert.equal((await game.page.evaluate(() => window.gapshot.inspect())).scene.name, "start");
  await game.context.close();
});
