#!/bin/sh
# Redraws doc/using-ve-lin.png, the picture of the README: a small cooling circuit drawn from
# the starter library in the editor's window on a virtual X screen (xvfb-run), at a scale of 2
# as on a high-density screen, so that the picture stays sharp where it is shown large. It only runs
# the test program of an existing build tree; build it first, e.g. with `make test` or
#   cmake --build build-test --target tst_starterdata
# BUILD names another build tree.
set -eu
cd "$(dirname "$0")/.."
build=${BUILD:-build-test}
program=$build/tests/tst_starterdata
if [ ! -x "$program" ]; then
    echo "$program is missing: build the tree first" >&2
    exit 1
fi
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is missing (package xvfb)" >&2
    exit 1
fi
out=$(pwd)/doc/using-ve-lin.png
mkdir -p doc
# A home of its own: the editor starts as on its first day, without the user's settings.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config" "$home/data" "$home/cache" "$home/runtime"
chmod 700 "$home/runtime"
HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
XDG_RUNTIME_DIR=$home/runtime QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none LANG=de_DE.UTF-8 \
QT_SCALE_FACTOR=2 ASAN_OPTIONS=detect_leaks=0 VELIN_README_SCREENSHOT=$out \
    xvfb-run -a -s "-screen 0 2560x1600x24" "$program" readmeScreenshot
echo "written: $out"
