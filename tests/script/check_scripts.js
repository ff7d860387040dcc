// Compiles every generated script named on the command line with V8 (as a
// classic script, the way a page loads it), runs it and its start-up
// (MenuBarInit) against a minimal page and prints one line per script:
//   <file> TAB ok|<error> TAB <DetectedBrowser> TAB <global function names>
'use strict';
const fs = require('fs');
const vm = require('vm');

function minimalPage() {
  const noop = () => {};
  const element = null;
  const document = {
    compatMode: 'CSS1Compat',
    readyState: 'complete',
    getElementById: () => element,
    getElementsByTagName: () => [],
    addEventListener: noop,
    attachEvent: noop,
  };
  const window = { addEventListener: noop, attachEvent: noop, pageXOffset: 0, pageYOffset: 0 };
  // Start-up registers on `this`, the window itself.
  return {
    attachEvent: noop,
    addEventListener: noop,
    document,
    window,
    Image: function Image() { this.src = ''; },
    setTimeout: () => 0,
    clearTimeout: noop,
    setInterval: () => 0,
  };
}

for (const file of process.argv.slice(2)) {
  const code = fs.readFileSync(file, 'utf8');
  let result = 'ok';
  let names = [];
  let detected = '';
  try {
    const script = new vm.Script(code, { filename: file });
    const context = vm.createContext(minimalPage());
    script.runInContext(context, { timeout: 1000 });
    names = Object.keys(context).filter((k) => typeof context[k] === 'function' && k !== 'Image' &&
                                                 k !== 'setTimeout' && k !== 'clearTimeout' && k !== 'setInterval' &&
                                                 k !== 'attachEvent' && k !== 'addEventListener');
    const key = Object.keys(context).find((k) => k.endsWith('DetectedBrowser'));
    detected = key ? String(context[key]) : '';
    const init = key && context[key.slice(0, -'DetectedBrowser'.length) + 'MenuBarInit'];
    if (init) init();
  } catch (e) {
    result = (e && e.name ? e.name + ': ' + e.message : String(e)).replace(/[\t\n\r]/g, ' ');
  }
  process.stdout.write(file + '\t' + result + '\t' + detected + '\t' + names.join(',') + '\n');
}
