#!/usr/bin/env bash
# Fresh Debian 12 machine, as root: installs what is missing, builds, prepares the program folder
# (build/, with database/ and save/) and starts the program. Without a display it runs under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
bash scripts/prepare-demo.sh build
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" build/orvanta "$@"
fi
exec build/orvanta "$@"
