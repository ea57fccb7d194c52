#!/usr/bin/env bash
# Installs the build into a scratch prefix, checks what went where, then plays
# the installed program from another folder after moving the whole tree: it
# finds its data through its own location, never through the source tree.
# Usage: install_test.sh <build folder> <version> <compiled-in data folder>
set -euo pipefail
build="$1" version="$2" compiledData="$3"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "install test: $*" >&2
  exit 1
}

prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" || fail "cmake --install failed: $(cat "$scratch/install.log")"

sizes=(16 24 32 48 64 128 256 512)
expected=(games/gapshot share/games/gapshot/settings.json share/games/gapshot/scenes/arcade.json
  share/games/gapshot/packs/showcase.zip share/games/gapshot/fonts/DejaVuSans.ttf
  share/applications/com.gapshot.game.desktop share/metainfo/com.gapshot.game.metainfo.xml share/man/man6/gapshot.6.gz
  share/doc/gapshot/copyright share/doc/gapshot/changelog.gz)
for size in "${sizes[@]}"; do expected+=("share/icons/hicolor/${size}x${size}/apps/com.gapshot.game.png"); done
for file in "${expected[@]}"; do
  [ -e "$prefix/$file" ] || fail "$file is not installed"
done
# The tools come only with their component; the packs' source folders stay in the source tree.
for file in games/gapshot-packserver games/gapshot-packbuilder share/games/gapshot/ASSETS.md share/games/gapshot/packs/showcase; do
  [ ! -e "$prefix/$file" ] || fail "$file is installed without being asked for"
done
entry="$prefix/share/applications/com.gapshot.game.desktop"
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
grep -qx 'Exec=.*' "$entry" && [ "$(sed -n 's/^Exec=//p' "$entry")" = "$prefix/games/gapshot" ] ||
  fail "the desktop entry's Exec line is not the installed program: $(grep '^Exec=' "$entry")"
grep -q '^Categories=Game;' "$entry" || fail "the desktop entry is not in the Game category"
appstreamcli validate --no-net "$prefix/share/metainfo/com.gapshot.game.metainfo.xml" >"$scratch/appstream.log" ||
  fail "the metainfo does not validate: $(cat "$scratch/appstream.log")"
zcat "$prefix/share/man/man6/gapshot.6.gz" >"$scratch/gapshot.6"
grep -q 'headless' "$scratch/gapshot.6" || fail "the man page lacks the options"

# Moved as a whole and started from elsewhere, with a fresh home.
moved="$scratch/moved"
mv "$prefix" "$moved"
mkdir -p "$scratch/elsewhere" "$scratch/home"
cd "$scratch/elsewhere"
play() {
  env -u GAPSHOT_ASSETS HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/data" XDG_CACHE_HOME="$scratch/home/cache" \
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$moved/games/gapshot" "$@"
}
[ "$(play --version)" = "gapshot $version" ] || fail "--version prints '$(play --version)'"
play --validate >"$scratch/validate.log" || fail "--validate fails: $(tail -5 "$scratch/validate.log")"
play --headless --prefs "$scratch/home/prefs.db" --scene menu --autoplay --matches 1 --seed 5 --pref-int levelNum=3 \
  >"$scratch/match.log" 2>"$scratch/match.err" || fail "the match run failed: $(tail -5 "$scratch/match.err")"
grep -q "DATA: the game's data comes from $moved/share/games/gapshot$" "$scratch/match.err" ||
  fail "the data came from elsewhere: $(grep 'DATA:' "$scratch/match.err")"
grep -q '^match 1 of 1: level 3 .* after ' "$scratch/match.log" || fail "no arcade match was played: $(cat "$scratch/match.log")"

# Without its data the program says where it looked, in one line, and stops.
rm -rf "$moved/share/games/gapshot"
if [ -e "$compiledData/settings.json" ]; then
  echo "install test: $compiledData holds an installed game; the missing-data case is left out"
else
  status=0
  play --headless --frames 1 >"$scratch/missing.log" 2>&1 || status=$?
  [ "$status" -eq 1 ] || fail "without data the program exits with $status"
  [ "$(wc -l <"$scratch/missing.log")" -eq 1 ] || fail "without data the program says more than one line: $(cat "$scratch/missing.log")"
  grep -q "no settings.json in $moved/share/games/gapshot or $compiledData" "$scratch/missing.log" ||
    fail "the message does not name the places looked: $(cat "$scratch/missing.log")"
fi
echo "install test: the installed game plays from $scratch/elsewhere"
