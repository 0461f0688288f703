// The browser build played on a phone (390 x 844 CSS pixels, 3 device pixels each, touch):
// the page loads with no console error; touches open the stage and level 1; touch drags put
// every tile in its solution place; the level-complete panel comes; a reload keeps the progress
// and the diamonds; Share offers the level's link; Back walks the screens and Undo takes a tile
// back; with the network off a reload still plays; levels 1 to 10 in a row.
// Needs the site built by `scripts/web --build` (or the folder in TRIGON_WEB_SITE).
import assert from "node:assert/strict";
import fs from "node:fs";
import {after, before, test} from "node:test";
import {css, gameStarted, launchChromium, openPhonePage, serve} from "./browser_support.mjs";

const site = process.env.TRIGON_WEB_SITE || "build-web/site";
const shots = process.env.TRIGON_WEB_SHOTS || "build-web/shots";

let server, browser, context, page, player;
const problems = [];  // console errors and uncaught page errors

before(async () => {
  assert.ok(fs.existsSync(`${site}/trigon.wasm`), `no browser build in ${site}: run scripts/web --build`);
  fs.mkdirSync(shots, {recursive: true});
  server = await serve(site);
  browser = await launchChromium();
  ({context, page, player} = await openPhonePage(browser, {problems}));
});

after(async () => {
  await browser?.close();
  server?.stop();
});

async function loadPage(how) {
  await how();
  await gameStarted(page);
  return player.until("the menu", (s) => s.screen === "Menu");
}

async function openLevelFromMenu(level) {
  await player.tapControl("StartButton");
  await player.until("the stage", (s) => s.screen === "Stage");
  const button = await player.query(`level-button ${level}`);
  assert.ok(button && !button.locked, `level ${level} is not open on the stage`);
  await player.tap(css(button.at));
  await player.until(`level ${level}`, (s) => s.screen === "Game" && s.level === level);
}

// Every tray tile dragged onto the place the solver gives it; then the level-complete panel.
async function playLevel(level, shot) {
  const before = await player.state();
  const done = await player.playToTheEnd(`level ${level}`, async () => {
    if (shot) await page.screenshot({path: `${shots}/${shot}`});
  });
  assert.ok(done.completed >= level, `"Completed" is ${done.completed} after level ${level}`);
  assert.equal(done.diamonds - before.diamonds, before.completed < level ? 4 : 0);
  return done;
}

test("a first visit shows the menu with no console error", async () => {
  await loadPage(() => page.goto(server.url));
  await page.screenshot({path: `${shots}/menu.png`});
  assert.deepEqual(problems, []);
  // Before the first touch the page cannot sound: no audio context, nothing made for it.
  assert.equal(await page.evaluate(() => Module.trigonAudio.ctx), null);
  // Muted by the first touch, nothing sounds once the switch's click is over: the audio
  // context rests. Sound on again, the tune streams.
  const audio = () => page.evaluate(() => {
    const a = Module.trigonAudio;
    return {state: a.ctx && a.ctx.state, streaming: !!a.stream};
  });
  await player.tapControl("SoundButton");
  await page.waitForTimeout(700);
  assert.equal((await audio()).state, "suspended", "a muted page keeps its audio running");
  await player.tapControl("SoundButton");
  await page.waitForTimeout(300);
  const unmuted = await audio();
  assert.ok(unmuted.state === "running" && unmuted.streaming, `sound on again: ${JSON.stringify(unmuted)}`);
});

test("touches open level 1, drags fill it and the level-complete panel comes", async () => {
  await openLevelFromMenu(1);
  // The first touch let the page make sound: the tune streams, a block at a time.
  const audio = () => page.evaluate(() => {
    const a = Module.trigonAudio;
    return {state: a.ctx && a.ctx.state, streaming: !!a.stream, pulls: a.pulls || 0};
  });
  const music = await audio();
  assert.equal(music.state, "running");
  assert.ok(music.streaming, `the music does not stream: ${JSON.stringify(music)}`);
  await page.waitForTimeout(600);
  assert.ok((await audio()).pulls > music.pulls, "the page pulls no blocks of the tune");
  // A game screen where nothing moves asks for no frames at all, until the first level's
  // ghost hand comes, about 3 s after the last touch, to show the first move.
  await page.waitForTimeout(500);
  const idle = (await player.state()).frames;
  await page.waitForTimeout(1000);
  assert.equal((await player.state()).frames, idle, "an idle game screen still runs frames");
  await page.waitForTimeout(1800);
  assert.ok((await player.state()).frames > idle, "the tutorial hand does not move on level 1");
  const done = await playLevel(1, "level-1.png");
  await page.waitForTimeout(800);
  await page.screenshot({path: `${shots}/level-1-complete.png`});
  assert.equal(done.diamonds, 4);
  // Share offers the page's own link with the level's code to the system's share sheet.
  await page.evaluate(() => {
    window.sharedLink = null;
    navigator.share = (d) => { window.sharedLink = d; return Promise.resolve(); };
  });
  await player.tapControl("ShareButton");
  const shared = await (await page.waitForFunction(() => window.sharedLink)).jsonValue();
  assert.ok(shared.url.startsWith(server.url + "#") && shared.url.length > server.url.length + 8,
            `the shared link is ${shared.url}`);
  assert.match(shared.title, /Level 1/);
  assert.deepEqual(problems, []);
});

test("a reload keeps the progress: level 2 is open and the diamonds are kept", async () => {
  await loadPage(() => page.reload());
  const s = await player.state();
  assert.equal(s.completed, 1);
  assert.equal(s.diamonds, 4);
  await player.tapControl("StartButton");
  await player.until("the stage", (x) => x.screen === "Stage");
  assert.equal((await player.query("level-button 2")).locked, false);
  assert.equal((await player.query("level-button 3")).locked, true);
  await page.screenshot({path: `${shots}/stage-after-reload.png`});
  assert.deepEqual(problems, []);
});

test("Back goes from a level to the stage and to the menu; Undo takes a tile back", async () => {
  // On from the stage the last check left open.
  const button = await player.query("level-button 2");
  await player.tap(css(button.at));
  await player.until("level 2", (s) => s.screen === "Game" && s.level === 2);
  await page.waitForTimeout(700);
  const [move] = await player.query("plan");
  await player.drag(css(move.from), css(move.fingerTo));
  await player.until("a tile on the board", (s) => s.trayTiles === 1);
  await player.tapControl("UndoButton");
  await player.until("the tile back in the tray", (s) => s.trayTiles === 2);
  await page.goBack();
  await player.until("the stage after Back", (s) => s.screen === "Stage");
  await page.goBack();
  await player.until("the menu after Back", (s) => s.screen === "Menu");
  assert.equal(await page.evaluate(() => history.state && history.state.trigonDepth), null,
               "the menu is the page's own first entry");
  assert.deepEqual(problems, []);
});

test("with the network off a reload still plays, levels 2 to 10 in a row", async () => {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  try {
    await loadPage(() => page.reload());
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null),
              "the page is not served by the offline cache");
    await openLevelFromMenu(2);
    for (let level = 2; level <= 10; level++) {
      if (level > 2) {
        await player.tapControl("NextButton");
        await player.until(`level ${level}`, (s) => s.screen === "Game" && s.level === level);
      }
      await playLevel(level, level === 10 ? "level-10.png" : null);
    }
  } finally {
    await context.setOffline(false);
  }
  const s = await player.state();
  assert.equal(s.completed, 10);
  assert.equal(s.diamonds, 40);
  assert.deepEqual(problems, []);
});

test("progress another tab saved meanwhile is never rolled back", async () => {
  // A second tab of the game got as far as level 50 while this one played up to level 10.
  await player.tapControl("NextButton");
  await player.until("level 11", (s) => s.screen === "Game" && s.level === 11);
  await page.evaluate(() => {
    localStorage.setItem("trigon.Completed", "50");
    localStorage.setItem("trigon.DiamonEarned", "200");
  });
  await playLevel(11, null);
  const kept = await page.evaluate(() => [localStorage.getItem("trigon.Completed"),
                                          localStorage.getItem("trigon.DiamonEarned")]);
  assert.deepEqual(kept, ["50", "200"], "winning level 11 here rolled the other tab back");
  assert.deepEqual(problems, []);
});
