#!/bin/sh
# Installs the browser tests' npm packages from package-lock.json when they
# are missing or not the locked version.
set -e
cd "$(dirname "$0")"
if node -e "
  const locked = require('./package-lock.json').packages['node_modules/playwright-core'].version;
  process.exit(require('./node_modules/playwright-core/package.json').version === locked ? 0 : 1);
" 2>/dev/null; then
  exit 0
fi
npm ci --no-audit --no-fund
