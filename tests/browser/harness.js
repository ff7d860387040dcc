// What the browser tests share: the pages from script_page_writer, one
// headless Chromium, the three runtime families and small helpers that
// measure elements and move the real mouse.
//
// Chromium runs the Mozilla script as it is. The IE and Opera scripts run
// with a small layer that exists only here: attachEvent, detachEvent and
// fireEvent mapped onto the standard calls. The generated text is never
// changed.
//
// Environment: PIVORA_PAGE_WRITER (the writer program), PIVORA_BROWSER_OUT
// (a folder for the pages and the screenshots).
'use strict';
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { chromium } = require('playwright-core');

const out = process.env.PIVORA_BROWSER_OUT || fs.mkdtempSync(path.join(os.tmpdir(), 'pivora-browser-'));
const writer = process.env.PIVORA_PAGE_WRITER;

const ieEventLayer = () => {
  const attach = function (name, handler) { this.addEventListener(name.replace(/^on/, ''), handler, false); return true; };
  const detach = function (name, handler) { this.removeEventListener(name.replace(/^on/, ''), handler, false); };
  const fire = function (name) {
    const type = name.replace(/^on/, '');
    const event = /mouse|click/.test(type) ? new MouseEvent(type, { bubbles: true, cancelable: true })
                                           : new Event(type, { bubbles: true, cancelable: true });
    return this.dispatchEvent(event);
  };
  for (const target of [Window.prototype, Document.prototype, Element.prototype]) {
    target.attachEvent = attach;
    target.detachEvent = detach;
    target.fireEvent = fire;
  }
};

const families = [
  { name: 'mozilla', type: 6, layer: null },
  { name: 'ie', type: 5, layer: ieEventLayer },
  { name: 'opera', type: 10, layer: ieEventLayer },
];

// Writes the pages into their own folder (one per test program, as CTest
// runs the programs side by side) and starts the browser.
async function launch(name) {
  assert.ok(writer, 'PIVORA_PAGE_WRITER names the page writer');
  const pages = path.join(out, name);
  execFileSync(writer, [pages]);
  const context = await chromium.launchPersistentContext(fs.mkdtempSync(path.join(os.tmpdir(), 'pivora-chromium-')), {
    executablePath: '/usr/bin/chromium',
    headless: true,
    viewport: { width: 800, height: 600 },
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
           '--disable-sync', '--no-first-run'],
  });
  return {
    context,
    // Opens SCENARIO-TYPE.html; page.errors collects the page's script
    // errors. `pageScript` runs in the page before the page's own scripts.
    async open(family, scenario, pageScript = null) {
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (e) => errors.push(e.message));
      if (family.layer) await page.addInitScript(family.layer);
      if (pageScript) await page.addInitScript(pageScript);
      await page.goto('file://' + path.join(pages, `${scenario}-${family.type}.html`));
      page.errors = errors;
      return page;
    },
  };
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function box(page, id) {
  return page.evaluate((id) => {
    const e = document.getElementById(id);
    if (!e) return null;
    const r = e.getBoundingClientRect();
    const shown = getComputedStyle(e).display !== 'none' && r.width > 0;
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height, shown };
  }, id);
}

async function hover(page, id, dx = 0.5, dy = 0.5) {
  const b = await box(page, id);
  assert.ok(b, `element ${id} exists`);
  await page.mouse.move(b.left + b.width * dx, b.top + b.height * dy, { steps: 4 });
}

async function waitShown(page, id, shown, timeout = 3000) {
  await page.waitForFunction(([id, shown]) => {
    const e = document.getElementById(id);
    return !!e && (getComputedStyle(e).display !== 'none') === shown;
  }, [id, shown], { timeout });
}

const near = (a, b, tolerance, what) => assert.ok(Math.abs(a - b) <= tolerance, `${what}: ${a} is not within ${tolerance} of ${b}`);

module.exports = { out, families, ieEventLayer, launch, sleep, box, hover, waitShown, near };
