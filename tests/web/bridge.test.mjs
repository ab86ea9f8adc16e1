// The web social connection through the real page bridge, on the portal page: a stand-in
// for the social network's page script (fixtures/social-standin.js, run before the page's
// own scripts) answers what the game asks at start and records the purchase and the
// invitation that the crystal shop asks for; the test then hands the outcomes back
// through the page functions the game offered, "_purchase" and "_invite", as the social
// network's script would.
//
// Runs against the site folder named by HULVENOR_WEB_SITE (tests/web/run SITE_FOLDER);
// skipped when that is unset or the site is incomplete.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { serve } from '../../tools/webserve/serve.mjs';
import { launchBrowser } from './cdp.mjs';
import {
  SITE, VIEWPORT, LOAD_TIMEOUT_MS, SETTLE_MS, sleep, missingSiteFiles, siteSkipReason, query, waitForScreen,
  expectValues, pressElement,
} from './gamepage.mjs';

const STANDIN = readFileSync(new URL('./fixtures/social-standin.js', import.meta.url), 'utf8');
const INPUT = 'mouse';
// The shop's second pack, as data/game.xml sells it: its id, its page on the social
// network, and its crystals.
const PACK = { id: '1500crystals', page: 'https://hulvenor.example/products/1500coints.html', crystals: 1500 };
const OTHER_PACK_ID = '5000crystals';
// The invitation the shop's social button sends, and what an accepted one earns.
const INVITE = { link: 'https://hulvenor.example/invite', image: 'https://hulvenor.example/images/invite.png', crystals: 10 };
// A spin of the wheel takes 200 to 300 frames; the wheel ignores its button meanwhile.
const SHOP_FROM_WHEEL_TIMEOUT_MS = 60000;

const completed = (productId) => `_purchase(${JSON.stringify(productId)}, ${JSON.stringify(JSON.stringify({ status: 'completed' }))})`;
const crystals = async (page) => Number(await query(page, 'crystals'));
const argsOf = (page, name) => page.evaluate(`window.socialStandin.argsOf(${JSON.stringify(name)})`);

// The way a player short of crystals reaches the shop: the wheel's spin button, pressed
// until the wheel, out of crystals for a spin, sends them to the shop.
async function openShopFromWheel(page) {
  await pressElement(page, INPUT, 'main_menu/fartune_btn');
  await waitForScreen(page, 'fartune');
  await sleep(SETTLE_MS);
  const deadline = Date.now() + SHOP_FROM_WHEEL_TIMEOUT_MS;
  while ((await query(page, 'screen')) === 'fartune' && Date.now() < deadline) {
    await pressElement(page, INPUT, 'fartune/pin_btn');
    await sleep(SETTLE_MS);
  }
  await waitForScreen(page, 'buy_crystals');
  await sleep(SETTLE_MS);
}

// Calls a page function the game offered and waits long enough for the game to have
// handled it: the page's calls reach the game on a later pass of its loop.
async function pageCalls(page, expression) {
  await page.evaluate(expression);
  await sleep(SETTLE_MS);
}

const missing = SITE ? missingSiteFiles() : [];

describe('web social connection over the page bridge', { skip: siteSkipReason(missing) }, () => {
  let siteServer;
  let browser;
  let page;
  before(async () => {
    siteServer = await serve(SITE);
    browser = await launchBrowser(VIEWPORT);
    page = browser.page;
    await page.addInitScript(STANDIN);
    await page.navigate(`http://127.0.0.1:${siteServer.port}/portal.html?seed=1`);
    await waitForScreen(page, 'main_menu', LOAD_TIMEOUT_MS);
    await sleep(SETTLE_MS);
  });
  after(async () => {
    await browser?.close();
    siteServer?.close();
  });

  test('at start the game asks the page for its support, the player and the friends, and offers its callbacks', async () => {
    const calls = await page.evaluate('window.socialStandin.calls');
    assert.deepEqual(calls.slice(0, 3), [
      { name: 'isSupport', args: [] },
      { name: 'getMyInfo', args: [] },
      { name: 'getFriendsInfo', args: [] },
    ]);
    assert.deepEqual(await page.evaluate('[typeof window._purchase, typeof window._invite]'), ['function', 'function']);
  });

  test("the shop's buy button asks the page to purchase that pack, and its social button to invite", async () => {
    await openShopFromWheel(page);
    await pressElement(page, INPUT, 'buy_crystals/buy2_btn');
    await page.waitFor(`window.socialStandin.argsOf('purchase').length > 0`, { what: 'a purchase asked of the page' });
    await pressElement(page, INPUT, 'buy_crystals/facebook_btn');
    await page.waitFor(`window.socialStandin.argsOf('inviteFriends').length > 0`, { what: 'an invitation asked of the page' });
    await sleep(SETTLE_MS);
    assert.deepEqual(await argsOf(page, 'purchase'), [[PACK.id, PACK.page]]);
    assert.deepEqual(await argsOf(page, 'inviteFriends'), [[INVITE.link, INVITE.image]]);
    // Back to the main menu before the outcomes come: the shop, opened for a spin, would
    // close into a paid spin as soon as it is credited, and spend the crystals it counts.
    await pressElement(page, INPUT, 'buy_crystals/back_btn');
    await waitForScreen(page, 'fartune');
    await sleep(SETTLE_MS);
    await pressElement(page, INPUT, 'fartune/back_btn');
    await waitForScreen(page, 'main_menu');
    await sleep(SETTLE_MS);
  });

  test('an accepted invitation earns its crystals once', async () => {
    const before = await crystals(page);
    const answer = JSON.stringify(JSON.stringify({ request: '7001', to: ['100002', '100003'] }));
    await pageCalls(page, `_invite(${answer})`);
    assert.equal(await crystals(page), before + INVITE.crystals, 'after the invitation');
    await pageCalls(page, `_invite(${answer})`);
    assert.equal(await crystals(page), before + INVITE.crystals, 'after the same answer again');
  });

  test('a completed purchase credits its pack once, and an outcome for another product nothing', async () => {
    const before = await crystals(page);
    await pageCalls(page, completed(OTHER_PACK_ID));
    assert.equal(await crystals(page), before, 'after an outcome for a product not asked for');
    await pageCalls(page, completed(PACK.id));
    assert.equal(await crystals(page), before + PACK.crystals, 'after the completed purchase');
    await pageCalls(page, completed(PACK.id));
    await pageCalls(page, completed(OTHER_PACK_ID));
    assert.equal(await crystals(page), before + PACK.crystals, 'after the same outcome again and another product');
  });

  test('the page threw nothing', async () => {
    await expectValues(page, { screen: 'main_menu' });
    assert.deepEqual(page.exceptions, []);
  });
});
