#!/usr/bin/env bash
# Measures sfumatrix-map one process per file: how long generate and keys
# take per file over many files (10,000 unless told otherwise).
#
#   scripts/measure-cli.sh [TOOL [COUNT]]
#
# TOOL defaults to build/cli/cli/sfumatrix-map (build it first, Release).
# Prints the wall time per file of each pass, and of starting /bin/true as
# often, which is the floor any one-process-per-file pass pays.
set -euo pipefail
cd "$(dirname "$0")/.."

tool="$(realpath "${1:-build/cli/cli/sfumatrix-map}")"
count="${2:-10000}"
[ -x "$tool" ] || { echo "manca $tool: costruire prima sfumatrix-map" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/keys" "$work/maps" "$work/traces"

# Key lists of 2 to 17 key colours, different in every file.
awk -v n="$count" -v dir="$work/keys" 'BEGIN {
    srand(9);
    for (f = 1; f <= n; f++) {
        file = sprintf("%s/%05d.txt", dir, f);
        keys = 2 + int(rand() * 16);
        for (k = 0; k < keys; k++)
            printf "%d %d %d\n", int(rand() * 256), int(rand() * 256), int(rand() * 256) > file;
        close(file);
    }
}'

now() { date +%s.%N; }
report() { # label start end
    awk -v l="$1" -v s="$2" -v e="$3" -v n="$count" \
        'BEGIN { printf "%-34s %8.3f s  %7.1f us/file\n", l, e - s, (e - s) * 1e6 / n }'
}

cd "$work"
echo "$count files, $(nproc) cores, $tool"

t0=$(now); for f in keys/*.txt; do /bin/true "$f"; done; t1=$(now)
report "/bin/true (process start only)" "$t0" "$t1"

t0=$(now); for f in keys/*.txt; do "$tool" generate "$f" >/dev/null; done; t1=$(now)
report "generate KEYFILE > /dev/null" "$t0" "$t1"

t0=$(now)
for f in keys/*.txt; do b="${f#keys/}"; "$tool" generate -o "maps/${b%.txt}.map" "$f"; done
t1=$(now)
report "generate -o OUT (fsync, rename)" "$t0" "$t1"

t0=$(now); for f in maps/*.map; do "$tool" keys "$f" >/dev/null; done; t1=$(now)
report "keys MAPFILE > /dev/null" "$t0" "$t1"

t0=$(now)
for f in maps/*.map; do b="${f#maps/}"; "$tool" keys --trace "traces/${b%.map}.txt" "$f" >/dev/null; done
t1=$(now)
report "keys --trace FILE (fsync, rename)" "$t0" "$t1"
