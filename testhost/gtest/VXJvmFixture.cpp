#include "VXJvmFixture.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace VorlexaTest {
namespace {

// What -Xcheck:jni prints for a fault in native code.
const char* const kJniProblemMarks[] = {
    "WARNING in native method",
    "FATAL ERROR in native method",
    "JNI call made with exception pending",
};

// Everything the JVM prints itself (not System.out) passes through the
// vfprintf hook: -Xcheck:jni reports there, line by line, from any thread.
struct JvmOutput {
    std::mutex mutex;
    std::string partialLine;
    std::vector<std::string> problems;
};

JvmOutput& jvmOutput() {
    // Never destroyed: JVM threads may print during process exit.
    static auto* output = new JvmOutput();
    return *output;
}

bool isJniProblem(const std::string& line) {
    for (const char* mark : kJniProblemMarks) {
        if (line.find(mark) != std::string::npos) return true;
    }
    return false;
}

void takeJvmText(const char* text, size_t length) {
    JvmOutput& out = jvmOutput();
    std::lock_guard<std::mutex> guard(out.mutex);
    for (size_t i = 0; i < length; ++i) {
        if (text[i] != '\n') {
            out.partialLine += text[i];
            continue;
        }
        if (isJniProblem(out.partialLine)) out.problems.push_back(out.partialLine);
        out.partialLine.clear();
    }
}

extern "C" jint JNICALL printThroughHook(FILE* stream, const char* format, va_list args) {
    char small[2048];
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (length < 0) return length;
    std::string text;
    if (static_cast<size_t>(length) < sizeof small) {
        text.assign(small, static_cast<size_t>(length));
    } else {
        text.resize(static_cast<size_t>(length) + 1);
        va_copy(copy, args);
        std::vsnprintf(&text[0], text.size(), format, copy);
        va_end(copy);
        text.resize(static_cast<size_t>(length));
    }
    takeJvmText(text.data(), text.size());
    std::fwrite(text.data(), 1, text.size(), stream);
    return length;
}

JavaVM* startJvm() {
    std::string classPath = std::string("-Djava.class.path=") + VX_JAVA_CLASSES_DIR;
    std::string libraryPath = std::string("-Djava.library.path=") + VX_LIBRARY_DIR;
    JavaVMOption options[] = {
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {&classPath[0], nullptr},
        {&libraryPath[0], nullptr},
        // The test process keeps its own SIGINT/SIGTERM/SIGQUIT handling.
        {const_cast<char*>("-Xrs"), nullptr},
        // Several test processes run at once: a small heap, one GC thread, no
        // shared performance files in /tmp.
        {const_cast<char*>("-Xmx256m"), nullptr},
        {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
        {const_cast<char*>("-XX:-UsePerfData"), nullptr},
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&printThroughHook)},
    };
    JavaVMInitArgs args;
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(sizeof options / sizeof options[0]);
    args.options = options;
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) return nullptr;
    return vm;
}

size_t problemCount() {
    JvmOutput& out = jvmOutput();
    std::lock_guard<std::mutex> guard(out.mutex);
    // A problem line still waiting for its newline counts too.
    return out.problems.size() + (isJniProblem(out.partialLine) ? 1 : 0);
}

}  // namespace

JavaVM* JvmFixture::vm() {
    static JavaVM* theVm = startJvm();
    return theVm;
}

void JvmFixture::SetUp() {
    mProblemsAtStart = problemCount();
    JavaVM* jvm = vm();
    ASSERT_NE(jvm, nullptr) << "JNI_CreateJavaVM failed";
    void* env = nullptr;
    jint status = jvm->GetEnv(&env, JNI_VERSION_1_8);
    if (status == JNI_EDETACHED) status = jvm->AttachCurrentThread(&env, nullptr);
    ASSERT_EQ(status, JNI_OK) << "no JNI environment for the test thread";
    mEnv = static_cast<JNIEnv*>(env);
    // Room for the test's own local references, all freed in TearDown.
    ASSERT_EQ(mEnv->PushLocalFrame(256), 0);
    mFramePushed = true;
}

void JvmFixture::TearDown() {
    if (mEnv != nullptr) {
        noPendingException("end of test");
        if (mFramePushed) mEnv->PopLocalFrame(nullptr);
        mFramePushed = false;
    }
    const std::vector<std::string> problems = jniProblems();
    for (size_t i = mProblemsAtStart; i < problems.size(); ++i) {
        ADD_FAILURE() << "-Xcheck:jni: " << problems[i];
    }
    JvmOutput& out = jvmOutput();
    std::lock_guard<std::mutex> guard(out.mutex);
    if (isJniProblem(out.partialLine)) ADD_FAILURE() << "-Xcheck:jni: " << out.partialLine;
}

jclass JvmFixture::findClass(const char* name) {
    jclass cls = mEnv->FindClass(name);
    if (cls == nullptr) {
        noPendingException(name);
        ADD_FAILURE() << "class not found: " << name;
    }
    return cls;
}

bool JvmFixture::noPendingException(const char* where) {
    if (!mEnv->ExceptionCheck()) return true;
    mEnv->ExceptionDescribe();  // prints and clears it
    mEnv->ExceptionClear();
    ADD_FAILURE() << "Java exception pending at " << where << " (described above)";
    return false;
}

std::vector<std::string> JvmFixture::jniProblems() {
    JvmOutput& out = jvmOutput();
    std::lock_guard<std::mutex> guard(out.mutex);
    return out.problems;
}

}  // namespace VorlexaTest

#if defined(__SANITIZE_ADDRESS__)
// The JVM keeps much of what it allocates until the process ends and never
// frees it at exit; every such block comes through its own allocator entry
// points, which no engine allocation passes.  The engine's leaks still show.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
    return "leak:os::malloc\n"
           "leak:os::realloc\n"
           "leak:os::strdup\n";
}

extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

#if defined(__SANITIZE_THREAD__)
// The JVM's own code is not instrumented, and it orders its threads (and the
// memory it hands out) in ways ThreadSanitizer cannot see: the calls it makes
// into the sanitizer's interceptors (its own mutexes, memset, file descriptors)
// are ignored, and what is reported with a frame inside it is its own. The
// engine's races and lock order still show.
extern "C" __attribute__((visibility("default"), used)) const char* __tsan_default_suppressions() {
    return "called_from_lib:libjvm.so\n"
           "race:libjvm.so\n";
}
#endif
