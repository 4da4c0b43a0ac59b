#!/usr/bin/env bash
# Checks every include of src/ against the layer rule in src/layers.txt. Prints one line per
# include against it (file:line: what and why) and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/../src"
find . -name '*.cpp' -o -name '*.h' | sed 's#^\./##' | sort | xargs grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' /dev/null |
awk -v rules=layers.txt '
BEGIN {
    nlayer = 0
    while ((getline line < rules) > 0) {
        sub(/#.*/, "", line)
        n = split(line, w, /[[:space:]]+/)
        if (n == 0 || w[1] == "")
            continue
        if (w[1] == "layer") {
            ++nlayer
            for (i = 2; i <= n; ++i) level[w[i]] = nlayer
        } else if (w[1] == "serves") {
            for (i = 2; i <= n; ++i) serves[w[i]] = 1
        } else if (w[1] == "knows") {
            knows[w[2] SUBSEP w[3]] = 1
        } else if (w[1] == "exception") {
            exception[w[2] SUBSEP w[3]] = 1
        } else {
            printf "%s: unknown line \"%s\"\n", rules, line > "/dev/stderr"
            exit 2
        }
    }
    close(rules)
    bad = 0
}
function known(f) { return (f in level) || (f in serves) }
{
    # file:line:#include "dir/header.h"
    file = $0; sub(/:.*/, "", file)
    rest = substr($0, length(file) + 2)
    lineno = rest; sub(/:.*/, "", lineno)
    header = rest; sub(/^[^"]*"/, "", header); sub(/".*/, "", header)
    if (index(file, "/") == 0 || index(header, "/") == 0)
        next                    # main.cpp; generated forms ("ui_*.h")
    from = file; sub(/\/.*/, "", from)
    to = header; sub(/\/.*/, "", to)
    if (from == to || (file SUBSEP header) in exception)
        next
    why = ""
    if (!known(from))
        why = "folder " from " is not in src/layers.txt"
    else if (!known(to))
        why = "folder " to " is not in src/layers.txt"
    else if (to in serves)
        why = ""
    else if (from in serves)
        why = "a serving folder (" from ") includes only core and other serving folders"
    else if (level[to] > level[from] && !((from SUBSEP to) in knows))
        why = from " is below " to
    else if (level[to] == level[from])
        why = from " and " to " are one layer and do not include each other"
    if (from in serves && to == "core")
        why = ""
    if (why != "") {
        printf "src/%s:%s: includes \"%s\" against the layer rule: %s\n", file, lineno, header, why
        bad = 1
    }
}
END {
    if (bad)
        print "The layer rule is in src/README.md and, as checked, in src/layers.txt."
    exit bad
}'
