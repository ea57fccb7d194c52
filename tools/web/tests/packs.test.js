// Content packs come from the page's own origin; with the address unreachable
// the error panel shows, and Retry finishes the downloads once it is back.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert/strict");
const h = require("./harness");

const session = h.sharedSession();

// In the page: the game's log has at least `count` lines matching `pattern`.
const logHas = ([pattern, count]) => window.gapshot.inspect().log.filter((l) => new RegExp(pattern).test(l.text)).length >= count;

test("both packs download from the page's origin, after an error and a Retry", async () => {
  const unreachable = (route) => route.abort("connectionrefused");
  const game = await session.open("?scene=downloads&store=packs&fresh=1&ads=none", {
    beforeLoad: (page) => page.route("**/packs/**", unreachable),
  });
  await h.waitForGame(game.page, () => {
    const panel = window.gapshot.inspect().objects.find((o) => o.path === "ErrorCanvas/ErrorPanel");
    return panel && panel.activeInHierarchy;
  });
  assert.ok(await game.page.evaluate(logHas, ["BUNDLES: .* failed", 1]));

  await game.page.unroute("**/packs/**", unreachable);
  await new h.Touch(game.page).tap(await h.centreOf(game.page, "ErrorCanvas/ErrorPanel/Card/Retry"));
  await h.waitForGame(game.page, logHas, ["BUNDLES: .* downloaded and stored", 2]);
  const asked = (await game.page.evaluate(() => window.gapshot.inspect().log))
    .map((l) => l.text).filter((t) => t.startsWith("BUNDLES: downloading"));
  for (const pack of ["showcase.zip", "arena.zip"])
    assert.ok(asked.some((t) => t.includes(session.server.url + "packs/" + pack)), pack + " from " + session.server.url + ": " + asked.join("; "));
  await game.context.close();
});
