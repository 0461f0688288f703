// Shared by the browser checks: Debian's Chromium through playwright-core, and the site served
// by scripts/serve-web on a free port of 127.0.0.1.
import {spawn} from "node:child_process";
import {chromium} from "playwright-core";

export const phone = {
  viewport: {width: 390, height: 844},
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
};

// Chromium draws a page's canvases with a GPU where it has one, as phones do. With
// TRIGON_CHROMIUM_GPU=swiftshader it gets one emulated on the CPU (the emulation's own CPU then
// counts among Chromium's processes); else it composites in software, and copies the page's
// canvas at each frame that changes it.
export const chromiumGpu = process.env.TRIGON_CHROMIUM_GPU === "swiftshader";

// The system's Chromium; no browser is downloaded. Playwright itself decides on Chromium's
// sandbox (it turns it off for the headless runs of tests).
export function launchChromium() {
  const gpu = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--enable-gpu-rasterization"];
  return chromium.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: ["--autoplay-policy=user-gesture-required", ...(chromiumGpu ? gpu : [])],
  });
}

// Starts the static server on the built site; resolves with its address and a stop function.
export function serve(site) {
  return new Promise((resolve, reject) => {
    const server = spawn("scripts/serve-web", [site, "0"], {stdio: ["ignore", "pipe", "inherit"]});
    let text = "";
    server.stdout.on("data", (chunk) => {
      text += chunk;
      const m = text.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (m) resolve({url: m[0], stop: () => server.kill()});
    });
    server.on("exit", (code) => reject(new Error(`serve-web ended (${code})`)));
  });
}

// A tab of the game in `context` with a player on it. Uncaught page errors go into `problems`,
// and console errors too unless `consoleErrors` is false; the game's own log lines (its stderr,
// which the page shows as warnings) into `logged`. Each list may be left out.
export async function openPhoneTab(context, {problems, consoleErrors = true, logged} = {}) {
  const page = await context.newPage();
  page.on("console", (m) => {
    if (consoleErrors && m.type() === "error") problems?.push(m.text());
    if (m.text().startsWith("trigon ")) logged?.push(m.text());
  });
  page.on("pageerror", (e) => problems?.push(e.message));
  const player = new PhonePlayer(page, await context.newCDPSession(page));
  return {page, player};
}

// A first visit on the phone (nothing stored) in a browser context of its own, turned by
// `viewport` ({width: 844, height: 390} for landscape); other options are the context's.
export async function openPhonePage(browser, {viewport = phone.viewport, problems, logged, ...options} = {}) {
  const context = await browser.newContext({...phone, viewport, ...options});
  return {context, ...(await openPhoneTab(context, {problems, logged}))};
}

// Resolves once the game drew its first frame and its test probe is there.
export function gameStarted(page) {
  return page.waitForFunction(() => window.Module && Module.firstFrameMs && window.trigonTest);
}

// The game page as a phone's finger meets it: the page's read-only probe, and touches made
// through the DevTools protocol. Points are in CSS pixels (`css` turns the probe's device pixels
// into them).
export const css = ([x, y]) => [x / phone.deviceScaleFactor, y / phone.deviceScaleFactor];

export class PhonePlayer {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
  }

  query(q) {
    return this.page.evaluate((text) => window.trigonTest.query(text), q);
  }
  state() {
    return this.query("state");
  }

  // Waits until the game's state passes `condition`; fails naming `what` and what it shows.
  async until(what, condition, seconds = 10) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      const s = await this.state();
      if (condition(s)) return s;
      if (Date.now() > end) throw new Error(`${what} did not happen; the game shows ${JSON.stringify(s)}`);
      await this.page.waitForTimeout(50);
    }
  }

  async touch(type, points) {
    await this.cdp.send("Input.dispatchTouchEvent",
                        {type, touchPoints: points.map(([x, y]) => ({x, y, id: 1}))});
  }
  async tap(at) {
    await this.touch("touchStart", [at]);
    await this.page.waitForTimeout(60);
    await this.touch("touchEnd", []);
    await this.page.waitForTimeout(60);
  }
  async drag(from, to, steps = 10) {
    await this.touch("touchStart", [from]);
    await this.page.waitForTimeout(50);
    for (let i = 1; i <= steps; i++) {
      const t = i / steps;
      await this.touch("touchMove", [[from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t]]);
      await this.page.waitForTimeout(20);
    }
    await this.page.waitForTimeout(120);  // hold still: the tile's contacts settle
    await this.touch("touchEnd", []);
  }
  async tapControl(name) {
    const at = await this.query(`control ${name}`);
    if (!at) throw new Error(`the control ${name} is not on screen`);
    await this.tap(css(at));
  }

  // Every tray tile dragged onto the place the solver gives it; resolves with the state once the
  // level-complete panel is up. `afterFirstDrop` runs once the first tile is let go.
  async playToTheEnd(what, afterFirstDrop = async () => {}) {
    await this.page.waitForTimeout(700);  // the board's cells are counted half a second after it is built
    for (let moves = 0; ; moves++) {
      const plan = await this.query("plan");
      if (!plan) throw new Error(`${what} has no solution plan`);
      if (plan.length === 0) break;
      if (moves >= 12) throw new Error(`${what}: tiles keep coming back to the tray`);
      await this.drag(css(plan[0].from), css(plan[0].fingerTo));
      if (moves === 0) await afterFirstDrop();
      await this.page.waitForTimeout(1050);  // the board's fill tests of this drop have their turn
    }
    return this.until(`the level-complete panel of ${what}`, (s) => s.levelComplete, 12);
  }
}
