#!/bin/bash
# Compares the speed of two or more velvik-analyse builds side by side: each round runs every
# build once, in turn, so that a busy spell on a shared machine falls on all of them alike;
# then the median and the range of each build's rate are printed.
#
#   scripts/snelheid.sh [-n ROUNDS] [-p CORE] [-c "COMMAND"] BUILD BUILD...
#
# COMMAND is what each build runs, bench by default; for example
#   scripts/snelheid.sh -p 5 -c "perft 11 start --bulk" old/velvik-analyse build/tools/velvik-analyse
# With -p every run is kept on that one processor (with taskset): choose one that nothing else
# keeps busy (top, mpstat -P ALL). Without it the runs are not pinned.
set -euo pipefail

rondes=5
commando=bench
kern=
while getopts "n:c:p:" optie; do
  case "$optie" in
    n) rondes="$OPTARG" ;;
    c) commando="$OPTARG" ;;
    p) kern="$OPTARG" ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
if [ $# -lt 1 ]; then
  echo "gebruik: $0 [-n RONDES] [-p KERN] [-c COMMANDO] VELVIK-ANALYSE..." >&2
  exit 2
fi
if ! [[ "$rondes" =~ ^[1-9][0-9]*$ ]]; then
  echo "$0: het aantal rondes moet een getal zijn, niet '$rondes'" >&2
  exit 2
fi
vast=()
if [ -n "$kern" ]; then
  if ! [[ "$kern" =~ ^[0-9]+$ ]]; then
    echo "$0: de kern moet een nummer zijn, niet '$kern'" >&2
    exit 2
  fi
  if ! command -v taskset >/dev/null; then
    echo "$0: -p heeft taskset nodig" >&2
    exit 2
  fi
  # A core this machine lacks is refused here, not by every run.
  if ! taskset -c "$kern" true 2>/dev/null; then
    echo "$0: kern $kern is er niet" >&2
    exit 2
  fi
  vast=(taskset -c "$kern")
fi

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
# Each build's median, and beside it the ratio to the first build's median.
eerste=
for b in "$@"; do
  mediaan=$(echo "${uitkomsten[$b]}" | tr ' ' '\n' | grep . | sort -n |
    awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')
  [ -n "$eerste" ] || eerste=$mediaan
  echo "${uitkomsten[$b]}" | tr ' ' '\n' | grep . | sort -n |
    awk -v naam="$b" -v eerste="$eerste" '{ a[NR] = $1 }
      END { m = a[int((NR + 1) / 2)]
            printf "%s: mediaan %.2f M/s, van %.2f tot %.2f (%d rondes), %.3fx\n",
            naam, m / 1e6, a[1] / 1e6, a[NR] / 1e6, NR, (eerste > 0 ? m / eerste : 0) }'
done
