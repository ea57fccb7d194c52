#!/usr/bin/env bash
# Makes `apt-get source` work: when no deb-src entry is configured, adds one in
# a file of its own for every Debian binary entry (same mirror, suites and
# components), then updates the lists. Nothing else of apt's set-up changes.
set -euo pipefail
list=/etc/apt/sources.list.d/gapshot-debian-src.sources
sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"

has_sources() {
  grep -qsE '^[[:space:]]*(Types:.*deb-src|deb-src[[:space:]])' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
    /etc/apt/sources.list.d/*.sources
}
if has_sources; then exit 0; fi

# The Debian entries: deb822 stanzas whose URIs lead to a Debian archive,
# else one-line "deb" entries.
stanzas=$(
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    awk 'BEGIN { RS = ""; FS = "\n" }
      /(^|\n)Types:[^\n]*deb/ && /(^|\n)URIs:[^\n]*\/debian/ {
        for (i = 1; i <= NF; i++) {
          if ($i ~ /^#/) continue
          if ($i ~ /^Types:/) $i = "Types: deb-src"
          print $i
        }
        print ""
      }' "$f"
  done
)
lines=$( (cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true) | sed -n 's|^[[:space:]]*deb\([[:space:]].*/debian.*\)|deb-src\1|p')
if [ -n "$stanzas" ]; then
  entries=$stanzas
else
  entries=$lines
  list=${list%.sources}.list
fi
if [ -z "$entries" ]; then
  echo "web build: no Debian entry in apt's lists to take a source entry from" >&2
  exit 1
fi
echo "web build: enabling Debian's source lists in $list"
printf '%s\n' "$entries" | $sudo tee "$list" >/dev/null
$sudo apt-get update -qq
