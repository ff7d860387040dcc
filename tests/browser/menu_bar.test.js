// Drives the generated menu bar in Chromium with the real mouse and
// keyboard, for the Mozilla, IE and Opera runtimes. The pages come from
// script_page_writer (tests/script/page_writer.cpp): the groups File (Open,
// Recent files > One/Two/Three, a divider, Exit) and Long (60 entries) on
// a bar with looks of its own (hover: #ffffcc background, blue text;
// pressed: #cce0ff background, red text), ShowTimer 300, HideTimer 400, the
// accessor Alt+M (M alone on the vertical bar) and the author's drag and
// dock code writing to window.barLog.
//
//   bar           floating at 10,10, draggable and dockable; the script
//                 registers its own start-up (InsertHandlers)
//   bar-bottom    the same, docked at the bottom from the start
//   bar-hover     in the page flow, opening groups on mouse-over
//   bar-vertical  a vertical bar in a 120-pixel column at 200,200 whose
//                 buttons act on click (ClickOnMouseDown off)
//   tabs          a tab strip with Home (selected) and About, no items
'use strict';
const { test, describe, before, after } = require('node:test');
const assert = require('node:assert');
const { families, launch, box, hover, waitShown, near } = require('./harness');

const WHITE = 'rgb(255, 255, 255)';
const GREY = 'rgb(128, 128, 128)';
const BAR = 'rgb(212, 208, 200)';
const REST = { background: BAR, text: 'rgb(0, 0, 0)' };
const HOVER = { background: 'rgb(255, 255, 204)', text: 'rgb(0, 0, 255)', edge: WHITE };
const PRESSED = { background: 'rgb(204, 224, 255)', text: 'rgb(255, 0, 0)', edge: GREY };
const ITEM_SELECTED = 'rgb(10, 36, 106)';
const ITEM_REST = BAR;

let browser;

before(async () => {
  browser = await launch('bar-pages');
});

after(async () => {
  if (browser) await browser.context.close();
});

// Opens a page and waits for its bar to have started.
async function open(family, scenario, pageScript = null) {
  const page = await browser.open(family, scenario, pageScript);
  await page.waitForFunction(() => typeof qvpvMenuBarInit === 'function' && document.readyState === 'complete');
  // A bar that floats or docks has been placed.
  await page.waitForFunction(() => typeof qvpvMBP !== 'function' || qvpvNPI === false);
  return page;
}

// The look of a bar button: background, text colour (a vertical button's
// caption cell carries it) and top edge colour.
async function look(page, group) {
  return page.evaluate((group) => {
    const button = document.getElementById('qvpvMBtn' + group);
    const caption = document.getElementById('qvpvMBtn' + group + 'Caption') || button;
    const style = getComputedStyle(button);
    return { background: style.backgroundColor, text: getComputedStyle(caption).color, edge: style.borderTopColor };
  }, group);
}

async function assertLook(page, group, expected, what) {
  const actual = await look(page, group);
  for (const key of Object.keys(expected)) assert.strictEqual(actual[key], expected[key], `${what}: ${group} ${key}`);
}

const itemBackground = (page, id) =>
  page.evaluate((id) => getComputedStyle(document.getElementById('qvpvCBr' + id)).backgroundColor, id);

async function click(page, id) {
  await hover(page, id);
  await page.mouse.down();
  await page.mouse.up();
}

// Presses the drag handle and moves the mouse by dx, dy; `release` ends
// the drag.
async function drag(page, dx, dy, release = true) {
  const handle = await box(page, 'qvpvHdl');
  const x = handle.left + handle.width / 2;
  const y = handle.top + handle.height / 2;
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x + dx, y + dy, { steps: 8 });
  if (release) await page.mouse.up();
}

const barLog = (page) => page.evaluate(() => window.barLog.slice());

// A page-level docking script as the runtime sees it: it keeps 30 pixels
// at the top and 20 at the bottom for bars of its own and logs the calls.
const dockingScript = () => {
  window._qvds = {};
  window._qvdsZIndex = 5;
  window._qvdsZIndexArray = [];
  window._qvdsTop = 30;
  window._qvdsBottom = 20;
  window.coop = [];
  window._qvdsCoopDock = (prefix, side, height) => window.coop.push(`dock ${prefix} ${side} ${height}`);
  window._qvdsCoopUnDock = (prefix) => window.coop.push(`undock ${prefix}`);
  window._qvdsCoopResize = () => window.coop.push('resize');
};

for (const family of families) {
  describe(`${family.name} menu bar`, () => {
    test('a button hovers, and pressed it opens its group below it with the pressed look', async () => {
      const page = await open(family, 'bar');
      const bar = await box(page, 'qvpvBtns');
      near(bar.left, 10, 0.5, 'floating bar left');
      near(bar.top, 10, 0.5, 'floating bar top');
      const rest = await box(page, 'qvpvMBtnFile');
      await assertLook(page, 'File', REST, 'at rest');

      await hover(page, 'qvpvMBtnFile');
      await assertLook(page, 'File', HOVER, 'hovered');
      assert.strictEqual((await box(page, 'qvpvPopFile')).shown, false, 'hovering alone opens nothing');

      await page.mouse.down();
      await page.mouse.up();
      await waitShown(page, 'qvpvPopFile', true);
      await assertLook(page, 'File', PRESSED, 'pressed');
      const button = await box(page, 'qvpvMBtnFile');
      const popup = await box(page, 'qvpvPopFile');
      near(popup.left, button.left + 2, 1, 'group left');
      near(popup.top, button.bottom + 2, 1, 'group top');
      // The edges replace padding, so the button keeps its size in every look.
      near(button.width, rest.width, 0.5, 'pressed width');
      near(button.height, rest.height, 0.5, 'pressed height');
      assert.deepStrictEqual(page.errors, []);
      await page.close();
    });

    test('moving along the bar with a group open switches groups; leaving closes it', async () => {
      const page = await open(family, 'bar');
      await click(page, 'qvpvMBtnFile');
      await waitShown(page, 'qvpvPopFile', true);
      await hover(page, 'qvpvMBtnLong');
      await waitShown(page, 'qvpvPopLong', true);
      assert.strictEqual((await box(page, 'qvpvPopFile')).shown, false, 'the first group closed');
      await assertLook(page, 'Long', PRESSED, 'entered with a group open');
      await assertLook(page, 'File', REST, 'left behind');
      const popup = await box(page, 'qvpvPopLong');
      // Offsets are whole pixels, the buttons' edges are not.
      near(popup.left, (await box(page, 'qvpvMBtnLong')).left + 2, 2, 'under its own button');

      await page.mouse.move(700, 550, { steps: 4 });
      await waitShown(page, 'qvpvPopLong', false);
      await assertLook(page, 'Long', REST, 'closed by the hide timer');
      assert.deepStrictEqual(page.errors, []);
      await page.close();
    });

    test('ShowOnMouseOver opens a group as the pointer enters its button', async () => {
      const page = await open(family, 'bar-hover');
      await hover(page, 'qvpvMBtnFile');
      await waitShown(page, 'qvpvPopFile', true);
      await assertLook(page, 'File', PRESSED, 'opened by mouse-over');
      // Chromium's offsets leave out the borders of the bar's tables, which
      // the browsers the runtime was made for counted.
      const button = await box(page, 'qvpvMBtnFile');
      near((await box(page, 'qvpvPopFile')).top, button.bottom + 2, 2, 'below the button of a bar in the page flow');
      await hover(page, 'qvpvMBtnLong');
      await waitShown(page, 'qvpvPopLong', true);
      assert.strictEqual((await box(page, 'qvpvPopFile')).shown, false);
      assert.deepStrictEqual(page.errors, []);
      await page.close();
    });

    test('a vertical bar opens a group beside its button', async () => {
      const page = await open(family, 'bar-vertical');
      await hover(page, 'qvpvMBtnLong');
      await assertLook(page, 'Long', HOVER, 'hovered');
      // These buttons act on click: mouse-down only presses.
      await hover(page, 'qvpvMBtnFile');
      await page.mouse.down();
      await assertLook(page, 'File', PRESSED, 'held down');
      assert.strictEqual((await box(page, 'qvpvPopFile')).shown, false, 'not open before the click');
      await page.mouse.up();
      await waitShown(page, 'qvpvPopFile', true);
      await assertLook(page, 'File', PRESSED, 'pressed, caption coloured');
      await assertLook(page, 'Long', REST, 'left behind');
      const button = await box(page, 'qvpvMBtnFile');
      const popup = await box(page, 'qvpvPopFile');
      // Chromium's offsets leave out the borders of the bar (a positioned
      // ancestor), which the browsers the runtime was made for counted.
      near(popup.left, button.right + (family.name === 'mozilla' ? -2 : -1), 2, 'group left at the button right');
      near(popup.top, button.top + 1, 2, 'group top');
      assert.deepStrictEqual(page.errors, []);
      await page.close();
    });

    test('a tab strip starts with its selected tab pressed and keeps the current tab', async () => {
      const page = await open(family, 'tabs');
      await assertLook(page, 'Home', PRESSED, 'selected at start');
      await hover(page, 'qvpvMBtnHome');
      await assertLook(page, 'Home', PRESSED, 'the current tab under the pointer');
      await hover(page, 'qvpvMBtnAbout');
      await assertLook(page, 'About', HOVER, 'another tab under the pointer');
      await assertLook(page, 'Home', PRESSED, 'the current tab after the pointer left');
      await page.mouse.down();
      await page.mouse.up();
      await page.mouse.move(700, 550, { steps: 4 });
      await assertLook(page, 'About', PRESSED, 'clicked tab is current');
      await assertLook(page, 'Home', REST, 'previous tab');
      assert.deepStrictEqual(await barLog(page), ['tab Home', 'tab About'], 'the selected tab was clicked at start');
      assert.deepStrictEqual(page.errors, []);
      await page.close();
    });

    test('the floating bar keeps its place in the window while the page scrolls', async () => {
      const page = await open(family, 'bar');
      await page.evaluate(() => {
        const tall = document.createElement('div');
        tall.style.cssText = 'position:absolute;left:0px;top:0px;width:1px;height:3000px';
        document.body.appendChild(tall);
      });
      await page.mouse.move(400, 300);
      await page.mouse.wheel(0, 400);
      await page.waitForFunction(() => (window.pageYOffset || document.body.scrollTop) > 0);
      // Mozilla notices the scrolling by polling every 25 ms.
      await page.waitForFunction(
          () => Math.abs(document.getElementById('qvpvBtns').getBoundingClientRect().top - 10) < 0.5);
      near((await box(page, 'qvpvBtns')).left, 10, 0.5, 'left');
      assert.deepStrictEqual(page.errors, []);
      await page.close();
    });

    test('dragging the bar by its handle moves it and runs the drag-end code', async () => {
      const page = await open(family, 'bar');
      const before = await box(page, 'qvpvBtns');
      await drag(page, 150, 100);
      const after = await box(page, 'qvpvBtns');
      near(after.left, before.left + 150, 1, 'moved right');
      near(after.top, before.top + 100, 1, 'moved down');
      assert.deepStrictEqual(await barLog(page), [`drag-end ${Math.round(after.left)},${Math.round(after.top)}`]);
      assert.strictEqual((await box(page, 'qvpvDock')).shown, false, 'no dock preview away from the edges');
      if (family.name === 'ie') {
        const frame = await box(page, 'qvpvMBIF');
        // Sizes are taken from whole-pixel offsets.
        for (const side of ['left', 'top', 'width', 'height']) {
          near(frame[side], after[side], 1, `overlay frame ${side}`);
        }
      }
      // The mouse is the page's again.
      assert.strictEqual(await page.evaluate(() => document.onmousemove), null);
      assert.deepStrictEqual(page.errors, []);
      await page.close();
    });

    test('dropped at the window top the bar docks there; dragged away it floats again', async () => {
      const page = await open(family, 'bar');
      await drag(page, 30, -8, false);
      const preview = await box(page, 'qvpvDock');
      assert.ok(preview.shown, 'the dock preview shows near the top');
      near(preview.top, 0, 0.5, 'preview at the top');
      await page.mouse.up();

      const width = await page.evaluate(() => document.documentElement.clientWidth);
      const docked = await box(page, 'qvpvBtns');
      near(docked.top, 0, 0.5, 'docked top');
      near(docked.left, 0, 0.5, 'docked left');
      near(docked.width, family.name === 'ie' ? width - 2 : width, 0.5, 'docked width');
      assert.strictEqual((await box(page, 'qvpvDock')).shown, false, 'preview hidden');
      const log = await barLog(page);
      assert.strictEqual(log.length, 2, log.join(' | '));
      assert.match(log[1], /^dock top \d+$/);
      const height = Number(log[1].split(' ')[2]);
      assert.strictEqual(await page.evaluate(() => document.body.style.paddingTop), `${height}px`, 'room for the bar');

      // A group of the docked bar opens just below it.
      await click(page, 'qvpvMBtnFile');
      await waitShown(page, 'qvpvPopFile', true);
      const below = (await box(page, 'qvpvMBtnFile')).bottom + 1;
      near((await box(page, 'qvpvPopFile')).top, below, 1, 'group below the docked bar');
      await page.evaluate(() => qvpvHideNow());

      await drag(page, 40, 200);
      const floating = await box(page, 'qvpvBtns');
      assert.ok(floating.top > 150, `floating again at ${floating.top}`);
      assert.ok(floating.width < width / 2, 'its own width again');
      assert.ok((await barLog(page)).includes('undock'));
      assert.strictEqual(await page.evaluate(() => document.body.style.paddingTop), '0px');
      assert.deepStrictEqual(page.errors, []);
      await page.close();
    });

    test('dropped at the window bottom the bar docks there; it can start docked there', async () => {
      const page = await open(family, 'bar');
      const height = await page.evaluate(() => window.innerHeight);
      const bar = await box(page, 'qvpvBtns');
      await drag(page, 0, height - bar.bottom - 2);
      const docked = await box(page, 'qvpvBtns');
      near(docked.bottom, height, 0.5, 'docked at the bottom');
      assert.match((await barLog(page)).pop(), /^dock bottom \d+$/);

      if (family.name === 'mozilla') {
        // Mozilla keeps the bar above a horizontal scroll bar.
        await page.evaluate(() => {
          const wide = document.createElement('div');
          wide.style.cssText = 'position:absolute;left:0px;top:0px;width:3000px;height:1px';
          document.body.appendChild(wide);
          qvpvDock('bottom');
        });
        near((await box(page, 'qvpvBtns')).bottom, height - 16, 0.5, 'docked above the horizontal scroll bar');
      }
      await page.close();

      const start = await open(family, 'bar-bottom');
      near((await box(start, 'qvpvBtns')).bottom, height, 0.5, 'docked at the bottom from the start');
      assert.match((await barLog(start)).join(), /^dock bottom \d+$/);
      assert.deepStrictEqual(start.errors, []);
      await start.close();
    });

    test('a docking script on the page is told of docking and keeps room and stacking order', async () => {
      const page = await open(family, 'bar', dockingScript);
      assert.strictEqual(await page.evaluate(() => _qvdsZIndex), 999, 'raised to the menu z-index');
      // The top zone reaches down past the script's own 30 pixels.
      await drag(page, 20, 5, false);
      const stacking = await page.evaluate(() => [_qvdsZIndexArray.length,
                                                   document.getElementById('qvpvBtns').style.zIndex]);
      assert.deepStrictEqual(stacking, [1, '1000'], 'the dragged bar stacks on top');
      near((await box(page, 'qvpvDock')).top, 30, 0.5, 'preview below the script\'s bars');
      await page.mouse.up();
      near((await box(page, 'qvpvBtns')).top, 30, 0.5, 'docked below the script\'s bars');
      const [call] = await page.evaluate(() => window.coop.slice());
      assert.match(call, /^dock qvpv top \d+$/);
      const height = Number(call.split(' ')[3]);
      assert.strictEqual(await page.evaluate(() => document.body.style.paddingTop), `${height + 30}px`);

      await drag(page, 0, 200);
      assert.deepStrictEqual(await page.evaluate(() => window.coop.slice(1)), ['undock qvpv']);
      const room = await page.evaluate(() => [document.body.style.paddingTop, document.body.style.paddingBottom]);
      assert.deepStrictEqual(room, ['30px', '20px'], 'the script\'s own room');
      await page.setViewportSize({ width: 700, height: 500 });
      await page.waitForFunction(() => window.coop.includes('resize'));
      assert.deepStrictEqual(page.errors, []);
      await page.close();
    });

    test('the accessor key walks the bar and its groups with the arrow keys, and Enter follows an item', async () => {
      const page = await open(family, 'bar');
      await page.keyboard.press('KeyM');
      assert.strictEqual(await page.evaluate(() => qvpvknMBI), -1, 'M alone is not the accessor');
      await page.keyboard.press('Alt+KeyM');
      await assertLook(page, 'File', HOVER, 'first button selected');
      await page.keyboard.press('ArrowRight');
      await assertLook(page, 'Long', HOVER, 'next button');
      await assertLook(page, 'File', REST, 'previous button');
      await page.keyboard.press('ArrowRight');
      await assertLook(page, 'File', HOVER, 'wrapped to the first button');
      await page.keyboard.press('ArrowLeft');
      await assertLook(page, 'Long', HOVER, 'wrapped to the last button');
      await page.keyboard.press('ArrowLeft');

      await page.keyboard.press('Enter');
      await waitShown(page, 'qvpvPopFile', true);
      await assertLook(page, 'File', PRESSED, 'Enter presses the button');
      await page.keyboard.press('ArrowDown');
      assert.strictEqual(await itemBackground(page, 'File_0'), ITEM_SELECTED, 'first item');
      await page.keyboard.press('ArrowDown');
      assert.strictEqual(await itemBackground(page, 'File_1'), ITEM_SELECTED, 'second item');
      assert.strictEqual(await itemBackground(page, 'File_0'), ITEM_REST, 'first item given back');
      await waitShown(page, 'qvpvPop0', true);
      await page.keyboard.press('ArrowRight');
      assert.strictEqual(await itemBackground(page, '0_0'), ITEM_SELECTED, 'into the nested group');
      await page.keyboard.press('ArrowDown');
      assert.strictEqual(await itemBackground(page, '0_1'), ITEM_SELECTED, 'down in the nested group');
      await page.keyboard.press('ArrowLeft');
      assert.strictEqual(await itemBackground(page, '0_1'), ITEM_REST, 'left the nested group');
      assert.strictEqual(await itemBackground(page, 'File_1'), ITEM_SELECTED, 'back at its item');
      await page.keyboard.press('ArrowDown');
      assert.strictEqual(await itemBackground(page, 'File_3'), ITEM_SELECTED, 'the divider is passed over');
      await page.keyboard.press('ArrowDown');
      assert.strictEqual(await page.evaluate(() => qvpvknMM), 0, 'past the last item back on the bar');
      await page.keyboard.press('ArrowUp');
      assert.strictEqual(await itemBackground(page, 'File_3'), ITEM_SELECTED, 'up enters at the last item');
      await page.keyboard.press('ArrowUp');
      assert.strictEqual(await itemBackground(page, 'File_1'), ITEM_SELECTED);
      await waitShown(page, 'qvpvPop0', true);
      await page.keyboard.press('ArrowRight');
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => location.hash === '#One');
      await waitShown(page, 'qvpvPopFile', false);
      assert.strictEqual(await page.evaluate(() => qvpvknMBI), -1, 'navigation ended');
      assert.strictEqual(await page.evaluate(() => qvpvSTMS), 300, 'show delay given back');
      assert.deepStrictEqual(page.errors, []);
      await page.close();
    });

    test('right from an open group moves to the next button, Escape leaves, and the accessor toggles', async () => {
      const page = await open(family, 'bar');
      await page.keyboard.press('Alt+KeyM');
      await page.keyboard.press('Enter');
      await waitShown(page, 'qvpvPopFile', true);
      await page.keyboard.press('ArrowDown');
      await page.keyboard.press('ArrowRight');
      await waitShown(page, 'qvpvPopLong', true);
      assert.strictEqual((await box(page, 'qvpvPopFile')).shown, false);
      await assertLook(page, 'Long', PRESSED, 'next button with its group');
      await page.keyboard.press('Escape');
      await waitShown(page, 'qvpvPopLong', false);
      await assertLook(page, 'Long', REST, 'after Escape');
      assert.strictEqual(await page.evaluate(() => qvpvknMBI), -1);

      await page.keyboard.press('Alt+KeyM');
      assert.strictEqual(await page.evaluate(() => qvpvknMBI), 0);
      await page.keyboard.press('Alt+KeyM');
      assert.strictEqual(await page.evaluate(() => qvpvknMBI), -1, 'the accessor ends navigation too');
      await assertLook(page, 'File', REST, 'after the accessor');
      assert.deepStrictEqual(page.errors, []);
      await page.close();
    });

    test('on a vertical bar up and down walk the buttons and right goes into the groups', async () => {
      const page = await open(family, 'bar-vertical');
      await page.keyboard.press('KeyM');
      await assertLook(page, 'File', HOVER, 'first button');
      await page.keyboard.press('ArrowDown');
      await assertLook(page, 'Long', HOVER, 'next button');
      await page.keyboard.press('ArrowUp');
      // Enter runs the button's click action as well as its mouse-down.
      await page.keyboard.press('Enter');
      await waitShown(page, 'qvpvPopFile', true);
      await page.keyboard.press('ArrowRight');
      assert.strictEqual(await itemBackground(page, 'File_0'), ITEM_SELECTED, 'into the group');
      await page.keyboard.press('ArrowDown');
      await waitShown(page, 'qvpvPop0', true);
      await page.keyboard.press('ArrowRight');
      assert.strictEqual(await itemBackground(page, '0_0'), ITEM_SELECTED, 'into the nested group');
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => location.hash === '#One');
      assert.strictEqual(await page.evaluate(() => qvpvknMBI), -1);
      assert.deepStrictEqual(page.errors, []);
      await page.close();
    });
  });
}

describe('ie8 to ie10 menu bar', () => {
  test('in XHTML a group opens right under its button, and the bar still drags and docks', async () => {
    const family = { name: 'ie', type: 12, layer: families.find((f) => f.name === 'ie').layer };
    const page = await open(family, 'bar');
    await click(page, 'qvpvMBtnFile');
    await waitShown(page, 'qvpvPopFile', true);
    const button = await box(page, 'qvpvMBtnFile');
    const popup = await box(page, 'qvpvPopFile');
    near(popup.left, button.left, 1, 'group left');
    near(popup.top, button.bottom, 1, 'group top');
    await page.evaluate(() => qvpvHideNow());
    await drag(page, 0, -8);
    near((await box(page, 'qvpvBtns')).top, 0, 0.5, 'docked at the top');
    assert.deepStrictEqual(page.errors, []);
    await page.close();
  });
});
