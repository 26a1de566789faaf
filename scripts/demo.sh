#!/usr/bin/env bash
# Builds the engine and renders the demo scene to PNG files under out/demo.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
dir="$root/build/release"
cmake -S "$root" -B "$dir" >/dev/null
cmake --build "$dir" -j "$(nproc)"
mkdir -p "$root/out/demo"
"$dir/bin/vxdemo" "$root/out/demo"
