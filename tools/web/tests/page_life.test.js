// What the browser does around the game: its back button is the game's back
// key, a hidden page pauses the match, a link opens a tab of its own, a
// scripted input comes by address, and quitting leaves the page.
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

// The menu's back key opens the exit popup; its Quit ends the game.
async function quitFromMenu(game) {
  await game.page.waitForTimeout(500);
  await game.page.keyboard.press("Escape");
  const quit = "Canvas/ExitPopup/Dialog/Card/Yes";
  await h.waitForGame(game.page, (p) => window.gapshot.inspect().objects.some((o) => o.path === p && o.activeInHierarchy), quit);
  await new h.Touch(game.page).tap(await h.centreOf(game.page, quit));
}

test("Quit goes back to the page the player came from, past the page's own entries of a reload too", async () => {
  const context = await session.browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true });
  await context.route("**/before.html", (route) => route.fulfill({ body: "<title>before</title>", contentType: "text/html" }));
  const query = "?scene=menu&store=quit&fresh=1&ads=none";
  const game = await session.open(query, { context, beforeLoad: (page) => page.goto(session.server.url + "before.html") });
  await game.page.reload();
  await game.page.waitForFunction(() => window.gapshot !== undefined);
  await game.page.evaluate(() => window.gapshot.ready);
  // A change just before quitting is kept: the page leaves once the store's copy is done.
  await new h.Touch(game.page).tap(await h.centreOf(game.page, "Canvas/MainScreen/TopBar/Music"));
  await quitFromMenu(game);
  await game.page.waitForURL(/before\.html$/, { timeout: 5000 });
  await game.page.goto(session.server.url + "?scene=menu&store=quit&ads=none");
  await game.page.waitForFunction(() => window.gapshot !== undefined);
  await game.page.evaluate(() => window.gapshot.ready);
  assert.equal((await game.page.evaluate(() => window.gapshot.inspect())).prefs.music, 1);
  await context.close();
});

// The loudest sample the page's audio writes from now on, read with loudest.since().
function listen() {
  const node = Module.SDL2.audio.scriptProcessorNode;
  const mix = node.onaudioprocess;
  let loudest = 0;
  node.onaudioprocess = (event) => {
    mix(event);
    for (const sample of event.outputBuffer.getChannelData(0)) loudest = Math.max(loudest, Math.abs(sample));
  };
  window.loudest = { since: () => { const l = loudest; loudest = 0; return l; } };
}

test("Quit with no page before it silences the game, says it stopped, and Play again starts it anew", async () => {
  // A tab that holds nothing before the page: going back does nothing.
  const game = await session.open("?scene=menu&store=quit-alone&fresh=1&ads=none", {
    beforeLoad: (page) => page.addInitScript(() => { History.prototype.go = () => {}; }),
  });
  // The first touch lets the page sound; the menu's music plays.
  await new h.Touch(game.page).tap(await h.centreOf(game.page, "Canvas/MainScreen/Logo"));
  await game.page.waitForTimeout(500);
  await game.page.evaluate(listen);
  await game.page.waitForTimeout(500);
  assert.ok(await game.page.evaluate(() => window.loudest.since()) > 0.05, "the menu's music plays");
  await quitFromMenu(game);
  await game.page.locator("#stopped button").waitFor({ timeout: 5000 });
  assert.equal(await game.page.evaluate(() => getComputedStyle(Module.canvas).visibility), "hidden");
  await game.page.evaluate(() => window.loudest.since());
  await game.page.waitForTimeout(500);
  assert.equal(await game.page.evaluate(() => window.loudest.since()), 0, "the stopped page is silent");
  await game.page.locator("#stopped button").tap();
  await game.page.waitForFunction(() => window.gapshot !== undefined && document.getElementById("stopped") === null);
  await game.page.evaluate(() => window.gapshot.ready);
  await game.context.close();
});
