#!/usr/bin/env bash
# Starts the studio on the bundled example under Qt's offscreen platform and
# saves a picture of the main window (default docs/studio.png). Builds the
# studio first when it is missing. BUILD_DIR picks another build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
out=${1:-docs/studio.png}
if [[ ! -x "$build/bin/pivora-studio" ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$build" --target pivora-studio
fi
mkdir -p "$(dirname "$out")"
# A settings folder of its own, so that the picture shows the default layout.
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
XDG_CONFIG_HOME="$config" QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 \
  PIVORA_SHOWN_EXIT="$(realpath -m "$out")" \
  "$build/bin/pivora-studio" resources/examples/example.pvs
echo "Saved $out"
