#include "BenchJvm.h"

#include <cstdio>

namespace VorlexaBench {

namespace {

JavaVM* startJvm() {
    JavaVMOption options[] = {
        // The program keeps its own signal handling.
        {const_cast<char*>("-Xrs"), nullptr},
        // Other programs share the machine: a small heap, one GC thread, no
        // shared performance files in /tmp.
        {const_cast<char*>("-Xmx64m"), nullptr},
        {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
        {const_cast<char*>("-XX:-UsePerfData"), nullptr},
    };
    JavaVMInitArgs args{JNI_VERSION_1_8, static_cast<jint>(sizeof options / sizeof options[0]), options, JNI_FALSE};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &args) != JNI_OK) {
        std::fprintf(stderr, "vxbench: JNI_CreateJavaVM failed\n");
        return nullptr;
    }
    return vm;
}

}  // namespace

JavaVM* benchJvm() {
    static JavaVM* const vm = startJvm();
    return vm;
}

JNIEnv* benchJniEnv() {
    JavaVM* vm = benchJvm();
    if (vm == nullptr) return nullptr;
    void* env = nullptr;
    jint status = vm->GetEnv(&env, JNI_VERSION_1_8);
    if (status == JNI_EDETACHED) status = vm->AttachCurrentThread(&env, nullptr);
    return status == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

}  // namespace VorlexaBench
