#!/bin/sh
# Redraws the pictures of the user guide, help/pages/images (German) and help/pages/en/images
# (English): the editor's window with a small cooling circuit drawn from the starter library,
# the library dock, the style toolbar and the export and page dialogs, taken on a virtual X
# screen (xvfb-run) from the program itself. It only runs the test program of an existing build
# tree; build it first, e.g. with `make test` or
#   cmake --build build-test --target tst_guidepictures
# or let CMake do both: cmake --build build-test --target guide-pictures
# BUILD names another build tree.
set -eu
cd "$(dirname "$0")/.."
build=${BUILD:-build-test}
program=$build/tests/tst_guidepictures
if [ ! -x "$program" ]; then
    echo "$program is missing: build the tree first" >&2
    exit 1
fi
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is missing (package xvfb)" >&2
    exit 1
fi
pages=$(pwd)/help/pages
# A home of its own: the editor starts as on its first day, without the user's settings.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config" "$home/data" "$home/cache" "$home/runtime"
chmod 700 "$home/runtime"
HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
XDG_RUNTIME_DIR=$home/runtime QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none LANG=de_DE.UTF-8 \
ASAN_OPTIONS=detect_leaks=0 VELIN_GUIDE_PICTURES=$pages \
    xvfb-run -a -s "-screen 0 1600x1000x24" "$program" pictures
echo "written: $pages/images, $pages/en/images"
