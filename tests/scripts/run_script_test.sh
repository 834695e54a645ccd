#!/usr/bin/env bash
# scripts/run.sh on a copy of the scripts, with cmake, dpkg-query and xvfb-run replaced by recorders:
# it builds only the program, the fetcher and the demo-folder tool, and when it starts its own
# virtual display it says so and how to stop the program.
set -euo pipefail
source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/repo/build" "$work/fake"
cp -r "$source_dir/scripts" "$source_dir/program" "$source_dir/demo" "$work/repo/"
cat >"$work/fake/cmake" <<'FAKE'
#!/usr/bin/env bash
echo "cmake $*" >>"$RECORD"
FAKE
cat >"$work/fake/dpkg-query" <<'FAKE'
#!/usr/bin/env bash
printf 'install ok installed'
FAKE
cat >"$work/fake/xvfb-run" <<'FAKE'
#!/usr/bin/env bash
echo "xvfb-run $*" >>"$RECORD"
FAKE
printf '#!/usr/bin/env bash\nexit 0\n' >"$work/repo/build/orvanta_make_demo_folder"
chmod +x "$work/fake/"* "$work/repo/build/orvanta_make_demo_folder"
export RECORD="$work/record"
fail() { echo "FAIL: $*"; echo "--- output"; echo "$output"; echo "--- record"; cat "$RECORD"; exit 1; }
output="$(env -u DISPLAY -u WAYLAND_DISPLAY PATH="$work/fake:$PATH" bash "$work/repo/scripts/run.sh" 2>&1)" ||
  fail "run.sh failed"
build_line="$(grep -- '--build' "$RECORD" || true)"
[[ -n "$build_line" ]] || fail "no build"
for target in orvanta nadrel orvanta_make_demo_folder; do
  [[ " $build_line " == *" $target "* ]] || fail "target $target not built"
done
[[ "$(grep -c -- '--target' <<<"$build_line")" == 1 ]] || fail "builds every target"
grep -q 'xvfb-run .*build/orvanta' "$RECORD" || fail "program not started under Xvfb"
grep -qi 'virtual display' <<<"$output" || fail "does not say that it starts a virtual display"
grep -q 'Ctrl+C' <<<"$output" || fail "does not say how to stop"
echo "run.sh builds the program only and explains its virtual display"
