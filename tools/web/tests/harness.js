// What the page tests share: the page's server, Debian's chromium through
// playwright-core, touches sent through DevTools, and a look at the pixels.
"use strict";
const { spawn, execFileSync } = require("node:child_process");
const path = require("node:path");
const zlib = require("node:zlib");
const { before, after } = require("node:test");
const { chromium } = require("playwright-core");

const TOP = path.resolve(__dirname, "..", "..", "..");

// The browser: GAPSHOT_CHROMIUM, else chromium on PATH.
function chromiumPath() {
  if (process.env.GAPSHOT_CHROMIUM) return process.env.GAPSHOT_CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("which", [name], { encoding: "utf8" }).trim();
    } catch (e) {
      // not this one
    }
  }
  throw new Error("no chromium on PATH: install Debian's chromium or set GAPSHOT_CHROMIUM");
}

// tools/web/serve on a free port, serving build-web/dist or GAPSHOT_WEB_ROOT; resolves to { url, stop() }.
function startServer() {
  const root = process.env.GAPSHOT_WEB_ROOT ? ["--root", process.env.GAPSHOT_WEB_ROOT] : [];
  return new Promise((resolve, reject) => {
    const server = spawn(path.join(TOP, "tools", "web", "serve"), ["--port", "0", ...root], { stdio: ["ignore", "pipe", "inherit"] });
    server.on("error", reject);
    server.on("exit", (code) => reject(new Error("tools/web/serve stopped (" + code + ")")));
    server.stdout.once("data", (line) => resolve({ url: String(line).trim(), stop: () => server.kill() }));
  });
}

// Chromium as this machine runs it: no network of its own, no GPU, a new profile each time.
// The sandbox is turned off only for root, which it cannot run as otherwise.
async function launchBrowser() {
  const root = typeof process.getuid === "function" && process.getuid() === 0;
  return chromium.launch({
    executablePath: chromiumPath(),
    chromiumSandbox: !root,
    args: ["--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
      "--disable-gpu", "--disable-quic"],
  });
}

// A page of the game at `query` ("?seed=1&store=t"), loaded up to its first
// presented frame, with what it printed to the console.
async function openGame(browser, server, query, options = {}) {
  const context = options.context || (await browser.newContext({
    viewport: options.viewport || { width: 390, height: 844 },
    deviceScaleFactor: options.deviceScaleFactor || 1,
    hasTouch: true,
  }));
  const page = await context.newPage();
  const console = [];
  page.on("console", (message) => console.push(message.text()));
  page.on("pageerror", (error) => console.push("page error: " + error.message));
  if (options.beforeLoad) await options.beforeLoad(page);
  const started = Date.now();
  await page.goto(server.url + (query || ""));
  await page.waitForFunction(() => window.gapshot !== undefined);
  await page.evaluate(() => window.gapshot.ready);
  return { page, context, console, loadMilliseconds: Date.now() - started };
}

// Waits until the game's inspect() document satisfies `test` (polled in the page).
async function waitForGame(page, test, argument, timeout = 20000) {
  await page.waitForFunction(test, argument, { timeout, polling: 100 });
}
const sceneIs = (name) => (wanted) => window.gapshot.inspect().scene.name === wanted;

function objectOf(doc, objectPath) {
  return doc.objects.find((o) => o.path === objectPath);
}

// DevTools touches: each event carries every finger that is down.
class Touch {
  constructor(page) {
    this.page = page;
  }
  async session() {
    if (!this.client) this.client = await this.page.context().newCDPSession(this.page);
    return this.client;
  }
  async send(type, points) {
    const client = await this.session();
    await client.send("Input.dispatchTouchEvent", {
      type,
      touchPoints: points.map((p, i) => ({ x: p.x, y: p.y, id: p.id === undefined ? i : p.id })),
    });
  }
  // Fingers from `from[i]` to `to[i]` together, in `steps` moves, then lifted.
  async drag(from, to, steps = 12, pauseMs = 16) {
    await this.send("touchStart", from);
    for (let s = 1; s <= steps; ++s) {
      const at = from.map((f, i) => ({ x: f.x + ((to[i].x - f.x) * s) / steps, y: f.y + ((to[i].y - f.y) * s) / steps }));
      await this.send("touchMove", at);
      await this.page.waitForTimeout(pauseMs);
    }
    await this.send("touchEnd", []);
  }
  async tap(point) {
    await this.send("touchStart", [point]);
    await this.page.waitForTimeout(50);
    await this.send("touchEnd", []);
  }
}

// The centre of a UI element, in CSS pixels.
async function centreOf(page, objectPath) {
  const box = await page.evaluate((p) => window.gapshot.where(p), objectPath);
  if (!box) throw new Error("no object " + objectPath);
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

// How many distinct colours a PNG screenshot holds (8-bit RGB or RGBA, as chromium writes them).
function distinctColours(png) {
  const width = png.readUInt32BE(16);
  const height = png.readUInt32BE(20);
  const channels = png[25] === 6 ? 4 : 3;
  const chunks = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    if (png.toString("latin1", at + 4, at + 8) === "IDAT") chunks.push(png.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(chunks));
  const stride = width * channels;
  const previous = Buffer.alloc(stride);
  const line = Buffer.alloc(stride);
  const colours = new Set();
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? line[x - channels] : 0;
      const b = previous[x];
      const c = x >= channels ? previous[x - channels] : 0;
      const value = raw[y * (stride + 1) + 1 + x];
      const p = a + b - c;
      const paeth = Math.abs(p - a) <= Math.abs(p - b) && Math.abs(p - a) <= Math.abs(p - c) ? a : Math.abs(p - b) <= Math.abs(p - c) ? b : c;
      line[x] = (value + [0, a, b, (a + b) >> 1, paeth][filter]) & 255;
    }
    for (let x = 0; x < width; x += 4) colours.add(line.readUIntBE(x * channels, 3));
    line.copy(previous);
  }
  return colours.size;
}

// A test file's page server and browser, started before its first test and
// stopped after its last; open(query, options) opens a game page with them.
function sharedSession() {
  const session = {
    open: (query, options) => openGame(session.browser, session.server, query, options),
  };
  before(async () => {
    session.server = await startServer();
    session.browser = await launchBrowser();
  });
  after(async () => {
    await session.browser.close();
    session.server.stop();
  });
  return session;
}

module.exports = { startServer, launchBrowser, openGame, sharedSession, waitForGame, sceneIs, objectOf, Touch, centreOf, distinctColours };
