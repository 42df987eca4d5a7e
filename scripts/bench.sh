#!/usr/bin/env bash
# Installs what is missing, builds an optimised Quarzel and runs the
# benchmarks. Each prints its figures and targets; the script fails when a
# target is missed. Extra arguments go to every benchmark (for example
# --benchmark_filter=...).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh build-bench -DCMAKE_BUILD_TYPE=Release -DQUARZEL_BENCH=ON
export QT_QPA_PLATFORM=offscreen
export QT_QPA_FONTDIR=/usr/share/fonts/truetype/liberation
status=0
for bench in bench_drawing bench_window bench_change bench_save bench_startup bench_wyckoff bench_files; do
    echo "== $bench"
    build-bench/bench/$bench "$@" || status=1
done
if [[ $status -eq 0 ]]; then echo "== every target met"; else echo "== A TARGET WAS MISSED"; fi
exit $status
