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

// The system's Chromium; no browser is downloaded.
export function launchChromium() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--autoplay-policy=user-gesture-required"],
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
