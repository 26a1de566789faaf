#!/usr/bin/env bash
# Runs a command with a private, empty tmpfs over /sys/kernel/debug (a mount
# namespace of its own), so trace tests never touch the machine's kernel trace.
# Exits 77 (ctest: skipped) where mount namespaces are not available.
set -u
if ! command -v unshare >/dev/null 2>&1 || ! unshare -m true 2>/dev/null; then
  echo "with-private-debugfs: no mount namespace here; skipped"
  exit 77
fi
exec unshare -m --propagation private -- bash -c '
  mount -t tmpfs vxtrace /sys/kernel/debug 2>/dev/null || { echo "with-private-debugfs: cannot mount; skipped"; exit 77; }
  mkdir -p /sys/kernel/debug/tracing
  : >/sys/kernel/debug/tracing/trace_marker
  : >/sys/kernel/debug/tracing/tracing_enabled
  : >/sys/kernel/debug/vx-private-debugfs
  exec "$@"' with-private-debugfs "$@"
