// The page's storage when it refuses a write: a tab that met a refused write still reads what
// other tabs saved and never rolls their progress back; with the storage full a win is kept for
// the visit, the menu says "Progress cannot be saved right now", and the progress is saved once
// the storage has room again.
// Needs the site built by `scripts/web --build` (or the folder in TRIGON_WEB_SITE).
import assert from "node:assert/strict";
import fs from "node:fs";
import {after, before, test} from "node:test";
import {css, gameStarted, launchChromium, openPhoneTab, phone, serve} from "./browser_support.mjs";

const site = process.env.TRIGON_WEB_SITE || "build-web/site";
const shots = process.env.TRIGON_WEB_SHOTS || "build-web/shots";

let server, browser, context;
let problems = [];  // uncaught page errors

before(async () => {
  assert.ok(fs.existsSync(`${site}/trigon.wasm`), `no browser build in ${site}: run scripts/web --build`);
  fs.mkdirSync(shots, {recursive: true});
  server = await serve(site);
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  server?.stop();
});

// A tab of the game in the context of this test (tabs of one context share one storage).
async function openTab() {
  const {page, player} = await openPhoneTab(context, {problems, consoleErrors: false});
  await page.goto(server.url);
  await gameStarted(page);
  await player.until("the menu", (s) => s.screen === "Menu");
  return {page, player};
}

async function freshContext() {
  await context?.close();
  problems = [];
  context = await browser.newContext(phone);
}

async function openLevel(player, level) {
  await player.tapControl("StartButton");
  await player.until("the stage", (s) => s.screen === "Stage");
  const button = await player.query(`level-button ${level}`);
  assert.ok(button && !button.locked, `level ${level} is not open on the stage`);
  await player.tap(css(button.at));
  await player.until(`level ${level}`, (s) => s.screen === "Game" && s.level === level);
}

const storedProgress = (page) =>
  page.evaluate(() => [localStorage.getItem("trigon.Completed"),
                       localStorage.getItem("trigon.DiamonEarned")]);

test("a tab that met a refused write never rolls back what another tab won since", async () => {
  await freshContext();
  const a = await openTab();
  await openLevel(a.player, 1);
  // The storage refuses this tab's next write: the first tile's kept place.
  await a.page.evaluate(() => {
    const set = Storage.prototype.setItem;
    Storage.prototype.setItem = function (k, v) {
      Storage.prototype.setItem = set;
      throw new DOMException("refused", "QuotaExceededError");
    };
  });
  const plan = await a.player.query("plan");
  await a.player.drag(css(plan[0].from), css(plan[0].fingerTo));
  await a.page.waitForTimeout(1050);

  // Another tab wins levels 1 and 2 meanwhile (a hidden tab gets no frames: each plays in front).
  const b = await openTab();
  await b.page.bringToFront();
  for (const level of [1, 2]) {
    if (level === 1) await openLevel(b.player, 1);
    else {
      await b.player.tapControl("NextButton");
      await b.player.until("level 2", (s) => s.screen === "Game" && s.level === 2);
    }
    await b.player.playToTheEnd(`level ${level} in the other tab`);
  }
  assert.deepEqual(await storedProgress(b.page), ["2", "8"]);

  // The first tab wins its level 1: already won, it pays nothing and lowers nothing.
  await a.page.bringToFront();
  await a.player.playToTheEnd("level 1 in the tab that met the refused write");
  assert.deepEqual(await storedProgress(a.page), ["2", "8"], "the other tab's wins were rolled back");
  const seen = await a.player.state();
  assert.equal(seen.completed, 2);
  assert.equal(seen.diamonds, 8);
  assert.deepEqual(problems, []);
});

test("with the storage full a win is kept for the visit, the menu says so, and it is saved once there is room", async () => {
  await freshContext();
  const {page, player} = await openTab();
  // Filled to the last byte by another site of the same origin.
  await page.evaluate(() => {
    for (let size = 1 << 22; size >= 1; size >>= 1) {
      for (let i = 0; ; i++) {
        try { localStorage.setItem(`junk.${size}.${i}`, "x".repeat(size)); } catch (e) { break; }
      }
    }
  });
  await openLevel(player, 1);
  const won = await player.playToTheEnd("level 1 with the storage full");
  assert.equal(won.completed, 1, "the win shows for the visit");
  assert.equal(await page.evaluate(() => localStorage.getItem("trigon.Completed")), null);

  await player.tapControl("HomeButton");
  await player.until("the menu", (s) => s.screen === "Menu");
  assert.ok(await player.query("control SavingNotice"), "the menu does not say progress cannot be saved");
  await page.screenshot({path: `${shots}/web-menu-cannot-save.png`});

  // Room again: the next level opened saves what was kept.
  await page.evaluate(() => {
    for (const k of Object.keys(localStorage)) if (k.startsWith("junk.")) localStorage.removeItem(k);
  });
  await openLevel(player, 2);
  assert.deepEqual(await storedProgress(page), ["1", "4"]);
  await player.tapControl("HomeButton");
  await player.until("the menu", (s) => s.screen === "Menu");
  assert.equal(await player.query("control SavingNotice"), null);
  assert.deepEqual(problems, []);
});

test("a large outbox is compacted to the last play-time line of each run, and new events are JSON lines", async () => {
  await freshContext();
  const line = (event, run, minutes) =>
    JSON.stringify({event, params: {"9:00 AM": String(minutes)}, run, sent: "2026-12-01T09:00:00Z"});
  const early = [];
  for (let m = 0; early.join("\n").length < 70 * 1024; ++m) early.push(line("UsageDuration", "r1", m));
  const kept = [line("UsageDuration", "r2", 3), "not an event", '{"event":"UsageDuration","run":7}',
                line("Level_Hint", "r1", 1), line("UsageDuration", "r1", 9999)];
  const seeded = [...early, ...kept].map((l) => l + "\n").join("");
  await context.addInitScript((text) => {
    if (sessionStorage.getItem("seeded")) return;
    sessionStorage.setItem("seeded", "1");
    localStorage.setItem("trigon.file.analytics-outbox.jsonl", text);
  }, seeded);
  const {page} = await openTab();
  const outbox = await page.evaluate(() => localStorage.getItem("trigon.file.analytics-outbox.jsonl"));
  const lines = outbox.split("\n");
  assert.equal(lines.pop(), "");
  assert.deepEqual(lines.slice(0, kept.length), kept);
  const added = lines.slice(kept.length).map((l) => JSON.parse(l));
  assert.ok(added.length > 0, outbox.slice(-400));
  for (const e of added) {
    assert.deepEqual(Object.keys(e), ["event", "params", "run", "sent"]);
    assert.match(e.run, /^[0-9a-f]{16}$/);
    assert.match(e.sent, /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ$/);
  }
  assert.deepEqual(problems, []);
});
