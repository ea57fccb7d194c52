// The page around the game (emscripten's --pre-js): reads the page's query,
// mounts the lasting store, fetches a scripted input, starts the program with
// the arguments that follow from them, and offers window.gapshot to tests:
//   ready      a Promise, resolved at the first presented frame
//   inspect()  the --inspect document of the game, as an object
//   frames     frames drawn so far
//   idle()     a Promise, resolved once the store's copy in IndexedDB is up to date
// Query parameters: seed, scene (number or name), ads (ready|none|flaky),
// store (a store's name; fresh=1 empties it first) and input (the address of
// a scripted input file). A bad one is reported here and left out.
"use strict";

var Module = typeof Module !== "undefined" ? Module : {};

(function () {
  const STORE_FOLDER = "/data";   // IndexedDB-backed; the program keeps its stores here
  const INPUT_FILE = "/tmp/input.jsonl";
  const PARAMETERS = ["seed", "scene", "ads", "store", "fresh", "input"];

  let resolveReady;
  const ready = new Promise((resolve) => { resolveReady = resolve; });

  // One line in the console and one on the page for each problem.
  function report(text) {
    console.error("gapshot: " + text);
    const list = document.getElementById("problems");
    if (!list) return;
    const line = document.createElement("li");
    line.textContent = text;
    list.appendChild(line);
  }

  // The page's query as the program's arguments, pair by pair; the program checks the values.
  const query = new URLSearchParams(window.location.search);
  const args = [];
  let inputAddress = null;
  // (forEach: emscripten's minifier mangles destructuring in for-of.)
  query.forEach((value, name) => {
    if (!PARAMETERS.includes(name)) {
      console.warn("gapshot: the page parameter '" + name + "' is not one of " + PARAMETERS.join(", ") + "; left alone");
    } else if (name === "input") {
      inputAddress = value;
    } else {
      args.push("--page-" + name, value);
    }
  });

  // The store's copy in IndexedDB: one copy at a time, a request during it starts one more after it.
  let storeLasts = false;
  let copying = false;
  let copyAgain = false;
  let idleWaiters = [];
  function settle() {
    if (copying || copyAgain) return;
    const waiters = idleWaiters;
    idleWaiters = [];
    waiters.forEach((w) => w());
  }
  function afterCopies(then) {
    idleWaiters.push(then);
    settle();
  }
  function persist() {
    if (!storeLasts) return;
    if (copying) {
      copyAgain = true;
      return;
    }
    copying = true;
    FS.syncfs(false, (error) => {
      copying = false;
      if (copyAgain) {
        // The next copy takes the store as it is now, over this one's failure too (a file
        // the copy had listed may be gone: the store closing at quit removes its journal).
        copyAgain = false;
        persist();
      } else if (error) {
        console.error("gapshot: the store could not be copied to IndexedDB: " + error);
      }
      settle();
    });
  }

  // The packs come from the page's own origin, beside the page.
  args.push("--pack-server", new URL("packs/", window.location.href).href);
  Module.arguments = args;
  Module.canvas = document.getElementById("canvas");
  Module.gapshotPersist = persist;
  Module.gapshotProblem = report;
  Module.postRun = (Module.postRun || []).concat([tellSafeArea]);
  Module.gapshotPresented = () => {
    if (Module.gapshotStarted) Module.gapshotStarted();
    resolveReady();
  };
  Module.print = (text) => console.log(text);
  Module.printErr = (text) => console.warn(text);

  Module.preRun = (Module.preRun || []).concat([
    () => {
      FS.mkdir(STORE_FOLDER);
      addRunDependency("gapshot-store");
      let mounted = false;
      try {
        FS.mount(IDBFS, {}, STORE_FOLDER);
        mounted = true;
      } catch (error) {
        refused(error);
      }
      if (!mounted) return;
      FS.syncfs(true, (error) => {
        if (error) refused(error);
        else storeLasts = true;
        removeRunDependency("gapshot-store");
      });
      function refused(error) {
        // The program keeps its store in memory (and says so in the menu).
        Module.arguments.push("--page-store-refused", String(error && error.message ? error.message : error));
        if (!mounted) removeRunDependency("gapshot-store");
      }
    },
    () => {
      if (inputAddress === null) return;
      addRunDependency("gapshot-input");
      fetch(inputAddress)
        .then((answer) => {
          if (!answer.ok) throw new Error("HTTP " + answer.status);
          return answer.text();
        })
        .then((text) => {
          FS.writeFile(INPUT_FILE, text);
          Module.arguments.push("--input", INPUT_FILE);
        })
        .catch((error) => report("input: cannot load '" + inputAddress + "' (" + error.message + "); playing without it"))
        .finally(() => removeRunDependency("gapshot-input"));
    },
  ]);

  // The parts of the page that a notch, rounded corners or a system bar cover
  // (the page reaches under them: viewport-fit=cover) go to the game, which
  // keeps its buttons and texts clear of them; they change as the phone turns.
  function tellSafeArea() {
    let probe = document.getElementById("safe-area");
    if (!probe) {
      probe = document.createElement("div");
      probe.id = "safe-area";
      document.body.appendChild(probe);
    }
    if (!Module._gapshot_safe_area) return;
    const style = getComputedStyle(probe);
    // The canvas has devicePixelRatio pixels to a CSS pixel.
    const inset = (side) => Math.round((parseFloat(style["padding" + side]) || 0) * window.devicePixelRatio);
    Module._gapshot_safe_area(inset("Top"), inset("Right"), inset("Bottom"), inset("Left"));
  }
  window.addEventListener("resize", tellSafeArea);

  // The game's text fields type into a text box of the page's own while one
  // has the focus: a phone shows its keyboard for a focused text box, never
  // for a canvas. The box sits unseen at the page's top; all it holds goes to
  // the field at every change, so a phone keyboard's words, corrections and
  // deletions arrive as they are. Its keys stay out of the game, which would
  // type them a second time, all but the keys the game acts on itself: Escape
  // (its back key) and Tab (on to the next field). Return, or the box losing
  // the focus, ends the edit.
  let entry = null;
  let entryOn = false;
  function textEntry() {
    if (entry) return entry;
    entry = document.createElement("input");
    entry.id = "text-entry";
    entry.type = "text";
    entry.autocomplete = "off";
    entry.spellcheck = false;
    entry.setAttribute("autocapitalize", "words");
    entry.setAttribute("aria-label", "Name");
    document.body.appendChild(entry);
    const hand = (done) => {
      const held = ccall("gapshot_text_entry", "string", ["string", "number"], [entry.value, done ? 1 : 0]);
      if (!done && held !== entry.value) entry.value = held;  // cut to the field's limit
    };
    const finish = () => {
      if (!entryOn) return;
      entryOn = false;
      hand(true);
    };
    entry.addEventListener("input", () => {
      if (entryOn) hand(false);
    });
    const gameKey = (event) => event.key === "Escape" || event.key === "Tab";
    entry.addEventListener("keydown", (event) => {
      if (gameKey(event)) {
        event.preventDefault();  // Tab would take the focus out of the box
        return;
      }
      event.stopPropagation();
      if (event.key === "Enter" && !event.isComposing) {
        event.preventDefault();
        finish();
      }
    });
    ["keyup", "keypress"].forEach((type) => entry.addEventListener(type, (event) => {
      if (!gameKey(event)) event.stopPropagation();
    }));
    entry.addEventListener("blur", finish);
    return entry;
  }
  Module.gapshotTextEntry = (on, text) => {
    const box = textEntry();
    entryOn = on;
    if (on) {
      box.value = text;
      box.focus({ preventScroll: true });
    } else if (document.activeElement === box) {
      box.blur();
    }
  };

  // The browser's back button and Escape reach the game as its back key; the
  // page keeps one entry of history of its own to catch the button with. A
  // reload starts on the entry the last load made and adds one more: `depth`
  // counts the page's entries below the one it catches with.
  const depth = ((history.state && history.state.gapshotDepth) || 0) + 1;
  const back = () => {
    if (Module._gapshot_back) Module._gapshot_back();
    history.pushState({ gapshot: true, gapshotDepth: depth }, "");
  };
  history.pushState({ gapshot: true, gapshotDepth: depth }, "");
  window.addEventListener("popstate", back);

  // The game quit (its exit popup): the page goes back to the one before it,
  // as a phone's app closes to where the player came from. With none before
  // it, the page says so and offers to play again.
  Module.gapshotStopped = () => {
    window.removeEventListener("popstate", back);
    Module.canvas.style.visibility = "hidden";
    const stopped = document.createElement("div");
    stopped.id = "stopped";
    stopped.textContent = "Gapshot has stopped.";
    const again = document.createElement("button");
    again.textContent = "Play again";
    again.addEventListener("click", () => window.location.reload());
    stopped.appendChild(again);
    document.body.appendChild(stopped);
    // The store's last copy to IndexedDB is finished first: leaving the page would cut it off.
    persist();
    afterCopies(() => history.go(-(depth + 1)));
  };

  // Hidden or closing: the store's last changes go to IndexedDB now.
  window.addEventListener("pagehide", persist);
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden") persist();
  });

  window.gapshot = {
    ready,
    inspect() {
      return JSON.parse(UTF8ToString(Module._gapshot_inspect()));
    },
    // Where an object is on the page, in CSS pixels: {x, y, width, height} of a
    // UI element, or the point {x, y} of a world object (a puck); null when absent.
    where(path) {
      const text = ccall("gapshot_where", "string", ["string"], [path]);
      if (!text) return null;
      const box = text.split(" ").map(Number);
      const scale = Module.canvas.clientWidth / Module.canvas.width;
      return { x: box[0] * scale, y: box[1] * scale, width: box[2] * scale, height: box[3] * scale };
    },
    get frames() {
      return Module._gapshot_frames ? Module._gapshot_frames() : 0;
    },
    // Measurements (tools/web/bench).
    bench: {
      arcadeFrame: (levelNum, autoplay, seed, frames) => Module._gapshot_bench_arcade_frame(levelNum, autoplay ? 1 : 0, seed, frames),
      autoplay: (matches) => Module._gapshot_bench_autoplay(matches),
    },
    idle() {
      return new Promise(afterCopies);
    },
  };
})();
