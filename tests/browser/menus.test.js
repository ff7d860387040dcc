// Drives generated menu pages in Chromium with real mouse moves, for the
// Mozilla, IE and Opera runtimes. The pages come from script_page_writer
// (tests/script/page_writer.cpp): a menu with File (Open, Recent files >
// One/Two/Three, a divider, Exit) and Long (60 entries), opened through
// qvpvShow/qvpvHide from links on the page, with ShowTimer 300, HideTimer 400,
// scrolling on and the menu bar off (harness.js: the browser and helpers).
'use strict';
const { test, describe, before, after } = require('node:test');
const assert = require('node:assert');
const path = require('path');
const { out, families, ieEventLayer, launch, sleep, box, hover, waitShown, near } = require('./harness');

const SHOW_DELAY = 300;
const HIDE_DELAY = 400;

let browser;

before(async () => {
  browser = await launch('pages');
});

after(async () => {
  if (browser) await browser.context.close();
});

const open = (family, scenario) => browser.open(family, scenario);

async function colours(page, id) {
  return page.evaluate((id) => {
    const item = document.getElementById('qvpvItm' + id);
    const cell = document.getElementById('qvpvCBr' + id);
    return { text: getComputedStyle(item).color, background: getComputedStyle(cell).backgroundColor };
  }, id);
}

for (const family of families) {
  describe(`${family.name} runtime`, () => {
    test('a group opens below its source element', async () => {
      const page = await open(family, 'basic');
      await hover(page, 'src');
      await waitShown(page, 'qvpvPopFile', true);
      const source = await box(page, 'src');
      const popup = await box(page, 'qvpvPopFile');
      near(popup.top, source.bottom, 1, 'popup top');
      near(popup.left, source.left, 1, 'popup left');
      assert.deepStrictEqual(page.errors, []);
      await page.close();
    });

    test('ShowInFrame opens a group at fixed coordinates', async () => {
      const page = await open(family, 'basic');
      await page.evaluate(() => qvpvShowInFrame('File', 200, 50));
      const popup = await box(page, 'qvpvPopFile');
      assert.ok(popup.shown);
      near(popup.left, 200, 0.5, 'left');
      near(popup.top, 51, 0.5, 'top, below a one-pixel source');
      assert.deepStrictEqual(page.errors, []);
      await page.close();
    });

    test('a nested group opens beside its item after the show delay, and the highlight follows the pointer', async () => {
      const page = await open(family, 'basic');
      await hover(page, 'src');
      await waitShown(page, 'qvpvPopFile', true);
      await hover(page, 'qvpvItmFile_0');
      assert.deepStrictEqual(await colours(page, 'File_0'),
                             { text: 'rgb(255, 255, 255)', background: 'rgb(10, 36, 106)' }, 'selected colours');

      const entering = Date.now();
      await hover(page, 'qvpvItmFile_1');
      assert.deepStrictEqual(await colours(page, 'File_0'),
                             { text: 'rgb(0, 0, 0)', background: 'rgb(212, 208, 200)' }, 'colours given back');
      const early = (await box(page, 'qvpvPop0')).shown;
      if (Date.now() - entering < SHOW_DELAY - 50) assert.strictEqual(early, false, 'not before the show delay');
      await waitShown(page, 'qvpvPop0', true);
      assert.ok(Date.now() - entering >= SHOW_DELAY, 'opened only after the show delay');

      const parent = await box(page, 'qvpvPopFile');
      const item = await box(page, 'qvpvCBrFile_1');
      const nested = await box(page, 'qvpvPop0');
      near(nested.left, parent.right - 4, 3, 'nested left against the parent right edge');
      near(nested.top, item.top, 5, 'nested top at its item');

      // The parent item stays highlighted while the pointer is in the nested
      // group (entered sideways, then down to its second item).
      await page.mouse.move(nested.left + 12, item.top + item.height / 2, { steps: 4 });
      await hover(page, 'qvpvItm0_1');
      assert.strictEqual((await colours(page, '0_1')).background, 'rgb(10, 36, 106)');
      assert.strictEqual((await colours(page, 'File_1')).background, 'rgb(10, 36, 106)');
      await page.screenshot({ path: path.join(out, `nested-menu-${family.name}.png`) });
      assert.deepStrictEqual(page.errors, []);
      await page.close();
    });

    test('leaving the menu hides it after the hide delay', async () => {
      const page = await open(family, 'basic');
      await hover(page, 'src');
      await waitShown(page, 'qvpvPopFile', true);
      await hover(page, 'qvpvItmFile_0');
      const leaving = Date.now();
      await page.mouse.move(700, 550, { steps: 4 });
      const early = (await box(page, 'qvpvPopFile')).shown;
      if (Date.now() - leaving < HIDE_DELAY - 100) assert.strictEqual(early, true, 'still open right after leaving');
      await waitShown(page, 'qvpvPopFile', false);
      assert.ok(Date.now() - leaving >= HIDE_DELAY, 'hidden only after the hide delay');
      // The highlighted item was given back its colours on closing.
      assert.strictEqual((await colours(page, 'File_0')).background, 'rgb(212, 208, 200)');
      await page.close();
    });

    test('with HideOnMouseOut off leaving an item does not hide the menu, but Hide still does', async () => {
      const page = await open(family, 'stay-open');
      await hover(page, 'src');
      await waitShown(page, 'qvpvPopFile', true);
      await hover(page, 'qvpvItmFile_0');
      await page.mouse.move(700, 550, { steps: 4 });
      await sleep(HIDE_DELAY * 3);
      assert.strictEqual((await box(page, 'qvpvPopFile')).shown, true);
      // The source's mouse-out calls Hide, which is not a mouse-out of the menu.
      await hover(page, 'src');
      await page.mouse.move(20, 20, { steps: 4 });
      await waitShown(page, 'qvpvPopFile', false);
      await page.close();
    });

    test('a popup that would cross the right or bottom window edge is moved or flipped', async () => {
      const page = await open(family, 'basic');
      const width = await page.evaluate(() => window.innerWidth);

      await hover(page, 'srcRight');
      await waitShown(page, 'qvpvPopFile', true);
      let source = await box(page, 'srcRight');
      let popup = await box(page, 'qvpvPopFile');
      assert.ok(popup.right <= width, `right edge ${popup.right} inside the window`);
      assert.ok(popup.left < source.left, 'moved left of its source');
      near(popup.top, source.bottom, 1, 'still below its source');

      await page.mouse.move(400, 300);
      await page.evaluate(() => qvpvHideNow());
      await hover(page, 'srcSide');
      await waitShown(page, 'qvpvPopFile', true);
      source = await box(page, 'srcSide');
      popup = await box(page, 'qvpvPopFile');
      near(popup.right, source.left, 1, "a 'right' popup flips to the left side of its source");

      await page.evaluate(() => qvpvHideNow());
      await hover(page, 'srcBottom');
      await waitShown(page, 'qvpvPopFile', true);
      source = await box(page, 'srcBottom');
      popup = await box(page, 'qvpvPopFile');
      near(popup.bottom, source.top, 1, "a 'below' popup flips above its source when there is more room there");
      await page.close();
    });

    test('a long group scrolls to exactly the window bottom', async () => {
      const page = await open(family, 'basic');
      await hover(page, 'srcLong');
      await waitShown(page, 'qvpvPopLong', true);
      await waitShown(page, 'qvpvSDLong', true);
      const before = await box(page, 'qvpvPopLong');
      assert.ok(before.bottom > 600, 'the group reaches below the window');
      await hover(page, 'qvpvSDLong');
      await waitShown(page, 'qvpvSDLong', false, 10000);
      const after = await box(page, 'qvpvPopLong');
      // The runtime's window bottom: Mozilla keeps 15 pixels free.
      const bottom = await page.evaluate(() => qvpvBH + qvpvSTA);
      near(after.bottom, bottom, 0.5, 'stops at the window bottom');
      assert.ok(after.top < before.top, 'moved up');
      assert.strictEqual((await box(page, 'qvpvSULong')).shown, true, 'the up bar appears');
      assert.deepStrictEqual(page.errors, []);
      await page.close();
    });

    test('PopupMode horizontal lays the items out in a row, centred under the source', async () => {
      const page = await open(family, 'horizontal');
      await hover(page, 'srcMid');
      await waitShown(page, 'qvpvPopFile', true);
      const first = await box(page, 'qvpvCBrFile_0');
      const last = await box(page, 'qvpvCBrFile_3');
      near(first.top, last.top, 1, 'one row');
      assert.ok(last.left > first.right - 1, 'items follow each other');
      const source = await box(page, 'srcMid');
      const popup = await box(page, 'qvpvPopFile');
      near(popup.left + popup.width / 2, source.left + source.width / 2, 2, 'centred under the source');
      // A nested group opens below the row, under its item.
      await hover(page, 'qvpvItmFile_1');
      await waitShown(page, 'qvpvPop0', true);
      const item = await box(page, 'qvpvCBrFile_1');
      const nested = await box(page, 'qvpvPop0');
      near(nested.top, popup.bottom, 4, 'nested group below the row');
      assert.ok(nested.left < item.right && nested.right > item.left, 'nested group under its item');
      assert.deepStrictEqual(page.errors, []);
      await page.close();
    });
  });
}

// IE-only features whose effect Chromium can show: IE10 writes the standard
// opacity, clip works on positioned elements, select boxes hide, and the
// shadow and overlay elements are plain positioned elements.
describe('ie runtime extras', () => {
  const ie = (type) => ({ name: 'ie', type, layer: ieEventLayer });

  test('IE10 fades a popup in and out through opacity, with shadows and an overlay frame', async () => {
    const page = await open(ie(14), 'ie-fade');
    await hover(page, 'src');
    await waitShown(page, 'qvpvPopFile', true);
    await page.waitForFunction(() => getComputedStyle(document.getElementById('qvpvPopFile')).opacity === '1');
    // The shadows appear once the fade is done: four layers, offset by the
    // shadow offsets (4, 4) from the popup.
    await page.waitForFunction(() => qvpvSdw.length === 4 && qvpvSdw.every((d) => d.style.display === 'block'));
    const layout = await page.evaluate(() => {
      const popup = document.getElementById('qvpvPopFile');
      const frame = document.getElementById('qvpvIFFile');
      return { popup: [popup.offsetLeft, popup.offsetTop, popup.offsetWidth, popup.offsetHeight],
               shadow: [qvpvSdw[0].offsetLeft, qvpvSdw[0].offsetTop, qvpvSdw[0].style.opacity],
               frame: frame && [frame.offsetLeft, frame.offsetTop, frame.offsetWidth, frame.offsetHeight,
                                frame.style.opacity, frame.style.display] };
    });
    const [x, y, w, h] = layout.popup;
    assert.deepStrictEqual(layout.shadow, [x + 4, y + 3 + 4, '0.06']);
    assert.deepStrictEqual(layout.frame, [x, y, w, h, '0', 'block']);

    await page.mouse.move(700, 550, { steps: 4 });
    await waitShown(page, 'qvpvPopFile', false);
    const after = await page.evaluate(() => ({
      opacity: Number(document.getElementById('qvpvPopFile').style.opacity),
      shadows: qvpvSdw.length,
      frame: document.getElementById('qvpvIFFile').style.display,
    }));
    assert.ok(after.opacity < 0.2, `faded out before closing (opacity ${after.opacity})`);
    assert.deepStrictEqual([after.shadows, after.frame], [0, 'none']);
    assert.deepStrictEqual(page.errors, []);
    await page.close();
  });

  test('the scroll effect slides a popup out of its source behind a clip, then resets the clip', async () => {
    const page = await open(ie(13), 'ie-scroll');
    const clips = [];
    await page.exposeFunction('recordClip', (clip) => clips.push(clip));
    await page.evaluate(() => {
      const popup = document.getElementById('qvpvPopFile');
      new MutationObserver(() => recordClip(popup.style.clip)).observe(popup, { attributes: true });
    });
    await hover(page, 'src');
    await waitShown(page, 'qvpvPopFile', true);
    await page.waitForFunction(() => qvpvSA === false);
    await sleep(50);
    const source = await box(page, 'src');
    const popup = await box(page, 'qvpvPopFile');
    near(popup.top, source.bottom, 1, 'ends below its source');
    assert.ok(clips.some((c) => /px/.test(c)), `clipped while sliding: ${clips.join(' | ')}`);
    // IE8 to IE10 pages in XHTML mode get the four-value reset.
    assert.strictEqual(clips[clips.length - 1], 'rect(auto, auto, auto, auto)');
    await page.close();
  });

  test('select boxes are hidden while a menu is open', async () => {
    const page = await open(ie(5), 'ie-selects');
    const visibility = () => page.evaluate(() => getComputedStyle(document.getElementById('pageSelect')).visibility);
    assert.strictEqual(await visibility(), 'visible');
    await hover(page, 'src');
    await waitShown(page, 'qvpvPopFile', true);
    assert.strictEqual(await visibility(), 'hidden');
    await page.evaluate(() => qvpvHideNow());
    assert.strictEqual(await visibility(), 'visible');
    await page.close();
  });
});
