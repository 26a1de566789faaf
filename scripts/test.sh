#!/usr/bin/env bash
# Builds everything and runs every test: the release-with-assertions build,
# the same with clang, then the AddressSanitizer + UndefinedBehaviorSanitizer
# build, then the ThreadSanitizer stress tests, then the ARMv7 cross-build
# and its tests under emulation.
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

# The layer rule needs no build: a stray upward include fails at once.
echo "=== layers ==="
python3 "$root/scripts/check-layers.py"

build_and_test release ""
# The whole build and suite with the device's compiler.
build_and_test clang "" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
build_and_test asan "" -DVX_SANITIZE=ON
build_and_test tsan "-R Stress" -DVX_TSAN=ON
# The library and every test that needs neither a GL context nor a JVM,
# cross-built (32-bit pointers, long and time_t) and run case by case under
# qemu as a Cortex-A7 (see cmake/armv7-linux-gnueabihf.cmake). The export list
# test reads the ARM library with the cross toolchain's nm.
build_and_test armv7 "" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/armv7-linux-gnueabihf.cmake"

# The fuzz targets of fuzz/ (clang, libFuzzer with ASan and UBSan): only they
# are built, and each runs a few seconds over the committed seed corpus.
echo "=== fuzz build ==="
cmake -S "$root" -B "$root/build/fuzz" -DVX_WERROR=ON -DVX_FUZZ=ON -DVX_BUILD_TESTS=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$root/build/fuzz" -j "$jobs" --target vxfuzz
echo "=== fuzz tests ==="
(cd "$root/build/fuzz" && ctest --output-on-failure --timeout 600 -j "$jobs")

echo "All tests passed."
