#!/bin/sh
# Runs a test program of a build tree on a virtual X screen (xvfb-run) as on the editor's first
# day: in a home of its own without the user's settings, in German, without leak reports.
# readme-screenshot.sh and guide-pictures.sh take their pictures through it; what else the
# program needs comes in the caller's environment.
#   on-virtual-screen.sh PROGRAM SCREEN [ARGUMENT ...]     (SCREEN e.g. 1600x1000x24)
set -eu
program=$1
screen=$2
shift 2
if [ ! -x "$program" ]; then
    echo "$program is missing: build the tree first" >&2
    exit 1
fi
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is missing (package xvfb)" >&2
    exit 1
fi
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config" "$home/data" "$home/cache" "$home/runtime"
chmod 700 "$home/runtime"
HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
XDG_RUNTIME_DIR=$home/runtime QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none LANG=de_DE.UTF-8 \
ASAN_OPTIONS=detect_leaks=0 \
    xvfb-run -a -s "-screen 0 $screen" "$program" "$@"
