// Prints what a phone's player feels of the browser build, in headless Chromium on 127.0.0.1 at
// 390 x 844 CSS pixels and DPR 3: the total download of a first visit, then at 1x and at 4x CPU
// throttling (a phone-class CPU) the medians of several cold loads of
//   first frame          navigation to the first drawn frame
//   menu idle            CPU of every Chromium process while the menu shows (its start control
//                        pulses), read once it has rested a few seconds, and the page's main
//                        thread busy share
//   muted idle           the same on the stage after the first touch muted the sound
//   drag frame           the page's main-thread time per frame while a tile of level 96 is dragged
// The main thread's figures come from traces (see tracedMainThread).
//   touch to paint       the longest Event Timing duration of the tap that opens level 96's link
//                        screen from the stage (input to the next paint)
//   scripts/measure-web.mjs [SITE] [RUNS]      (needs build/trigon for the level's link)
// With TRIGON_CHROMIUM_GPU=swiftshader, Chromium has a GPU (emulated), as a phone does: the
// main thread's figures are then a phone's, the all-processes ones are not (the emulation burns
// CPU of its own).
import {execFileSync} from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import {chromiumGpu, css, launchChromium, phone, PhonePlayer, serve} from "../tests/web/browser_support.mjs";

const site = process.argv[2] || "build-web/site";
const runs = Number(process.argv[3] || process.env.RUNS || 5);
const trigon = process.env.TRIGON || "build/trigon";
const idleSeconds = 3;
// The menu is read once it has rested this long: in the seconds after a load, V8 still compiles
// the game's code in the background (a read 1 s after the menu shows is 2-3 points above one
// 6 s after), which is the load's cost, not the resting menu's.
const menuRestSeconds = 6;

function sentBytes(file, accept) {
  for (const ext of accept) {
    const f = path.join(site, file + ext);
    if (fs.existsSync(f)) return fs.statSync(f).size;
  }
  return fs.statSync(path.join(site, file)).size;
}

const game = ["index.html", "trigon.js", "trigon.wasm", "DejaVuSans.woff2", "DejaVuSans-Bold.woff2",
              "icon-32.png"];
const install = ["manifest.webmanifest", "sw.js", "icon-192.png", "icon-512.png",
                 "icon-maskable-192.png", "icon-maskable-512.png"];
for (const [name, accept] of [["gzip", [".gz"]], ["brotli", [".br", ".gz"]]]) {
  let total = 0;
  for (const f of game) total += sentBytes(f, accept);
  console.log(`first visit download (${name} where the browser accepts it): ${total} bytes = ` +
              `${(total / 1024).toFixed(1)} KiB`);
}
let extra = 0;
for (const f of install) extra += sentBytes(f, [".gz"]);
console.log(`  installable-app files besides (manifest, worker, four icons): ${extra} bytes`);

// CPU ticks of this process's descendants (Chromium and its helpers), from /proc.
function chromiumTicks() {
  const parent = new Map();
  const ticks = new Map();
  for (const pid of fs.readdirSync("/proc").filter((d) => /^\d+$/.test(d))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      parent.set(pid, fields[1]);
      ticks.set(pid, Number(fields[11]) + Number(fields[12]));
    } catch {}
  }
  const mine = String(process.pid);
  let sum = 0;
  for (const [pid, t] of ticks) {
    for (let p = parent.get(pid); p && p !== "0" && p !== "1"; p = parent.get(p))
      if (p === mine) {
        sum += t;
        break;
      }
  }
  return sum;
}
const hz = Number(execFileSync("getconf", ["CLK_TCK"], {encoding: "utf8"}));
// The page's main thread while `during` runs, from a trace of it: `busy`, the time of the
// outermost events on the renderer's main thread, in ms; `repaintMs`, the median of that time
// over the frames that handed a new picture of a canvas over (from one begin-frame to the next).
// TaskDuration counts only the scheduler's tasks; a desynchronized canvas rasters and hands over
// its frame on the same thread after the task that drew it, which TaskDuration leaves out.
async function tracedMainThread(browser, during) {
  await browser.startTracing(undefined, {categories: ["toplevel", "blink", "cc"]});
  await during();
  const {traceEvents} = JSON.parse(await browser.stopTracing());
  const mains = new Set(traceEvents.filter((e) => e.ph === "M" && e.name === "thread_name" &&
                                                  e.args.name === "CrRendererMain")
                                   .map((e) => `${e.pid}/${e.tid}`));
  const threads = new Map();
  for (const e of traceEvents) {
    const thread = `${e.pid}/${e.tid}`;
    if (e.ph !== "X" || !(e.dur > 0) || !mains.has(thread)) continue;
    if (!threads.has(thread)) threads.set(thread, []);
    threads.get(thread).push(e);
  }
  // The page's own main thread is the busiest one (a closed page's may linger in the trace).
  let best = {busy: 0, repaintMs: 0};
  for (const events of threads.values()) {
    events.sort((a, b) => a.ts - b.ts || b.dur - a.dur);
    // The outermost events, each marked when it holds a begin-frame or a canvas's hand-over.
    const outer = [];
    for (const e of events) {
      const last = outer[outer.length - 1];
      if (last && e.ts < last.end) {
        last.end = Math.max(last.end, e.ts + e.dur);
        last.begins ||= e.name === "ProxyMain::BeginMainFrame";
        last.draws ||= e.name === "Canvas2DResourceProvider::ProduceCanvasResource";
        continue;
      }
      outer.push({start: e.ts, end: e.ts + e.dur, begins: e.name === "ProxyMain::BeginMainFrame",
                  draws: e.name === "Canvas2DResourceProvider::ProduceCanvasResource"});
    }
    let busy = 0, frame = null;
    const repainted = [];
    for (const o of outer) {
      if (o.begins) {
        if (frame?.draws) repainted.push(frame.busy);
        frame = {busy: 0, draws: false};
      }
      busy += o.end - o.start;
      if (frame) {
        frame.busy += o.end - o.start;
        frame.draws ||= o.draws;
      }
    }
    if (busy / 1000 > best.busy)
      best = {busy: busy / 1000, repaintMs: repainted.length ? median(repainted) / 1000 : 0};
  }
  return best;
}

// Every Chromium process's CPU over `seconds`, then the page's main thread busy share over as
// long again, traced (the trace is kept out of the first figure; the throttler itself burns CPU
// at 4x, which only the first figure shows).
async function cpuShare(browser, page, seconds) {
  const a = chromiumTicks();
  await page.waitForTimeout(seconds * 1000);
  const all = (100 * (chromiumTicks() - a)) / hz / seconds;
  const {busy} = await tracedMainThread(browser, () => page.waitForTimeout(seconds * 1000));
  return [all, busy / (10 * seconds)];
}

const code96 = execFileSync(trigon, ["--level-code", "96"], {encoding: "utf8"}).trim();
const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

async function oneLoad(browser, url, rate) {
  const context = await browser.newContext({...phone, serviceWorkers: "block"});
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Emulation.setCPUThrottlingRate", {rate});
  const player = new PhonePlayer(page, cdp);
  const out = {};
  await page.goto(url);
  out.firstFrame = await (await page.waitForFunction(() => window.Module && Module.firstFrameMs,
                                                     null, {timeout: 60000})).jsonValue();
  await player.until("the menu", (s) => s.screen === "Menu", 30);
  await page.waitForTimeout(menuRestSeconds * 1000);
  [out.menuIdle, out.menuMainIdle] = await cpuShare(browser, page, idleSeconds);

  // The first touch mutes; the stage then rests.
  await player.tapControl("SoundButton");
  await player.tapControl("StartButton");
  await player.until("the stage", (s) => s.screen === "Stage", 30);
  await page.waitForTimeout(1500);
  [out.mutedIdle, out.mutedMainIdle] = await cpuShare(browser, page, idleSeconds);

  // Level 96 through its link, and one of its tiles dragged about.
  await page.evaluate(() => {
    window.trigonEvents = [];
    new PerformanceObserver((list) => window.trigonEvents.push(...list.getEntries().map((e) => e.duration)))
        .observe({type: "event", durationThreshold: 16, buffered: false});
  });
  await page.goto(`${url}#${code96}`);
  await page.waitForFunction(() => window.Module && Module.firstFrameMs && window.trigonTest, null,
                             {timeout: 60000});
  await player.until("level 96", (s) => s.screen === "Game" && s.trayTiles > 0, 30);
  await page.waitForTimeout(1000);
  const plan = await player.query("plan");
  const from = css(plan[0].from), to = css(plan[0].fingerTo);
  await player.touch("touchStart", [from]);
  await page.waitForTimeout(200);
  let frames0 = 0, frames1 = 0;
  const {busy, repaintMs} = await tracedMainThread(browser, async () => {
    frames0 = (await player.state()).frames;
    for (let i = 1; i <= 60; i++) {
      const t = (i % 20) / 20;
      await player.touch("touchMove", [[from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t]]);
      await page.waitForTimeout(16);
    }
    frames1 = (await player.state()).frames;
  });
  await player.touch("touchEnd", []);
  out.dragFrame = busy / Math.max(1, frames1 - frames0);
  // A finger at rest between two moves still gets frames, which draw nothing new; a phone's
  // touch screen sends a move every frame, so each of its frames costs what a repainted one does.
  out.dragRepaint = repaintMs;

  // A tap that opens a screen: Home to the menu, timed from the input to the next paint.
  await page.waitForTimeout(800);
  await page.evaluate(() => {
    window.trigonEvents = [];
    new PerformanceObserver((list) => window.trigonEvents.push(...list.getEntries().map((e) => e.duration)))
        .observe({type: "event", durationThreshold: 16});
  });
  await player.tapControl("HomeButton");
  await player.until("the menu", (s) => s.screen === "Menu", 30);
  await page.waitForTimeout(500);
  out.touchToPaint = Math.max(16, ...(await page.evaluate(() => window.trigonEvents)));
  await context.close();
  return out;
}

const {url, stop} = await serve(site);
const browser = await launchChromium();
const figures = [
  ["firstFrame", "first frame, cold", "ms"],
  ["menuIdle", `menu idle after ${menuRestSeconds} s, all Chromium processes`, "% of a core"],
  ["menuMainIdle", "menu idle, the page's main thread busy", "%"],
  ["mutedIdle", "stage idle after the first touch, muted", "% of a core"],
  ["mutedMainIdle", "  the same, the page's main thread busy", "%"],
  ["dragFrame", "drag on level 96, main thread per frame", "ms"],
  ["dragRepaint", "  a frame of it that repainted (median)", "ms"],
  ["touchToPaint", "touch to next paint (Home to the menu)", "ms"],
];
try {
  for (const rate of [1, 4]) {
    const loads = [];
    for (let i = 0; i < runs; i++) loads.push(await oneLoad(browser, url, rate));
    console.log(`at ${rate}x CPU throttling, medians of ${runs} cold loads` +
                `${chromiumGpu ? " (GPU emulated by SwiftShader)" : ""}:`);
    for (const [key, name, unit] of figures) {
      const values = loads.map((l) => l[key]);
      console.log(`  ${name.padEnd(44)} ${median(values).toFixed(key.endsWith("Idle") ? 2 : 0).padStart(8)} ${unit}` +
                  `   (${Math.min(...values).toFixed(1)} to ${Math.max(...values).toFixed(1)})`);
    }
  }
} finally {
  await browser.close();
  stop();
}
