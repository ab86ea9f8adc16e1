// The web edition in the browser: the partner page's preloader and play button, a first
// round played with real mouse and touch input on the canvas, the player store across a
// reload, and the portal page held until its portal says ready.
//
// Runs against the site folder named by HULVENOR_WEB_SITE (tests/web/run SITE_FOLDER);
// skipped when that is unset, failed when it is set but the site lacks a file.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, PARTNER_HOST } from '../../tools/webserve/serve.mjs';
import { launchBrowser } from './cdp.mjs';
import {
  SITE, VIEWPORT, LOAD_TIMEOUT_MS, SETTLE_MS, PRESSES, sleep, missingSiteFiles, siteSkipReason, query, waitForScreen,
  expectValues, designToCss, pageElementCentre, pressDesign, pressElement,
} from './gamepage.mjs';
import { MEASURE_HOOKS, frameStatistics } from './measure.mjs';

// How long a held page is watched to see that the game does not start on its own.
const HOLD_WATCH_MS = 2000;

let siteServer;

// Screenshot pixels, in design coordinates, whose colours tell the screens apart. Read off
// the game's screenshots in this browser (432x768, SwiftShader); each entry:
// [design x, design y, [r, g, b], what it is].
const SCREEN_MARKS = {
  main_menu: [
    [205, 640, [201, 122, 57], "the houses button's orange face"],
    [600, 420, [126, 159, 246], 'the sky right of the monster'],
    [468, 50, [50, 37, 90], "the top bar's coins well"],
  ],
  select_mode: [
    [444, 480, [48, 120, 62], "the Easy card's green"],
    [586, 590, [212, 157, 89], "the Medium card's orange (the result's panel is plain purple there)"],
    [468, 50, [25, 18, 44], "the main menu's top bar, dimmed under the panel"],
  ],
  level: [
    [58, 45, [215, 76, 89], "the top bar's heart for the lives (the main menu's heart stands further left)"],
    [520, 68, [51, 38, 91], "the coins well's purple, where the main menu's lower bar has its gold edge"],
    [560, 20, [68, 53, 114], "the top bar's purple (the main menu's clouds show through there)"],
  ],
  result: [
    [586, 590, [95, 74, 153], "the panel's purple, where the mode panel has its Medium card"],
    [250, 280, [93, 189, 112], 'the green ribbon of the mode played'],
    [520, 68, [25, 19, 45], "the level's coins well, dimmed under the panel"],
  ],
};
const COLOUR_TOLERANCE = 12;
// Each mark is read as a small cross of pixels, most of which must match, and on up to a
// few screenshots: the result's confetti falls across the panel and may hide a mark for a
// moment, never for long.
const PATCH = [[0, 0], [-4, 0], [4, 0], [0, -4], [0, 4]];
const PATCH_NEEDED = 3;
const SHOTS = 4;
const SHOT_INTERVAL_MS = 250;

const matches = (seen, colour) => seen.every((channel, index) => Math.abs(channel - colour[index]) <= COLOUR_TOLERANCE);

// The marks that a screenshot does not show, each with a text saying what was seen.
async function unmatchedMarks(page, shot, marks) {
  const unmatched = [];
  for (const mark of marks) {
    const [x, y, colour, what] = mark;
    const [cssX, cssY] = await designToCss(page, [x, y]);
    const seen = PATCH.map(([dx, dy]) => shot.pixel(cssX + dx, cssY + dy).slice(0, 3));
    if (seen.filter((pixel) => matches(pixel, colour)).length < PATCH_NEEDED) {
      unmatched.push({ mark, text: `${what} at design ${x},${y} is ${seen.map((pixel) => `rgb(${pixel})`).join(' ')}, expected about rgb(${colour})` });
    }
  }
  return unmatched;
}

async function expectScreenPicture(page, screen) {
  let unmatched = SCREEN_MARKS[screen].map((mark) => ({ mark }));
  for (let shot = 0; shot < SHOTS && unmatched.length > 0; shot += 1) {
    if (shot > 0) await sleep(SHOT_INTERVAL_MS);
    unmatched = await unmatchedMarks(page, await page.screenshot(), unmatched.map(({ mark }) => mark));
  }
  assert.deepEqual(unmatched.map(({ text }) => text), [], `the ${screen} picture`);
}

// The partner page's own start-up picture covers the canvas: black around a full preloader
// bar in the page's yellow (#fc3), and nothing of the main menu to be seen.
async function expectStartupPicture(page) {
  const shot = await page.screenshot();
  const [fillX, fillY] = await pageElementCentre(page, 'fill');
  assert.deepEqual(shot.pixel(fillX, fillY).slice(0, 3), [255, 204, 51], 'the full preloader bar');
  assert.deepEqual(shot.pixel(4, 4).slice(0, 3), [0, 0, 0], "the page's black corner");
  assert.equal((await unmatchedMarks(page, shot, SCREEN_MARKS.main_menu)).length, SCREEN_MARKS.main_menu.length, 'no part of the main menu shows');
}

function waitForPreloader(page) {
  return page.waitFor('window.hulvenorPage?.progress?.includes(100)', { timeout: LOAD_TIMEOUT_MS, what: 'preloader at 100' });
}

// Waits for play, presses it, and waits for the main menu.
async function startPartnerGame(page, input) {
  await page.waitFor(`(() => { const play = document.getElementById('play'); return play && play.offsetParent !== null; })()`, { what: 'a visible #play button' });
  const [x, y] = await pageElementCentre(page, 'play');
  await PRESSES[input](page, x, y);
  await page.waitFor('window.hulvenorPage.started === true', { what: 'the game started' });
  await waitForScreen(page, 'main_menu');
}

// The desktop's example round on a fresh player with seed 1, from its main menu. Returns the frame times of
// the level screen.
async function playFirstRound(page, input) {
  await pressElement(page, input, 'main_menu/play_btn_01');

  await waitForScreen(page, 'select_mode');
  await expectValues(page, { 'unlocked:1:easy': 'true', 'unlocked:1:medium': 'false' });
  await sleep(SETTLE_MS);
  await expectScreenPicture(page, 'select_mode');
  await pressElement(page, input, 'select_mode/play_mode_1');

  await waitForScreen(page, 'level');
  await page.evaluate('window.hulvenorMeasure.startFrames()');
  await expectValues(page, { lives: '8' });
  await sleep(SETTLE_MS);
  await expectScreenPicture(page, 'level');
  // The first rows stand in columns 1, 2 and 0; each crushed one earns a coin.
  for (const [column, coins] of [[288, '1001'], [480, '1002'], [96, '1003']]) {
    await pressDesign(page, input, [column, 980]);
    await page.waitFor(`window.hulvenorPage.query('coins') === '${coins}'`, { timeout: 5000, what: `coins ${coins} after the tap at ${column},980` });
    await sleep(SETTLE_MS);
  }
  // Column 0 again is an empty cell of the row: game over, and the result a second later.
  await pressDesign(page, input, [96, 980]);
  await waitForScreen(page, 'result', 5000);
  const frames = await page.evaluate('window.hulvenorMeasure.stopFrames()');
  await expectValues(page, { 'best:1:easy': '3', coins: '1003' });
  await sleep(SETTLE_MS);
  await expectScreenPicture(page, 'result');
  await pressElement(page, input, 'result/back_btn');

  await waitForScreen(page, 'main_menu');
  await expectValues(page, { coins: '1003', lives: '8' });
  await sleep(SETTLE_MS);
  await expectScreenPicture(page, 'main_menu');
  return frames;
}

const missing = SITE ? missingSiteFiles() : [];
const skipBrowser = siteSkipReason(missing);

test('the site folder holds the web edition', { skip: SITE ? false : skipBrowser }, () => {
  assert.deepEqual(missing, [], `the site ${SITE} lacks files`);
});

describe('web edition', { skip: skipBrowser }, () => {
  before(async () => {
    siteServer = await serve(SITE);
  });
  after(() => siteServer?.close());

  // Each input gets a browser of its own, so each plays on a fresh player.
  for (const input of Object.keys(PRESSES)) {
    describe(`partner edition, played by ${input}`, () => {
      let browser;
      let page;
      before(async () => {
        browser = await launchBrowser({ ...VIEWPORT, touch: input === 'touch' });
        page = browser.page;
        await page.addInitScript(MEASURE_HOOKS);
      });
      after(() => browser?.close());

      test('the preloader reaches 100 and the start-up picture holds the game', async (t) => {
        await page.navigate(`http://${PARTNER_HOST}:${siteServer.port}/partner.html?seed=1`);
        await waitForPreloader(page);
        t.diagnostic(`preloader at 100 by ${(await page.evaluate('performance.now()')).toFixed(0)} ms after navigation (polled every 50 ms)`);
        const progress = await page.evaluate('window.hulvenorPage.progress');
        assert.ok(progress.every((percent, index) => percent >= 0 && percent <= 100 && (index === 0 || percent >= progress[index - 1])), `progress ${progress}`);
        await sleep(HOLD_WATCH_MS);
        assert.equal(await page.evaluate('window.hulvenorPage.started'), false);
        assert.equal(await page.evaluate(`document.getElementById('startup')?.offsetParent !== null`), true, '#startup shown');
        await expectStartupPicture(page);
        assert.equal(await query(page, 'screen'), 'none', 'no screen open yet');
      });

      test('#play starts the game on its main menu', async (t) => {
        await startPartnerGame(page, input);
        await expectValues(page, { coins: '1000', lives: '9', 'best:1:easy': '0' });
        await sleep(SETTLE_MS);
        await expectScreenPicture(page, 'main_menu');
        const [frameworkIni, playPressed] = await page.evaluate('[window.hulvenorMeasure.frameworkIni, window.hulvenorMeasure.presses[0]]');
        t.diagnostic(frameworkIni === null ? 'no console line "framework_ini"'
          : `"framework_ini" ${frameworkIni.toFixed(0)} ms after navigation, ${(frameworkIni - playPressed).toFixed(0)} ms after the press on #play`);
      });

      test('the first round, from the main menu to the result and back', async (t) => {
        const frames = await playFirstRound(page, input);
        const stats = frameStatistics(frames);
        t.diagnostic(`level screen by ${input}: ${stats.count} frames over ${stats.spanMs.toFixed(0)} ms, ` +
          `rAF delta mean ${stats.meanMs.toFixed(2)} ms, p95 ${stats.p95Ms.toFixed(2)} ms; ` +
          `game work per frame mean ${stats.workMeanMs.toFixed(2)} ms, p95 ${stats.workP95Ms.toFixed(2)} ms`);
        const [pressToFrame, audio] = await page.evaluate('[window.hulvenorMeasure.pressToFrameMs(), window.hulvenorMeasure.audioPath()]');
        t.diagnostic(`press to the game's next frame by ${input}: ${pressToFrame.map((ms) => ms.toFixed(1)).join(', ')} ms`);
        if (audio === null) {
          t.diagnostic('no script processor: the page played no sound through one');
        } else {
          // A note mixed in that frame waits for the next buffer, then plays through it.
          const outputMs = audio.baseLatencyMs + audio.outputLatencyMs;
          const low = Math.min(...pressToFrame) + audio.bufferMs + outputMs;
          const high = Math.max(...pressToFrame) + 2 * audio.bufferMs + outputMs;
          t.diagnostic(`audio path: buffer ${audio.bufferMs.toFixed(1)} ms, base latency ${audio.baseLatencyMs.toFixed(1)} ms, ` +
            `output latency ${audio.outputLatencyMs.toFixed(1)} ms; estimated tap to note ${low.toFixed(0)} to ${high.toFixed(0)} ms`);
        }
      });

      test('the coins and the best score survive a reload', async () => {
        await page.reload();
        await waitForPreloader(page);
        await startPartnerGame(page, input);
        await expectValues(page, { coins: '1003', lives: '8', 'best:1:easy': '3' });
      });

      test('the page threw nothing', () => {
        assert.deepEqual(page.exceptions, []);
      });
    });
  }

  describe('portal edition', () => {
    let browser;
    let page;
    before(async () => {
      browser = await launchBrowser(VIEWPORT);
      page = browser.page;
    });
    after(() => browser?.close());

    test('held by ?hold=1, the game starts only once the portal says ready', async () => {
      await page.navigate(`http://127.0.0.1:${siteServer.port}/portal.html?seed=1&hold=1`);
      // The game has loaded and asked the portal to start it (the stand-in keeps its calls).
      await page.waitFor(`window.hulvenorPortal?.calls?.some((call) => call.call === 'ini')`, { timeout: LOAD_TIMEOUT_MS, what: 'the game calling OrvenzaApi.ini' });
      await sleep(HOLD_WATCH_MS);
      assert.equal(await page.evaluate('window.hulvenorPage.started'), false);
      assert.equal(await query(page, 'screen'), 'none', 'no screen open yet');
      await page.evaluate('window.hulvenorPortal.ready()');
      await page.waitFor('window.hulvenorPage.started === true', { what: 'the game started' });
      await waitForScreen(page, 'main_menu');
      await expectValues(page, { coins: '1000', lives: '9' });
      await sleep(SETTLE_MS);
      await expectScreenPicture(page, 'main_menu');
    });

    test('the page threw nothing', () => {
      assert.deepEqual(page.exceptions, []);
    });
  });
});
