#!/usr/bin/env bash
# scripts/prepare-demo.sh in a fresh clone of the committed tree, in a folder with nothing beside it
# (no ../shared): the program folder gets 双色球 with its real draws, the original play way that the
# play-way list also holds, the system indicator sets of that shape and the user's (empty) own sets,
# so the program starts without a message box. A second run leaves everything as it is; without the
# demo history the script says so and fails. The demo-folder tool comes from the build.
set -euo pipefail
source_dir="$1"
tool="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
clone="$work/clone"
git clone --quiet --no-checkout "$source_dir" "$clone"
git -C "$clone" checkout --quiet "$(git -C "$source_dir" rev-parse HEAD)"
mkdir -p "$clone/build"
cp "$tool" "$clone/build/orvanta_make_demo_folder"
folder="$clone/build"
fail() { echo "FAIL: $*"; exit 1; }
gbk() { printf '%s' "$1" | iconv -f UTF-8 -t GBK; }

[[ ! -e "$work/shared" ]] || fail "something stands beside the clone"
bash "$clone/scripts/prepare-demo.sh" "$folder" >"$work/out" 2>&1 || { cat "$work/out"; fail "prepare-demo.sh failed"; }
draws="$(grep -c . "$clone/demo/ssq.txt")"
[[ "$draws" -ge 3000 ]] || fail "the demo history holds only $draws draws"
[[ "$(stat -c %s "$folder/database/basedata0.rec")" == "$((draws * 248))" ]] || fail "not every draw was imported"
grep -qaF "$(gbk 双色球)" "$folder/database/cps.typ" || fail "type 0 is not 双色球"
grep -q '^str_playway_site=123456+7' "$folder/save/datainfo.ini" || fail "the play way leaves numbers out"
[[ "$(iconv -f GBK -t UTF-8 "$folder/save/cpplaywayset.cps")" == $'原始玩法      123456+7\r' ]] ||
  fail "the play-way list does not hold the current play way"
grep -qaF "$(gbk '<<<主区常用指标')" "$folder/database/syszbcollect_p61.zbc" ||
  fail "no system indicator sets for 6 + 1 as GBK text"
grep -qa 'f_' "$folder/database/syszbcollect_p60.zbc" && fail "second-zone indicators in the sets of 6 + 0"
[[ -f "$folder/save/selfzbcollect.zbc" ]] || fail "no file of the user's own indicator sets"

before="$(cd "$folder" && find database save -type f -exec md5sum {} + | sort)"
bash "$clone/scripts/prepare-demo.sh" "$folder" >/dev/null 2>&1 || fail "a second run failed"
[[ "$(cd "$folder" && find database save -type f -exec md5sum {} + | sort)" == "$before" ]] ||
  fail "a second run changed the program folder"

rm "$clone/demo/ssq.txt"
if bash "$clone/scripts/prepare-demo.sh" "$work/other" >"$work/out" 2>&1; then fail "ran without the demo history"; fi
grep -q 'demo/ssq.txt' "$work/out" || fail "does not name the missing demo history"
echo "prepare-demo.sh makes a fresh clone's program folder ready on its own"
