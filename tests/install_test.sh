#!/usr/bin/env bash
# Installs the build into a temporary prefix, moves the installation, and
# starts the installed game from another folder: it finds its data from its
# own folder, and a file missing there stops it (no fall-back to the sources).
# Usage: install_test.sh BUILD_DIR BINDIR DATADIR (as CMake installs them)
set -euo pipefail
build=$1 bindir=$2 datadir=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cmake --install "$build" --prefix "$tmp/first" >/dev/null
mv "$tmp/first" "$tmp/moved"
exe="$tmp/moved/$bindir/grumbletusk"
data="$tmp/moved/$datadir"
cd /

out=$("$exe" --headless --frames 3 --dump 3)
grep -q '"gamestate":-1' <<<"$out" || { echo "installed game did not run: $out"; exit 1; }

rm "$data/images/manR1.png"
set +e
err=$("$exe" --headless --frames 3 2>&1 >/dev/null)
status=$?
set -e
[ "$status" -eq 1 ] || { echo "exit $status with a file missing, want 1: $err"; exit 1; }
grep -qF "images/manR1.png is missing; searched $data" <<<"$err" || { echo "unexpected message: $err"; exit 1; }
echo "ok: $exe"
