#!/usr/bin/env bash
# Runs one JVM test class under -Xcheck:jni; any JNI warning fails the test.
# Usage: jvm-test.sh JAVA CLASSES LIBDIR PRELOAD MAINCLASS [ARGS...]
set -u
java=$1 classes=$2 libdir=$3 preload=$4 main=$5
shift 5
out=$(mktemp)
trap 'rm -f "$out"' EXIT
if [ -n "$preload" ]; then
  # The JVM itself is not instrumented: preload the sanitizer runtimes, leave
  # SIGSEGV to the JVM (it uses it on purpose) and skip leak checks of the JVM.
  export LD_PRELOAD="$preload"
  export ASAN_OPTIONS="detect_leaks=0:handle_segv=0:allow_user_segv_handler=1:use_sigaltstack=0:detect_stack_use_after_return=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi
"$java" -Xcheck:jni -Djava.library.path="$libdir" -cp "$classes" "$main" "$@" >"$out" 2>&1
rc=$?
cat "$out"
if grep -q -E 'WARNING in native method|FATAL ERROR in native method|JNI call made with exception pending' "$out"; then
  echo "jvm-test: -Xcheck:jni reported a problem" >&2
  exit 1
fi
exit $rc
