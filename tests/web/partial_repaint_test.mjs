// The page repaints only the part of its canvas that changed, over a backdrop it drew once and
// keeps, and what it shows is the picture a whole repaint of the same frame would leave: on the
// menu, where the start control pulses on a small canvas laid over the page's, and on a level
// while a tile is carried over the board (the overlay gone). Chromium's rasteriser walks a
// path's edges from the top of the clip, so a soft edge cut by a repainted area may come out a
// few levels of 255 apart (more where translucent cells stack), along the edges below the cut.
// A command left out or drawn twice, or a stale part of the picture, differs by far more, over
// whole bands of pixels.
// Needs the site built by `scripts/web --build` (or the folder in TRIGON_WEB_SITE).
import assert from "node:assert/strict";
import fs from "node:fs";
import {after, before, test} from "node:test";
import {css, gameStarted, launchChromium, openPhonePage, serve} from "./browser_support.mjs";

const site = process.env.TRIGON_WEB_SITE || "build-web/site";

let server, browser, context, page, player;

before(async () => {
  assert.ok(fs.existsSync(`${site}/trigon.wasm`), `no browser build in ${site}: run scripts/web --build`);
  server = await serve(site);
  browser = await launchChromium();
  ({context, page, player} = await openPhonePage(browser));
  await page.goto(server.url);
  await gameStarted(page);
});

after(async () => {
  await browser?.close();
  server?.stop();
});

// A byte further from the whole repaint than this is wrong, not rounded.
const kWrong = 32;
// Bytes a few levels apart: at most this share of the picture's.
const kRoundedShare = 1e-3;

// In one task of the page, so that no frame comes between: the picture the page shows, then the
// same frame repainted whole. What it shows is `screenshot` (a PNG of the page, taken while no
// frame came) when given, else its canvas with any canvas laid over it, placed and scaled as the
// page lays it out. Counts the bytes of the two pictures that differ by a few levels (`rounded`)
// and by more (`wrong`).
function partialAgainstWhole(screenshot) {
  return page.evaluate(async ({wrongBeyond, png}) => {
    const canvas = Module.canvas;
    const {width, height} = canvas;
    const shown = new OffscreenCanvas(width, height).getContext("2d");
    let overlays = 0;
    if (png) {
      const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
      shown.drawImage(await createImageBitmap(new Blob([bytes], {type: "image/png"})), 0, 0);
    } else {
      shown.drawImage(canvas, 0, 0);
      const at = canvas.getBoundingClientRect(), k = width / at.width;
      for (const over of document.querySelectorAll("canvas")) {
        const r = over.getBoundingClientRect();
        if (over === canvas || r.width === 0 || getComputedStyle(over).display === "none") continue;
        shown.drawImage(over, (r.left - at.left) * k, (r.top - at.top) * k, r.width * k, r.height * k);
        overlays++;
      }
    }
    const kept = shown.getImageData(0, 0, width, height).data;
    window.trigonTest.repaintWhole();
    const whole = canvas.getContext("2d").getImageData(0, 0, width, height).data;
    let rounded = 0, wrong = 0, most = 0, box = null;
    for (let i = 0; i < kept.length; i++) {
      const d = Math.abs(kept[i] - whole[i]);
      if (d === 0) continue;
      if (d > wrongBeyond) wrong++;
      else rounded++;
      most = Math.max(most, d);
      const x = (i >> 2) % width, y = Math.floor((i >> 2) / width);
      box = box ? [Math.min(box[0], x), Math.min(box[1], y), Math.max(box[2], x), Math.max(box[3], y)] : [x, y, x, y];
    }
    return {rounded, wrong, most, box, width, height, overlays, repaints: window.trigonTest.repaints()};
  }, {wrongBeyond: kWrong, png: screenshot?.toString("base64")});
}

// The screen as the compositor shows it, the page's canvas and the pulse's overlay together. The
// pulse waits on the page's timers between its frames: they are held (the next touch wakes the
// game), so that the picture stays the frame last drawn.
async function heldScreenshot() {
  await page.evaluate(() => {
    window.heldTimeout = window.setTimeout;
    window.setTimeout = () => 0;
  });
  await page.waitForTimeout(300);
  const shot = await page.screenshot();
  await page.evaluate(() => { window.setTimeout = window.heldTimeout; });
  return shot;
}

function assertLikeWhole(r, what) {
  const detail = JSON.stringify(r);
  assert.equal(r.wrong, 0, `${what} differs from a whole repaint: ${detail}`);
  assert.ok(r.rounded <= kRoundedShare * r.width * r.height * 4,
            `${what} differs from a whole repaint in too many places: ${detail}`);
}

test("the menu's pulse repaints the start control alone, as a whole repaint would draw it", async () => {
  await player.until("the menu", (s) => s.screen === "Menu");
  const before = await page.evaluate(() => window.trigonTest.repaints());
  await page.waitForTimeout(1200);  // more than a whole pulse
  const r = await partialAgainstWhole(await heldScreenshot());
  assert.ok(r.repaints.partial >= before.partial + 5,
            `the pulse was not repainted in part: ${JSON.stringify(r.repaints)}`);
  // On a small canvas of its own over the control: the page's large canvas is left alone.
  assert.ok(r.repaints.onOverlay >= before.onOverlay + 5,
            `the pulse was not repainted on the overlay: ${JSON.stringify(r.repaints)}`);
  const [, , w, h] = r.repaints.last;
  assert.ok(w * h < 0.1 * r.width * r.height, `the pulse repaints ${w}x${h} of ${r.width}x${r.height}`);
  // The backdrop under the control is drawn once and copied from then on.
  assert.ok(r.repaints.keptCopies >= before.keptCopies + 5 && r.repaints.backdropsDrawn <= 2,
            `the menu's backdrop was not kept: ${JSON.stringify(r.repaints)}`);
  assertLikeWhole(r, "the partly repainted menu");
});

test("a tile carried over the board leaves the picture a whole repaint would", async () => {
  await player.tapControl("StartButton");
  await player.until("the stage", (s) => s.screen === "Stage");
  const button = await player.query("level-button 1");
  await player.tap(css(button.at));
  await player.until("level 1", (s) => s.screen === "Game" && s.level === 1 && s.trayTiles > 0);
  await page.waitForTimeout(700);
  const plan = await player.query("plan");
  const from = css(plan[0].from), to = css(plan[0].fingerTo);
  await player.touch("touchStart", [from]);
  for (let i = 1; i <= 8; i++) {
    const t = i / 8;
    await player.touch("touchMove", [[from[0] + (to[0] - from[0]) * t * 0.6, from[1] + (to[1] - from[1]) * t * 0.6]]);
    await page.waitForTimeout(30);
  }
  await page.waitForTimeout(200);
  const carried = await partialAgainstWhole();
  assert.ok(carried.repaints.partial > 0, `no frame was repainted in part: ${JSON.stringify(carried.repaints)}`);
  // All below the carried tile stayed the same: it is kept in a layer of its own.
  assert.ok(carried.repaints.stillsDrawn > 0, `nothing below the tile was kept: ${JSON.stringify(carried.repaints)}`);
  assertLikeWhole(carried, "the picture with a carried tile");
  await player.touch("touchEnd", []);
  await page.waitForTimeout(600);  // the tile goes back to the tray
  const settled = await partialAgainstWhole();
  assertLikeWhole(settled, "the picture after the tile went back");
});
