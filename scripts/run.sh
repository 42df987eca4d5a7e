#!/usr/bin/env bash
# Installs what is missing, builds Quarzel and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    exec xvfb-run -a -s '-screen 0 1600x1200x24' build/app/quarzel
fi
exec build/app/quarzel
