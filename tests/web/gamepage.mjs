// What the browser tests share about the game's page: the site folder under test, reading
// the game's values through window.hulvenorPage, waiting for its screens, and pressing its
// elements by name with the mouse or a touch.
import assert from 'node:assert/strict';
import { existsSync, readdirSync } from 'node:fs';
import path from 'node:path';

// The site folder named by HULVENOR_WEB_SITE (tests/web/run SITE_FOLDER).
export const SITE = process.env.HULVENOR_WEB_SITE;
const SITE_FILES = ['partner.html', 'portal.html', 'host.js', 'portal-standin.js', 'hulvenor.js', 'hulvenor.wasm'];
// Portrait, the design's shape: the canvas fills the height.
export const VIEWPORT = { width: 432, height: 768 };
export const DESIGN = { width: 768, height: 1364 };
// Loading compiles the wasm and unpacks the assets on a software renderer: give it time.
export const LOAD_TIMEOUT_MS = 90000;
export const SCREEN_TIMEOUT_MS = 15000;
// A screen reports itself open while its gate still animates; the desktop's example script
// leaves 50 to 60 frames between an arrival and the next tap, about a second.
export const SETTLE_MS = 1000;

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The files of the site that are missing (all of them when it is no folder).
export function missingSiteFiles() {
  const missing = SITE_FILES.filter((name) => !existsSync(path.join(SITE, name)));
  const folder = existsSync(SITE) ? readdirSync(SITE) : [];
  if (!folder.some((name) => name.endsWith('.data'))) missing.push('*.data (the assets)');
  return missing;
}

// Why the browser tests cannot run, or false when they can.
export function siteSkipReason(missing) {
  if (!SITE) return 'HULVENOR_WEB_SITE is not set (tests/web/run SITE_FOLDER runs these)';
  return missing.length > 0 ? 'the site is incomplete' : false;
}

// The page's test bridge, by name (see host.js).
export const query = (page, name) => page.evaluate(`window.hulvenorPage.query(${JSON.stringify(name)})`);

export async function waitForScreen(page, screen, timeout = SCREEN_TIMEOUT_MS) {
  try {
    await page.waitFor(`window.hulvenorPage?.query?.('screen') === ${JSON.stringify(screen)}`, { timeout, what: `screen "${screen}"` });
  } catch (error) {
    const shown = await query(page, 'screen').catch((queryError) => queryError.message);
    throw new Error(`${error.message}; the page is on screen "${shown}"`);
  }
}

export async function expectValues(page, expected) {
  for (const [name, value] of Object.entries(expected)) {
    assert.equal(await query(page, name), value, name);
  }
}

// Design coordinates to CSS pixels of the viewport, through the canvas's place on the page.
export async function designToCss(page, [x, y]) {
  const rect = await page.evaluate(`(() => {
    const canvas = document.getElementById('canvas') ?? document.querySelector('canvas');
    const { left, top, width, height } = canvas.getBoundingClientRect();
    return { left, top, width, height };
  })()`);
  return [rect.left + (x * rect.width) / DESIGN.width, rect.top + (y * rect.height) / DESIGN.height];
}

// The centre of a page element, in CSS pixels.
export function pageElementCentre(page, id) {
  return page.evaluate(`(() => {
    const { left, top, width, height } = document.getElementById(${JSON.stringify(id)}).getBoundingClientRect();
    return [left + width / 2, top + height / 2];
  })()`);
}

// The centre of a game element, "SCREEN/ELEMENT", in design coordinates.
export async function elementCentre(page, element) {
  const centre = await query(page, `centre:${element}`);
  const match = /^(-?[\d.]+),(-?[\d.]+)$/.exec(centre);
  assert.ok(match, `centre of ${element} is "${centre}"`);
  return [Number(match[1]), Number(match[2])];
}

// One way of pressing: a mouse click or a touch tap, at CSS pixels.
export const PRESSES = {
  mouse: (page, x, y) => page.click(x, y),
  touch: (page, x, y) => page.tap(x, y),
};

export async function pressDesign(page, input, point) {
  const [x, y] = await designToCss(page, point);
  await PRESSES[input](page, x, y);
}

export async function pressElement(page, input, element) {
  await pressDesign(page, input, await elementCentre(page, element));
}
