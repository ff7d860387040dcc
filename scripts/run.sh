#!/usr/bin/env bash
# Installs what is missing, builds, and starts the studio on the bundled
# example project (or, until the studio is built, prints the example with the
# command-line client).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
example=resources/examples/example.pvs
if [[ -x build/bin/pivora-studio ]]; then
  exec build/bin/pivora-studio "$example"
elif [[ -x build/bin/pivora && -f "$example" ]]; then
  exec build/bin/pivora dump "$example"
else
  echo "Built: $(ls build/bin)"
fi
