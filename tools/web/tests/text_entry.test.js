// The name screen by a phone's keyboard: a tapped name field focuses the
// page's text box (a phone shows its keyboard for nothing else), what the
// keyboard writes or deletes there reaches the field once, and Return ends
// the edit and stores the name.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert/strict");
const h = require("./harness");

const session = h.sharedSession();
const FIELD1 = "Canvas/NamePanel/Player1Field";
const FIELD2 = "Canvas/NamePanel/Player2Field";

// The menu's two-player button, the same puck for both players, then the name screen.
async function nameScreen(store) {
  const game = await session.open(`?scene=menu&store=${store}&fresh=1&ads=none`, { deviceScaleFactor: 3 });
  const touch = new h.Touch(game.page);
  await game.page.waitForTimeout(500);
  await touch.tap(await h.centreOf(game.page, "Canvas/MainScreen/TwoPlayers"));
  const puck = "Canvas/CharacterPanel/PuckPanel/Scroller/Pages/Page0/Puck0";
  await h.waitForGame(game.page, (p) => window.gapshot.inspect().objects.some((o) => o.path === p && o.activeInHierarchy), puck);
  await touch.tap(await h.centreOf(game.page, puck));
  await game.page.waitForTimeout(300);
  await touch.tap(await h.centreOf(game.page, puck));
  await h.waitForGame(game.page, (p) => window.gapshot.inspect().objects.some((o) => o.path === p && o.activeInHierarchy), FIELD1);
  return { ...game, touch };
}

// A tap on a name field, then a wait until it and the page's box have the focus.
async function tapField(game, path) {
  await game.touch.tap(await h.centreOf(game.page, path));
  await h.waitForGame(game.page, (p) => document.activeElement && document.activeElement.id === "text-entry" &&
    window.gapshot.inspect().objects.find((o) => o.path === p).components.InputField.focused, path, 5000);
}

// What the field holds and whether it and the page's box have the focus.
const state = (page, path) => page.evaluate((p) => {
  const field = window.gapshot.inspect().objects.find((o) => o.path === p).components.InputField;
  const box = document.getElementById("text-entry");
  return { text: field.text, focused: field.focused, box: box !== null && document.activeElement === box, boxText: box && box.value };
}, path);

test("a phone's keyboard types a name into the field once, deletes, stops at the limit and ends with Return", async () => {
  const game = await nameScreen("names-type");
  const page = game.page;
  await tapField(game, FIELD1);
  // A phone keyboard's word arrives as text without keys; a key pressed in the box must not reach the game as well.
  await page.keyboard.insertText("Zoë");
  await page.keyboard.press("Backspace");
  await page.keyboard.type("e");
  await page.waitForTimeout(200);
  assert.deepEqual(await state(page, FIELD1), { text: "Zoe", focused: true, box: true, boxText: "Zoe" });
  // Past the field's 16 characters the box is cut back with it, so the next deletion shows at once.
  await page.keyboard.insertText(" the Magnificent");
  await page.keyboard.press("Backspace");
  await page.waitForTimeout(200);
  assert.deepEqual(await state(page, FIELD1), { text: "Zoe the Magnifi", focused: true, box: true, boxText: "Zoe the Magnifi" });
  await page.keyboard.press("Enter");
  await page.waitForTimeout(200);
  assert.deepEqual(await state(page, FIELD1), { text: "Zoe the Magnifi", focused: false, box: false, boxText: "Zoe the Magnifi" });
  assert.equal((await page.evaluate(() => window.gapshot.inspect())).prefs.P1name, "Zoe the Magnifi");
  await game.context.close();
});

test("Tab on a keyboard moves on to the other name field, as in the game", async () => {
  const game = await nameScreen("names-tab");
  const page = game.page;
  await tapField(game, FIELD1);
  await page.keyboard.insertText("Ann");
  await page.keyboard.press("Tab");
  await h.waitForGame(page, (p) => window.gapshot.inspect().objects.find((o) => o.path === p).components.InputField.focused, FIELD2, 5000);
  await page.keyboard.type("Bo");
  await page.waitForTimeout(200);
  assert.deepEqual(await state(page, FIELD2), { text: "Bo", focused: true, box: true, boxText: "Bo" });
  assert.equal((await state(page, FIELD1)).text, "Ann");
  await game.context.close();
});

test("a tap on the other name field moves the keyboard there, and back again", async () => {
  const game = await nameScreen("names-move");
  const page = game.page;
  await tapField(game, FIELD1);
  await page.keyboard.insertText("Ann");
  await tapField(game, FIELD2);
  assert.deepEqual(await state(page, FIELD2), { text: "", focused: true, box: true, boxText: "" });
  assert.equal((await state(page, FIELD1)).focused, false);
  await page.keyboard.insertText("Bo");
  await tapField(game, FIELD1);
  assert.deepEqual(await state(page, FIELD1), { text: "Ann", focused: true, box: true, boxText: "Ann" });
  assert.deepEqual((({ P1name, P2name }) => ({ P1name, P2name }))((await page.evaluate(() => window.gapshot.inspect())).prefs),
    { P1name: "Ann", P2name: "Bo" });
  await game.context.close();
});
