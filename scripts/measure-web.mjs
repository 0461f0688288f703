// Prints the browser build's two figures: the total download of a first visit (the gzip bytes
// the server sends for each file) and the time from navigation to the first drawn frame in
// headless Chromium on 127.0.0.1 (median of several cold loads in a phone viewport).
import fs from "node:fs";
import path from "node:path";
import {launchChromium, phone, serve} from "../tests/web/browser_support.mjs";

const site = process.argv[2] || "build-web/site";
const runs = 7;

function sentBytes(file) {
  const gz = path.join(site, file + ".gz");
  return fs.statSync(fs.existsSync(gz) ? gz : path.join(site, file)).size;
}

const game = ["index.html", "trigon.js", "trigon.wasm", "DejaVuSans.woff2", "DejaVuSans-Bold.woff2"];
const install = ["manifest.webmanifest", "sw.js", "icon-192.png", "icon-512.png",
                 "icon-maskable-192.png", "icon-maskable-512.png"];
let total = 0;
console.log("download (bytes sent, gzip where the file is text):");
for (const f of game) {
  const n = sentBytes(f);
  total += n;
  console.log(`  ${f.padEnd(24)} ${String(n).padStart(8)}`);
}
let extra = 0;
for (const f of install) extra += sentBytes(f);
console.log(`total download (page, script, wasm with the level data, fonts): ${total} bytes = ${(total / 1024).toFixed(1)} KiB`);
console.log(`  installable-app files besides (manifest, worker, four icons): ${extra} bytes = ${(extra / 1024).toFixed(1)} KiB`);

const {url, stop} = await serve(site);
const browser = await launchChromium();
const times = [];
try {
  for (let i = 0; i < runs; i++) {
    const context = await browser.newContext({...phone, serviceWorkers: "block"});
    const page = await context.newPage();
    await page.goto(url);
    const ms = await page.waitForFunction(() => window.Module && Module.firstFrameMs, null, {timeout: 20000});
    times.push(await ms.jsonValue());
    await context.close();
  }
} finally {
  await browser.close();
  stop();
}
times.sort((a, b) => a - b);
const median = times[Math.floor(times.length / 2)];
console.log(`first frame after navigation: median ${median.toFixed(0)} ms of ${runs} cold loads ` +
            `(fastest ${times[0].toFixed(0)} ms, slowest ${times[times.length - 1].toFixed(0)} ms)`);
