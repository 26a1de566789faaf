// A JVM inside the benchmark program, so the engine's natives run with a real
// environment, as when Java calls them.
#ifndef VORLEXA_BENCH_BENCHJVM_H
#define VORLEXA_BENCH_BENCHJVM_H

#include <jni.h>

namespace VorlexaBench {

// The program's JVM: it starts with the first call, on the calling thread,
// and lives as long as the program. Null when it could not be started.
//
// It has no class path: the engine's frame requests find no host class
// and go nowhere (on a device each is one static Java call per frame), and no
// Java code runs while a benchmark measures.
JavaVM* benchJvm();

// The environment of the calling thread, which is attached when the JVM does
// not know it; null without a JVM.
JNIEnv* benchJniEnv();

}  // namespace VorlexaBench

#endif
