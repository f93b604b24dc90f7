// The browser build played in Debian's Chromium, headless, in a phone's viewport with touch: a new
// player accepts the policy, follows the first lesson, buys zone 1 with taps and leaves; a reload
// finds the purchase, and so does a start with the network gone (the service worker's copy). At
// every step the page must come to look like the desktop game's frame of the same moment, which
// the headless desktop game draws from the same taps; where it never does, the test fails and
// keeps both pictures. Then it prints the figures of the page: download size, time to the first
// frame and to play, a frame's time on the main screen and under a banner, memory.
//
//   node tests/web/browser-test.mjs PAGE_DIR DESKTOP_GAME WORK_DIR
//
// Chromium is `chromium` on PATH, or CHROMIUM in the environment.
import { execFileSync, spawnSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import zlib from "node:zlib";
import puppeteer from "puppeteer-core";

const [pageDir, desktopGame, work] = process.argv.slice(2);
if (!pageDir || !desktopGame || !work) {
  console.error("usage: browser-test.mjs PAGE_DIR DESKTOP_GAME WORK_DIR");
  process.exit(2);
}
fs.rmSync(work, { recursive: true, force: true });
fs.mkdirSync(work, { recursive: true });

// A phone: 360 × 640 CSS pixels at twice the density, touch only.
const phone = { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
// How long a step may take to show on a loaded machine.
const stepSeconds = 90;
// Mean difference per channel (0 to 255) on a 90 × 160 grid under which two frames show the same
// moment: the city's passers-by and lights move, a banner or a bought building is far more.
const sameFrame = Number(process.env.TT_SAME_FRAME ?? 12);

function fail(why) {
  console.error(`FAILED: ${why} (pictures and logs in ${work})`);
  process.exit(1);
}

// ---- The desktop's frames: the headless game replays the steps so far and draws the last one.
const desktopData = path.join(work, "desktop-data");
function desktop(script, name, options = {}) {
  if (!options.again) fs.rmSync(desktopData, { recursive: true, force: true });
  const file = path.join(work, `${name}.txt`);
  const shot = path.join(work, `desktop-${name}.png`);
  const dump = path.join(work, `desktop-${name}.json`);
  fs.writeFileSync(file, `${script}\nshot ${shot}\ndump ${dump}\n`);
  const run = spawnSync(desktopGame, ["--headless", "--data-dir", desktopData, "--script", file,
    "--now", "2026-03-01T10:00:00", "--seed", "29"], { encoding: "utf8" });
  if (run.status !== 0) fail(`the desktop game stopped with code ${run.status}: ${run.stderr}`);
  return { shot, dump: JSON.parse(fs.readFileSync(dump, "utf8")) };
}
// The view point of the active, shown object at `objectPath` in a dump.
function viewOf(dump, objectPath) {
  const o = dump.objects.find((x) => x.path === objectPath && x.visible);
  return o ? o.view : null;
}

// ---- The page, served from PAGE_DIR on a port of this machine (127.0.0.1 counts as secure, so
// the service worker runs).
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
  ".json": "application/json", ".webmanifest": "application/manifest+json", ".png": "image/png",
  ".data": "application/octet-stream" };
const server = http.createServer((request, response) => {
  const name = decodeURIComponent(new URL(request.url, "http://x").pathname).replace(/^\/+/, "") || "index.html";
  const file = path.resolve(pageDir, name);
  if (!file.startsWith(path.resolve(pageDir) + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    response.writeHead(404);
    response.end();
    return;
  }
  response.writeHead(200, { "Content-Type": types[path.extname(file)] ?? "application/octet-stream" });
  fs.createReadStream(file).pipe(response);
});
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
const url = `http://127.0.0.1:${server.address().port}/`;

// ---- Chromium: flags for a closed network (no background connections), a fresh profile, and
// --no-sandbox only where it cannot start without it (as root).
const chromium = process.env.CHROMIUM || execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
  "--disable-component-update", "--disable-sync", "--autoplay-policy=user-gesture-required"];
if (process.getuid?.() === 0) args.push("--no-sandbox");
const browser = await puppeteer.launch({ executablePath: chromium, args,
  userDataDir: path.join(work, "profile"), defaultViewport: phone });
const consoleLog = fs.createWriteStream(path.join(work, "console.txt"));

async function openPage() {
  const page = await browser.newPage();
  await page.emulate({ viewport: phone, userAgent: await browser.userAgent() + " Mobile" });
  page.on("console", (m) => consoleLog.write(`${m.type()}: ${m.text()}\n`));
  page.on("pageerror", (e) => consoleLog.write(`pageerror: ${e.message}\n`));
  return page;
}

// A page with two pictures to compare on a 90 × 160 grid.
const judge = await browser.newPage();
async function difference(a, b, box) {
  return judge.evaluate(async (a, b, box) => {
    const load = (data) => new Promise((resolve, reject) => {
      const image = new Image();
      image.onload = () => resolve(image);
      image.onerror = reject;
      image.src = "data:image/png;base64," + data;
    });
    const grid = async (data) => {
      const image = await load(data);
      const canvas = new OffscreenCanvas(90, 160);
      const context = canvas.getContext("2d");
      // The box (view fractions, y from the top) of the picture, scaled onto the grid.
      context.drawImage(image, box[0] * image.width, box[1] * image.height, box[2] * image.width,
        box[3] * image.height, 0, 0, 90, 160);
      return context.getImageData(0, 0, 90, 160).data;
    };
    const [p, q] = [await grid(a), await grid(b)];
    let sum = 0;
    for (let i = 0; i < p.length; i += 4) sum += Math.abs(p[i] - q[i]) + Math.abs(p[i + 1] - q[i + 1]) + Math.abs(p[i + 2] - q[i + 2]);
    return sum / (p.length / 4 * 3);
  }, a, b, box);
}
const wholeView = [0, 0, 1, 1];

// The game's 9 : 16 view inside the canvas, in CSS pixels.
async function viewRect(page) {
  const r = await page.$eval("#canvas", (c) => { const b = c.getBoundingClientRect(); return [b.x, b.y, b.width, b.height]; });
  const s = Math.min(r[2] / 9, r[3] / 16);
  return { x: r[0] + (r[2] - 9 * s) / 2, y: r[1] + (r[3] - 16 * s) / 2, width: 9 * s, height: 16 * s };
}
async function shotOfView(page) {
  return page.screenshot({ clip: await viewRect(page), encoding: "base64" });
}
const pause = (seconds) => new Promise((resolve) => setTimeout(resolve, seconds * 1000));
// A finger on a view point (x right, y up, 0 to 1), kept down a fifth of a second as a person's is.
async function tap(page, view) {
  const r = await viewRect(page);
  const x = r.x + view[0] * r.width, y = r.y + (1 - view[1]) * r.height;
  await page.touchscreen.touchStart(x, y);
  await pause(0.2);
  await page.touchscreen.touchEnd();
}
// Waits until the page shows what the desktop frame shows (in `box`); saves the last picture.
async function until(page, step, desktopShot, box = wholeView) {
  const want = fs.readFileSync(desktopShot).toString("base64");
  const deadline = Date.now() + stepSeconds * 1000;
  let best = Infinity, seen;
  while (Date.now() < deadline) {
    seen = await shotOfView(page);
    const d = await difference(seen, want, box);
    best = Math.min(best, d);
    if (d <= sameFrame) {
      fs.writeFileSync(path.join(work, `browser-${step}.png`), Buffer.from(seen, "base64"));
      console.log(`browser test: ${step}: like the desktop frame (difference ${d.toFixed(1)})`);
      return;
    }
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
  if (seen) fs.writeFileSync(path.join(work, `browser-${step}.png`), Buffer.from(seen, "base64"));
  fail(`${step}: the page never came to look like the desktop frame (closest difference ${best.toFixed(1)}, over ${sameFrame})`);
}

// ---- The new player's way, step by step: the desktop frame first, then the page brought to it.
let script = "wait 8";
const policy = desktop(script, "1-policy");
const accept = viewOf(policy.dump, "monoBannerPolitics/Accept");
if (!accept) fail("the desktop game shows no policy banner after 8 s");

const navigationStart = Date.now();
let page = await openPage();
await page.goto(url, { waitUntil: "load" });
// The first frame: anything on the canvas but black.
let firstFrame = null;
for (const deadline = Date.now() + stepSeconds * 1000; !firstFrame && Date.now() < deadline;) {
  const picture = await shotOfView(page);
  const dark = await judge.evaluate(async (data) => {
    const image = new Image();
    await new Promise((resolve) => { image.onload = resolve; image.src = "data:image/png;base64," + data; });
    const canvas = new OffscreenCanvas(45, 80);
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0, 45, 80);
    const pixels = context.getImageData(0, 0, 45, 80).data;
    let lit = 0;
    for (let i = 0; i < pixels.length; i += 4) lit += pixels[i] + pixels[i + 1] + pixels[i + 2] > 60 ? 1 : 0;
    return lit < 45 * 80 / 20;
  }, picture);
  if (!dark) firstFrame = Date.now() - navigationStart;
  else await new Promise((resolve) => setTimeout(resolve, 50));
}
if (firstFrame === null) fail("the page drew nothing");
await until(page, "1-policy", policy.shot);
const toPlay = Date.now() - navigationStart;
const underBanner = await frameMilliseconds(page, 3);
// Each tap, then as long as the desktop game waits before its next frame: the game's own timers
// (a balloon's reading time before its hint shows) run on the page's clock too.
async function tapAndWait(view, seconds) {
  await tap(page, view);
  script += `\nhold ${view[0]} ${view[1]} 0.2\nwait ${seconds}`;
  await pause(seconds);
}
await tapAndWait(accept, 6);

// The first lesson: two balloons tapped away where the hint points (it shows once they have had
// their reading time), then zone 1's lot, where the lesson's own hand points, and its banner's
// buy button.
for (const balloon of [1, 2]) {
  const step = desktop(script, `2-balloon-${balloon}`);
  const hint = viewOf(step.dump, "Model Cursor/Sprite");
  if (!hint) fail(`the desktop game's first lesson shows no hint at balloon ${balloon}`);
  await until(page, `2-balloon-${balloon}`, step.shot);
  await tapAndWait(hint, 6.5);
}
const lesson = desktop(script, "3-lot");
const lot = lesson.dump.objects.find((o) => o.path === "Building_1")?.view;
if (!lot) fail("the desktop game has no zone 1");
await until(page, "3-lot", lesson.shot);
await tapAndWait(lot, 1.5);
const banner = desktop(script, "4-purchase");
const buy = viewOf(banner.dump, "Model BannerPurchaseSmall/Ok");
if (!buy) fail("the desktop game shows no purchase banner for zone 1");
await until(page, "4-purchase", banner.shot);
await tapAndWait(buy, 3);
const bought = desktop(script, "5-bought");
if (!bought.dump.game.zoneBuildingDict["1"].onBildingZone) fail("the desktop game did not buy zone 1 by these taps");
await until(page, "5-bought", bought.shot);

// ---- Figures of play: a frame's main-thread time on the main screen, then under the banner.
async function frameMilliseconds(page, seconds) {
  const session = await page.createCDPSession();
  await session.send("Performance.enable");
  const metric = async () => Object.fromEntries((await session.send("Performance.getMetrics")).metrics.map((m) => [m.name, m.value]));
  const frames = () => page.evaluate((s) => new Promise((resolve) => {
    let n = 0;
    const end = performance.now() + s * 1000;
    const count = () => (performance.now() < end ? (++n, requestAnimationFrame(count)) : resolve(n));
    requestAnimationFrame(count);
  }), seconds);
  const before = await metric();
  const n = await frames();
  const after = await metric();
  return { ms: ((after.TaskDuration - before.TaskDuration) * 1000) / Math.max(n, 1), frames: n,
    heapMB: after.JSHeapTotalSize / 1e6 };
}
const mainScreen = await frameMilliseconds(page, 3);

// The player leaves: another page takes the tab (the game's pause saves), then the tab closes.
await page.goto("about:blank");
await pause(2);
await page.close();

// ---- A reload finds the purchase: the desktop game started again on its saved city.
const returned = desktop("wait 9", "6-return", { again: true });
if (!returned.dump.game.zoneBuildingDict["1"].onBildingZone) fail("the desktop game lost zone 1 across a restart");
page = await openPage();
await page.goto(url, { waitUntil: "load" });
await until(page, "6-return", returned.shot);
// Zone 1's own corner must match too: a lot and a building differ there, little on the whole.
const zoneBox = (v) => [Math.max(v[0] - 0.17, 0), Math.max(1 - v[1] - 0.1, 0), 0.34, 0.2];
const zoneDiff = await difference(await shotOfView(page), fs.readFileSync(returned.shot).toString("base64"), zoneBox(lot));
const unbought = await difference(fs.readFileSync(lesson.shot).toString("base64"), fs.readFileSync(returned.shot).toString("base64"), zoneBox(lot));
console.log(`browser test: zone 1 after the reload differs ${zoneDiff.toFixed(1)} from the desktop's bought zone (an unbought lot: ${unbought.toFixed(1)})`);
if (!(zoneDiff < unbought / 2)) fail("after the reload zone 1 does not look bought");
const memory = await page.evaluate(() => ({ wasmMB: (globalThis.Module?.HEAP8?.length ?? 0) / 1e6 }));
await page.close();

// ---- Offline: the network gone, the service worker's copy starts the game.
server.close();
page = await openPage();
await page.setOfflineMode(true);
await page.goto(url, { waitUntil: "load" }).catch((e) => fail(`no offline start: ${e.message}`));
await until(page, "7-offline", returned.shot);
await page.close();

// ---- Figures.
const sizes = {};
for (const file of fs.readdirSync(pageDir)) {
  const bytes = fs.readFileSync(path.join(pageDir, file));
  if (!fs.statSync(path.join(pageDir, file)).isFile()) continue;
  const ext = path.extname(file).slice(1) || file;
  sizes[ext] = (sizes[ext] ?? 0) + zlib.gzipSync(bytes, { level: 9 }).length;
}
const total = Object.values(sizes).reduce((a, b) => a + b, 0);
const mb = (n) => (n / 1e6).toFixed(2);
console.log(`figures: download ${mb(total)} MB gzip (${Object.entries(sizes).map(([k, v]) => `${k} ${mb(v)}`).join(", ")}); goal <= 15 MB`);
console.log(`figures: navigation to first frame ${(firstFrame / 1000).toFixed(2)} s (goal <= 2 s), to play (the policy banner) ${(toPlay / 1000).toFixed(2)} s`);
console.log(`figures: main-thread time a frame ${mainScreen.ms.toFixed(2)} ms over ${mainScreen.frames} frames on the city, ${underBanner.ms.toFixed(2)} ms under the policy banner (goal <= 4 ms)`);
console.log(`figures: memory: wasm heap ${memory.wasmMB.toFixed(1)} MB, JavaScript heap ${mainScreen.heapMB.toFixed(1)} MB`);
await browser.close();
consoleLog.end();
console.log("browser test: passed");
