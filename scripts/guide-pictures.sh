#!/bin/sh
# Redraws the pictures of the user guide, help/pages/images (German) and help/pages/en/images
# (English): the editor's window with a small cooling circuit drawn from the starter library,
# the library dock, the style toolbar and the export and page dialogs, taken on a virtual X
# screen from the program itself. It only runs the test program of an existing build tree;
# build it first, e.g. with `make test` or
#   cmake --build build-test --target tst_guidepictures
# or let CMake do both: cmake --build build-test --target guide-pictures
# BUILD names another build tree.
set -eu
cd "$(dirname "$0")/.."
build=${BUILD:-build-test}
pages=$(pwd)/help/pages
VELIN_GUIDE_PICTURES=$pages \
    sh scripts/on-virtual-screen.sh "$build/tests/tst_guidepictures" 1600x1000x24 pictures
echo "written: $pages/images, $pages/en/images"
