// Links to a level: the page's address with a level code after "#" opens that level straight on
// the game screen, where it plays to the level-complete panel; a damaged code shows the menu, saying
// so, with
// one logged error; a new code put after "#" while the page is open starts the page again on it.
// The daily puzzle is the one of the device's own date, which the link of that day's code shows.
// Needs the site built by `scripts/web --build` (or the folder in TRIGON_WEB_SITE) and the native
// build's trigon (or TRIGON), which writes the code of a level.
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import fs from "node:fs";
import {after, before, test} from "node:test";
import {css, gameStarted, launchChromium, openPhonePage, serve} from "./browser_support.mjs";

const site = process.env.TRIGON_WEB_SITE || "build-web/site";
const trigon = process.env.TRIGON || "build/trigon";
const levels = JSON.parse(fs.readFileSync("data/Levels.json", "utf8"));
const solutions = JSON.parse(fs.readFileSync("data/SolutionData.json", "utf8"));

let server, browser, context, page, player, code3;
let problems = [];  // console errors and uncaught page errors
let logged = [];    // the game's own log lines (its stderr, which the page shows as warnings)

before(async () => {
  assert.ok(fs.existsSync(`${site}/trigon.wasm`), `no browser build in ${site}: run scripts/web --build`);
  code3 = execFileSync(trigon, ["--level-code", "3"], {encoding: "utf8"}).trim();
  assert.match(code3, /^[A-Za-z0-9_-]+$/);
  server = await serve(site);
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  server?.stop();
});

// Every test starts from a first visit: nothing stored, no earlier level played.
async function freshPage(options = {}) {
  await context?.close();
  problems = [];
  logged = [];
  ({context, page, player} = await openPhonePage(browser, {problems, logged, ...options}));
}

async function started() {
  await gameStarted(page);
}

// Level 3 of the tables is on the game screen: its board and its tiles in the tray.
async function showsLevel3() {
  const s = await player.until("the game screen", (x) => x.screen === "Game" && x.trayTiles > 0);
  assert.deepEqual(await player.query("layout"), levels["3"]);
  assert.equal(s.trayTiles, solutions[2].Tiles.length);
  return s;
}

test("the link of level 3 opens it on the game screen and it plays to its end", async () => {
  await freshPage();
  await page.goto(`${server.url}#${code3}`);
  await started();
  const opened = await showsLevel3();
  assert.equal(opened.completed, 0, "opening a link changed the progress");
  await player.playToTheEnd("the level of the link");
  assert.deepEqual(problems, []);
  assert.deepEqual(logged, []);
});

test("damaged links show the menu with one logged error", async () => {
  const cases = [
    {name: "one character changed", code: (code3[0] === "B" ? "C" : "B") + code3.slice(1)},
    {name: "cut short", code: code3.slice(0, 10)},
    {name: "not a code at all", code: "not-a-code!"},
  ];
  for (const c of cases) {
    await freshPage();
    await page.goto(`${server.url}#${c.code}`);
    await started();
    await player.until(`the menu (${c.name})`, (s) => s.screen === "Menu");
    assert.equal(logged.length, 1, `${c.name}: ${JSON.stringify(logged)}`);
    assert.match(logged[0], /^trigon error: the page's link opens no level.*the level code /);
    assert.ok(await player.query("control LinkNotice"), `${c.name}: the menu says nothing of the link`);
    assert.deepEqual(problems, [], c.name);
  }
});

test("a level code put after '#' while the page is open starts the page on that level", async () => {
  await freshPage();
  await page.goto(server.url);
  await started();
  await player.until("the menu", (s) => s.screen === "Menu");
  const reloaded = page.waitForEvent("load");
  await page.evaluate((c) => { location.hash = c; }, code3);
  await reloaded;
  await started();
  await showsLevel3();
  assert.deepEqual(problems, []);
});

test("the daily puzzle is the one of the device's local date, not of the date in UTC", async () => {
  // 12:00 UTC on 1 March is already 2 March on Kiritimati (UTC+14).
  const at = new Date("2027-03-01T12:00:00Z");
  const codeOf = (date) =>
    execFileSync(trigon, ["--daily", date, "--level-code"], {encoding: "utf8"}).trim();
  const layoutOfLink = async (code) => {
    await freshPage();
    await page.goto(`${server.url}#${code}`);
    await started();
    await player.until("the game screen", (s) => s.screen === "Game");
    return player.query("layout");
  };
  const local = await layoutOfLink(codeOf("2027-03-02"));
  const utc = await layoutOfLink(codeOf("2027-03-01"));
  assert.notDeepEqual(local, utc, "the two days' puzzles cannot be told apart by their boards");

  await freshPage({timezoneId: "Pacific/Kiritimati"});
  await page.clock.setFixedTime(at);
  await page.goto(server.url);
  await started();
  await player.until("the menu", (s) => s.screen === "Menu");
  const daily = await player.query("control DailyButton");
  assert.ok(daily, "the menu has no Daily control");
  await player.tap(css(daily));
  await player.until("the daily puzzle", (s) => s.screen === "Game");
  assert.deepEqual(await player.query("layout"), local);
  assert.deepEqual(problems, []);
});
