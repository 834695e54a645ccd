#!/usr/bin/env bash
# Fresh Debian 12 machine, as root: installs what is missing, builds the program (with the fetcher
# and the demo-folder tool, not the tests), prepares the program folder (build/, with database/ and
# save/) and starts the program. Without a display it runs on a virtual one (Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh orvanta nadrel orvanta_make_demo_folder
bash scripts/prepare-demo.sh build
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found: starting orvanta on its own virtual display (Xvfb, 1280x800)."
  echo "Its windows are not shown on this screen. Stop it with Ctrl+C (it saves its data first)."
  exec xvfb-run -a -s "-screen 0 1280x800x24" build/orvanta "$@"
fi
exec build/orvanta "$@"
