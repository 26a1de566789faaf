#!/usr/bin/env bash
# Runs the peer-scene benchmarks of vxbench as their figures are taken: glibc's
# heap trimming off (with it, the driver's per-draw blocks are given back and
# faulted in again every frame), llvmpipe drawing on the calling thread, three
# repetitions with their medians. Both settings must be in the environment
# before the program starts, hence this script.
#
# Usage: bench/run-frame-bench.sh [VXBENCH] [benchmark options...]
#   VXBENCH defaults to build/release/bin/vxbench; options after it are passed
#   on (a later --benchmark_filter replaces the default one).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bench="$root/build/release/bin/vxbench"
if [ $# -gt 0 ] && [ -x "$1" ]; then
  bench=$1
  shift
fi
export GLIBC_TUNABLES=glibc.malloc.trim_threshold=4294967295
export LP_NUM_THREADS=0
export VXLOG_QUIET=1
exec "$bench" --benchmark_filter='BM_PeerScene|BM_SetUp' --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true "$@"
