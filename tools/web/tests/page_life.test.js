// What the browser does around the game: its back button is the game's back
// key, a hidden page pauses the match, a link opens a tab of its own, and a
// scripted input comes by address.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert/strict");
const h = require("./harness");

const session = h.sharedSession();

const shown = (page, path) =>
  page.evaluate((p) => window.gapshot.inspect().objects.some((o) => o.path === p && o.activeInHierarchy), path);

test("the browser's back button closes the shop as the game's back key", async () => {
  const game = await session.open("?scene=menu&store=back&fresh=1&ads=none");
  await game.page.waitForTimeout(500);
  await new h.Touch(game.page).tap(await h.centreOf(game.page, "Canvas/MainScreen/Shop"));
  await h.waitForGame(game.page, () => window.gapshot.inspect().objects.some((o) => o.path === "Canvas/CharacterPanel" && o.activeInHierarchy));
  await game.page.goBack();
  await h.waitForGame(game.page, () => !window.gapshot.inspect().objects.some((o) => o.path === "Canvas/CharacterPanel" && o.activeInHierarchy));
  assert.equal(new URL(game.page.url()).search, "?scene=menu&store=back&fresh=1&ads=none", "the page stays");
  await game.context.close();
});

test("a hidden page pauses the match", async () => {
  const game = await session.open("?scene=3&store=hidden&fresh=1&ads=none");
  await game.page.waitForTimeout(500);
  assert.equal((await game.page.evaluate(() => window.gapshot.inspect())).paused, false);
  await game.page.evaluate(() => {
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => "hidden" });
    Object.defineProperty(document, "hidden", { configurable: true, get: () => true });
    document.dispatchEvent(new Event("visibilitychange"));
  });
  await h.waitForGame(game.page, () => window.gapshot.inspect().paused === true, null, 5000);
  await game.context.close();
});

test("a link the game opens goes to a new tab that cannot reach back into the page", async () => {
  // window.open is only recorded: the machine has no network for the tab to go to.
  // From the start scene: the menu's links come from the advertising set-up made there.
  const game = await session.open("?store=link&fresh=1&ads=none", {
    beforeLoad: (page) => page.addInitScript(() => {
      window.opened = [];
      window.open = (...call) => { window.opened.push(call); return null; };
    }),
  });
  const touch = new h.Touch(game.page);
  await touch.tap(await h.centreOf(game.page, "Canvas/ConsentPopup/Card/Yes"));
  await h.waitForGame(game.page, h.sceneIs("menu"), "menu");
  await game.page.waitForTimeout(500);
  await touch.tap(await h.centreOf(game.page, "Canvas/MainScreen/TopBar/MenuToggle"));
  await game.page.waitForTimeout(500);
  await touch.tap(await h.centreOf(game.page, "Canvas/SideMenu/MoreGames"));
  await h.waitForGame(game.page, () => window.gapshot.inspect().objects.some((o) => o.path.endsWith("MoreGamesPopup/Dialog/Card/Yes") && o.activeInHierarchy));
  await touch.tap(await h.centreOf(game.page, "Canvas/MoreGamesPopup/Dialog/Card/Yes"));
  await h.waitForGame(game.page, () => window.opened.length > 0, null, 5000);
  const [url, target, features] = (await game.page.evaluate(() => window.opened))[0];
  assert.match(url, /^https:\/\//);
  assert.equal(target, "_blank");
  assert.match(features, /noopener/);
  await game.context.close();
});

test("input=ADDRESS plays a scripted input file", async () => {
  const script = '{"t":0.5,"click":"Canvas/ConsentPopup/Card/Yes"}\n';
  const context = await session.browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true });
  await context.route("**/scripts/consent.jsonl", (route) => route.fulfill({ body: script, contentType: "text/plain" }));
  const game = await session.open("?store=script&fresh=1&input=scripts/consent.jsonl", { context });
  await h.waitForGame(game.page, h.sceneIs("menu"), "menu");
  await context.close();
});
