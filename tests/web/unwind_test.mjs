// The browser build's fault path: a component's fault, raised in code built without unwinding
// clean-ups, is caught at the scene's boundary and logged, and the game plays on
// (unwind_check.cpp, built by scripts/web into build-web/cmake).
import {execFileSync} from "node:child_process";
import assert from "node:assert/strict";
import test from "node:test";

test("a fault unwinds to the scene's boundary in the browser build", () => {
  const out = execFileSync("node", ["build-web/cmake/unwind_check.cjs"], {encoding: "utf8"});
  assert.match(out, /^unwind check: ok$/m, out);
});
