// The store lasts in the browser: a purchase is still there after a reload.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert/strict");
const h = require("./harness");

const session = h.sharedSession();

const prefs = (page) => page.evaluate(() => window.gapshot.inspect().prefs);
const unlockedPucks = (p) => Object.keys(p).filter((k) => /^\d+puckUnlocked$/.test(k) && p[k] === 1).sort();

test("a purchase survives a reload of the page", async () => {
  const game = await session.open("?store=purchase&fresh=1&ads=none");
  const touch = new h.Touch(game.page);
  const tapOn = async (path) => {
    await h.waitForGame(game.page, (p) => { const o = window.gapshot.where(p); return o && o.width > 0; }, path);
    await game.page.waitForTimeout(400);  // panels slide in
    await touch.tap(await h.centreOf(game.page, path));
  };
  await tapOn("Canvas/ConsentPopup/Card/Yes");
  await h.waitForGame(game.page, h.sceneIs("menu"), "menu");
  await h.waitForGame(game.page, () => window.gapshot.inspect().prefs.totalCoins === 200);
  await tapOn("Canvas/MainScreen/Shop");
  await tapOn("Canvas/CharacterPanel/PuckPanel/RandomUnlock");
  await tapOn("Canvas/PuckRandom/Dialog/Card/No");
  const before = unlockedPucks(await prefs(game.page));
  await tapOn("Canvas/CharacterPanel/PuckPanel/RandomUnlock");
  await tapOn("Canvas/PuckRandom/Dialog/Card/Yes");
  await h.waitForGame(game.page, () => window.gapshot.inspect().prefs.totalCoins === 50);
  const bought = unlockedPucks(await prefs(game.page));
  assert.equal(bought.length, before.length + 1);

  await game.page.evaluate(() => window.gapshot.idle());
  await game.page.goto(session.server.url + "?store=purchase&ads=none");
  await game.page.waitForFunction(() => window.gapshot !== undefined);
  await game.page.evaluate(() => window.gapshot.ready);
  const kept = await prefs(game.page);
  assert.equal(kept.totalCoins, 50);
  assert.deepEqual(unlockedPucks(kept), bought);
  await game.context.close();
});

const noticeShown = (page) =>
  page.evaluate(() => window.gapshot.inspect().objects.some((o) => o.path === "Canvas/MainScreen/StoreNotice" && o.activeInHierarchy));

test("a store the browser refuses plays on in memory, says so in the console and in the menu", async () => {
  const game = await session.open("?scene=menu&store=refused", {
    beforeLoad: (page) => page.addInitScript(() => {
      indexedDB.open = () => { throw new DOMException("refused for the test", "SecurityError"); };
    }),
  });
  assert.equal(game.console.filter((l) => l.includes("refused to keep the store")).length, 1);
  assert.equal((await game.page.evaluate(() => window.gapshot.inspect())).scene.name, "menu");
  assert.ok(await noticeShown(game.page));
  await game.context.close();

  const kept = await session.open("?scene=menu&store=kept&fresh=1");
  assert.ok(!(await noticeShown(kept.page)), "a lasting store needs no notice");
  await kept.context.close();
});
