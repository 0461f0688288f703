// The browser build played on a phone turned on its side (844 x 390 CSS pixels, touch): the
// board fills the height with the tray and the controls beside it, and touch drags play levels
// 1 to 3; turned upright in the middle of a level, the game re-frames and the level plays on.
// Needs the site built by `scripts/web --build` (or the folder in TRIGON_WEB_SITE).
import assert from "node:assert/strict";
import fs from "node:fs";
import {after, before, test} from "node:test";
import {css, gameStarted, launchChromium, openPhonePage, serve} from "./browser_support.mjs";

const site = process.env.TRIGON_WEB_SITE || "build-web/site";
const shots = process.env.TRIGON_WEB_SHOTS || "build-web/shots";

let server, browser, context, page, player;
const problems = [];

before(async () => {
  assert.ok(fs.existsSync(`${site}/trigon.wasm`), `no browser build in ${site}: run scripts/web --build`);
  fs.mkdirSync(shots, {recursive: true});
  server = await serve(site);
  browser = await launchChromium();
  ({context, page, player} = await openPhonePage(browser, {viewport: {width: 844, height: 390}, problems}));
  await page.goto(server.url);
  await gameStarted(page);
  await player.until("the menu", (s) => s.screen === "Menu");
});

after(async () => {
  await browser?.close();
  server?.stop();
});

async function playLevel(level, shot) {
  const before = await player.state();
  const done = await player.playToTheEnd(`level ${level}`, async () => {
    if (shot) await page.screenshot({path: `${shots}/${shot}`});
  });
  assert.ok(done.completed >= level, `"Completed" is ${done.completed} after level ${level}`);
  assert.equal(done.diamonds - before.diamonds, before.completed < level ? 4 : 0);
}

test("on its side: touches play levels 1 to 3 with the tray beside the board", async () => {
  await player.tapControl("StartButton");
  await player.until("the stage", (s) => s.screen === "Stage");
  const button = await player.query("level-button 1");
  await player.tap(css(button.at));
  await player.until("level 1", (s) => s.screen === "Game" && s.level === 1);
  for (let level = 1; level <= 3; level++) {
    if (level > 1) {
      await player.tapControl("NextButton");
      await player.until(`level ${level}`, (s) => s.screen === "Game" && s.level === level);
    }
    // The tray stands to the right of the board: every tile's reference cell lies right of
    // every board place it is dragged to.
    const plan = await player.query("plan");
    assert.ok(plan && plan.length > 0);
    for (const m of plan) assert.ok(m.from[0] > m.to[0], `a tray tile at ${m.from} is not beside the board`);
    await playLevel(level, level === 1 ? "landscape-level-1.png" : null);
  }
  assert.deepEqual(problems, []);
});

test("turned upright in the middle of a level, it re-frames and plays on", async () => {
  await player.tapControl("NextButton");
  await player.until("level 4", (s) => s.screen === "Game" && s.level === 4);
  const sidewaysPlan = await player.query("plan");
  await page.setViewportSize({width: 390, height: 844});
  await page.waitForTimeout(300);
  const uprightPlan = await player.query("plan");
  // Upright, the tray stands below the board.
  for (const m of uprightPlan) assert.ok(m.from[1] > m.to[1], `a tray tile at ${m.from} is not below the board`);
  assert.notDeepEqual(uprightPlan[0].to, sidewaysPlan[0].to);
  await playLevel(4, "rotated-level-4.png");
  assert.deepEqual(problems, []);
});
