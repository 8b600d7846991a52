#!/bin/bash
# Compares the speed of two or more velvik-analyse builds side by side: each round runs every
# build once, in turn, so that a busy spell on a shared machine falls on all of them alike;
# then the median and the range of each build's rate are printed.
#
#   scripts/snelheid.sh [-n ROUNDS] [-c "COMMAND"] BUILD BUILD...
#
# COMMAND is what each build runs, bench by default; for example
#   scripts/snelheid.sh -c "perft 11 start --bulk" old/velvik-analyse build/tools/velvik-analyse
# The runs are kept on one processor where taskset is available.
set -euo pipefail

rondes=5
commando=bench
while getopts "n:c:" optie; do
  case "$optie" in
    n) rondes="$OPTARG" ;;
    c) commando="$OPTARG" ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
if [ $# -lt 1 ]; then
  echo "gebruik: $0 [-n RONDES] [-c COMMANDO] VELVIK-ANALYSE..." >&2
  exit 2
fi
vast=()
if command -v taskset >/dev/null; then vast=(taskset -c 0); fi

# The rate one run reports: bench "... <rate> knopen/s" on stdout, perft "<rate> leaves/s" on
# stderr.
snelheid() {
  # shellcheck disable=SC2086  # the command is split into its words on purpose
  "${vast[@]}" "$1" $commando 2>&1 | grep -oE '[0-9]+ (knopen|leaves)/s' | tail -1 | cut -d' ' -f1
}

declare -A uitkomsten
for ((r = 1; r <= rondes; ++r)); do
  for b in "$@"; do
    uitkomsten[$b]+="$(snelheid "$b") "
  done
done
for b in "$@"; do
  echo "${uitkomsten[$b]}" | tr ' ' '\n' | grep . | sort -n |
    awk -v naam="$b" '{ a[NR] = $1 }
      END { printf "%s: mediaan %.2f M/s, van %.2f tot %.2f (%d rondes)\n",
            naam, a[int((NR + 1) / 2)] / 1e6, a[1] / 1e6, a[NR] / 1e6, NR }'
done
