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
out=$(pwd)/doc/using-ve-lin.png
mkdir -p doc
QT_SCALE_FACTOR=2 VELIN_README_SCREENSHOT=$out \
    sh scripts/on-virtual-screen.sh "$build/tests/tst_starterdata" 2560x1600x24 readmeScreenshot
echo "written: $out"
