// A real JVM inside the test process, for tests of JNI code.
#ifndef VORLEXA_TESTHOST_VXJVMFIXTURE_H
#define VORLEXA_TESTHOST_VXJVMFIXTURE_H

#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

namespace VorlexaTest {

// The process has one JVM (a JVM cannot be created twice in a process): it
// starts with the first test that uses the fixture, runs with -Xcheck:jni,
// the Java host classes on its class path and the build's libraries on its
// library path, and is never destroyed.  Each test runs inside a local frame
// of its own, and fails when -Xcheck:jni reports a problem during it or when
// it leaves a Java exception pending.
class JvmFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The process's JVM; null when it could not be started.
    static JavaVM* vm();
    // The environment of the thread that runs the test.
    JNIEnv* env() const { return mEnv; }

    // A class of the host by its JNI name ("android/graphics/Bitmap"); null,
    // with a test failure, when it cannot be found.
    jclass findClass(const char* name);

    // False, with a test failure naming where and the exception described,
    // when a Java exception is pending; it is cleared either way.
    bool noPendingException(const char* where);

    // The lines -Xcheck:jni has reported in this process so far.
    static std::vector<std::string> jniProblems();

private:
    JNIEnv* mEnv = nullptr;
    bool mFramePushed = false;
    size_t mProblemsAtStart = 0;
};

}  // namespace VorlexaTest

#endif
