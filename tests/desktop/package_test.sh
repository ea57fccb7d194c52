#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks its fields, its
# file list and its Depends, then runs the packaged program from the unpacked tree.
# Usage: package_test.sh <build folder> <version>
set -euo pipefail
build="$1" version="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "package test: $*" >&2
  exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 || fail "cpack failed: $(cat "$scratch/cpack.log")"
deb="$scratch/gapshot_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$scratch")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = gapshot ] && [ "$(field Version)" = "$version" ] && [ "$(field Section)" = games ] ||
  fail "wrong control fields: $(dpkg-deb -f "$deb")"

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|; s|/$||' >"$scratch/files"
expected=(/usr/games/gapshot /usr/share/games/gapshot/settings.json /usr/share/games/gapshot/scenes/menu.json
  /usr/share/games/gapshot/packs/arena.zip /usr/share/applications/com.gapshot.game.desktop
  /usr/share/metainfo/com.gapshot.game.metainfo.xml /usr/share/man/man6/gapshot.6.gz
  /usr/share/icons/hicolor/48x48/apps/com.gapshot.game.png /usr/share/icons/hicolor/512x512/apps/com.gapshot.game.png
  /usr/share/doc/gapshot/copyright /usr/share/doc/gapshot/changelog.gz)
for file in "${expected[@]}"; do
  grep -qx "$file" "$scratch/files" || fail "$file is not in the package"
done
# Debian's fonts package provides the faces; the tools and the packs' sources stay out.
if grep -E '/fonts(/|$)|packserver|packbuilder|ASSETS\.md|/packs/[^/]+/' "$scratch/files" >"$scratch/unwanted"; then
  fail "the package holds $(tr '\n' ' ' <"$scratch/unwanted")"
fi
if grep -v '^/usr\(/\|$\)' "$scratch/files" | grep -vx '/\?' >"$scratch/outside"; then
  fail "files outside /usr: $(tr '\n' ' ' <"$scratch/outside")"
fi

depends="$(field Depends)"
# ",name,name,...," without the versions.
names=",$(sed 's/ *([^)]*)//g; s/ //g' <<<"$depends"),"
for package in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libbox2d2 libsqlite3-0 libcurl4 \
  libzip4 libutf8proc2 libstdc++6 fonts-dejavu-core; do
  [[ "$names" == *",$package,"* ]] || fail "Depends lacks $package: $depends"
done
[[ "$names" != *-dev,* ]] || fail "Depends names a development package: $depends"
[ "$(field Recommends)" = "xdg-utils, fonts-noto-color-emoji" ] || fail "Recommends is '$(field Recommends)'"

# The packaged program finds the packaged data beside it.
dpkg-deb -x "$deb" "$scratch/root"
# Debian's tools read the package's version from its changelog's first entry.
zcat "$scratch/root/usr/share/doc/gapshot/changelog.gz" >"$scratch/changelog"
changelogVersion="$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)"
[ "$changelogVersion" = "$version" ] || fail "the changelog's latest entry is $changelogVersion, the package $version"
[ "$(env -u GAPSHOT_ASSETS "$scratch/root/usr/games/gapshot" --version)" = "gapshot $version" ] || fail "the packaged --version is wrong"
env -u GAPSHOT_ASSETS "$scratch/root/usr/games/gapshot" --validate >"$scratch/validate.log" ||
  fail "the packaged program does not validate its data: $(tail -5 "$scratch/validate.log")"
echo "package test: $(basename "$deb") holds $(wc -l <"$scratch/files") entries; Depends: $depends"
