#!/usr/bin/env bash
# Builds everything and runs every test: the release-with-assertions build,
# then the AddressSanitizer + UndefinedBehaviorSanitizer build, then the
# ThreadSanitizer stress tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
jobs=$(nproc)

build_and_test() {
  local name=$1 filter=$2
  shift 2
  local dir="$root/build/$name"
  echo "=== $name build ==="
  cmake -S "$root" -B "$dir" -DVX_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  echo "=== $name tests ==="
  (cd "$dir" && ctest --output-on-failure --timeout 600 -j "$jobs" $filter)
}

build_and_test release ""
build_and_test asan "" -DVX_SANITIZE=ON
build_and_test tsan "-R Stress" -DVX_TSAN=ON

# The fuzz targets of fuzz/ (clang, libFuzzer with ASan and UBSan): only they
# are built, and each runs a few seconds over the committed seed corpus.
echo "=== fuzz build ==="
cmake -S "$root" -B "$root/build/fuzz" -DVX_WERROR=ON -DVX_FUZZ=ON -DVX_BUILD_TESTS=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$root/build/fuzz" -j "$jobs" --target vxfuzz
echo "=== fuzz tests ==="
(cd "$root/build/fuzz" && ctest --output-on-failure --timeout 600 -j "$jobs")

echo "All tests passed."
