// The six Java callbacks and the listener proxy, against a scripted JNI
// function table (the real JVM test comes with the Java object API).
#include <android/log.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <cstdarg>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Animation/VXAnimationListenerProxy.h"
#include "Animation/VXBasicAnimation.h"
#include "Bindings/VXAnimationCallbacks.h"
// gEnv and g_VM are owned by the surface front-ends; set here as their init would.
#include "Surface/VXSurfaceFrontEnd.h"
#include "VXLogCapture.h"

namespace {

// What the scripted Java side offers, and what the natives did with it.
struct FakeJava {
    // fakeGetEnv answers from this flag, and a successful fakeAttachCurrentThread sets it to true,
    // so one attach is enough for every later GetEnv of the same test.
    bool threadAttached = true;
    bool attachSucceeds = true;
    bool classExists = true;
    bool methodExists = true;
    bool callThrows = false;
    // Set by a failed lookup or a throwing call and reset in fakeExceptionClear alone. A test that
    // finds it false after a failure has therefore shown that the native code cleared the
    // exception itself.
    bool exceptionPending = false;

    int getJavaVMCalls = 0;
    int attachCalls = 0;
    int exceptionClears = 0;
    int localRefsDeleted = 0;
    std::vector<std::string> classes;
    std::vector<std::string> methods;
    std::vector<std::string> signatures;
    // The ids in call order, noted before a scripted throw, so a call that throws still leaves its
    // id here.
    std::vector<jint> calledIds;
};

// The JNI tables hold plain function pointers, which cannot carry state, so the fakes reach the
// current test's script through this pointer. They use it unchecked: it is valid from SetUp to
// TearDown, and a fake called outside that span would dereference null.
FakeJava* gFake = nullptr;
// Only the addresses of the two tokens matter. They stand in as opaque class and method handles,
// which the fakes compare to see that the natives pass on what the lookups returned.
int gClassToken = 0;
int gMethodToken = 0;

// Zero-initialised, so each entry that SetUp does not fill stays null. Native code that starts
// using a further JNI function needs a fake for it here, or the test calls through a null pointer.
JNINativeInterface_ gEnvTable{};
JNIEnv gFakeEnv{};
JNIInvokeInterface_ gVMTable{};
JavaVM gFakeVM{};

jint JNICALL fakeGetJavaVM(JNIEnv*, JavaVM** vm) {
    ++gFake->getJavaVMCalls;
    *vm = &gFakeVM;
    return JNI_OK;
}

jclass JNICALL fakeFindClass(JNIEnv*, const char* name) {
    gFake->classes.push_back(name);
    if (!gFake->classExists) {
        // Like the real FindClass, a failure shows twice: a null result and a pending exception.
        // The natives have to deal with both.
        gFake->exceptionPending = true;  // NoClassDefFoundError
        return nullptr;
    }
    return reinterpret_cast<jclass>(&gClassToken);
}

jmethodID JNICALL fakeGetStaticMethodID(JNIEnv*, jclass cls, const char* name, const char* signature) {
    EXPECT_EQ(reinterpret_cast<jclass>(&gClassToken), cls);
    gFake->methods.push_back(name);
    gFake->signatures.push_back(signature);
    if (!gFake->methodExists) {
        gFake->exceptionPending = true;  // NoSuchMethodError
        return nullptr;
    }
    return reinterpret_cast<jmethodID>(&gMethodToken);
}

// The C++ CallStaticVoidMethod of <jni.h> forwards to the va_list form.
void JNICALL fakeCallStaticVoidMethodV(JNIEnv*, jclass cls, jmethodID method, va_list args) {
    EXPECT_EQ(reinterpret_cast<jclass>(&gClassToken), cls);
    EXPECT_EQ(reinterpret_cast<jmethodID>(&gMethodToken), method);
    // The natives' methods take one int, as the "(I)V" signature says, so exactly one argument is
    // read; reading more would be undefined behaviour.
    gFake->calledIds.push_back(va_arg(args, jint));
    if (gFake->callThrows) {
        gFake->exceptionPending = true;
    }
}

jboolean JNICALL fakeExceptionCheck(JNIEnv*) { return gFake->exceptionPending ? JNI_TRUE : JNI_FALSE; }

void JNICALL fakeExceptionClear(JNIEnv*) {
    gFake->exceptionPending = false;
    ++gFake->exceptionClears;
}

void JNICALL fakeDeleteLocalRef(JNIEnv*, jobject) { ++gFake->localRefsDeleted; }

jint JNICALL fakeGetEnv(JavaVM*, void** env, jint) {
    if (!gFake->threadAttached) {
        *env = nullptr;
        // Tells the caller that the thread has to be attached before it can get an environment,
        // which leads it to AttachCurrentThread.
        return JNI_EDETACHED;
    }
    *env = &gFakeEnv;
    return JNI_OK;
}

jint JNICALL fakeAttachCurrentThread(JavaVM*, void** env, void*) {
    ++gFake->attachCalls;
    if (!gFake->attachSucceeds) {
        return JNI_ERR;
    }
    gFake->threadAttached = true;
    *env = &gFakeEnv;
    return JNI_OK;
}

// Puts the fake environment and VM behind real jni.h types, so the natives run unchanged. Each
// test changes the fake's flags first, then calls the natives and reads what was recorded.
class AnimationCallbacks : public testing::Test {
protected:
    void SetUp() override {
        // Must come before anything that can reach a fake. googletest builds a new fixture for
        // each test, so the script and its counters start from their defaults.
        gFake = &fake;
        gEnvTable.GetJavaVM = fakeGetJavaVM;
        gEnvTable.FindClass = fakeFindClass;
        gEnvTable.GetStaticMethodID = fakeGetStaticMethodID;
        gEnvTable.CallStaticVoidMethodV = fakeCallStaticVoidMethodV;
        gEnvTable.ExceptionCheck = fakeExceptionCheck;
        gEnvTable.ExceptionClear = fakeExceptionClear;
        gEnvTable.DeleteLocalRef = fakeDeleteLocalRef;
        gFakeEnv.functions = &gEnvTable;
        gVMTable.GetEnv = fakeGetEnv;
        gVMTable.AttachCurrentThread = fakeAttachCurrentThread;
        gFakeVM.functions = &gVMTable;
    }
    void TearDown() override {
        // The natives keep the VM in g_VM after their first call, so both globals are reset here.
        // Otherwise a later test would start as if a surface had already been set up, and
        // DoesNothingAndLogsNothingBeforeAnySurfaceInit would fail.
        gEnv = nullptr;
        g_VM = nullptr;
        gFake = nullptr;
    }
    // As a surface init leaves it: the environment known, the VM not yet, and
    // the proxies reporting through the callbacks.
    void initSurface() {
        // g_VM stays null on purpose: the first callback then has to fetch the VM through
        // GetJavaVM, which the tests count.
        gEnv = &gFakeEnv;
        VorlexaAnimation::installAnimationCallbacks();
    }

    FakeJava fake;
};

// One native with the Java method it must reach. The name serves twice: as the text expected in
// the native's log messages and as the suffix of the generated test name.
struct CallbackCase {
    const char* name;
    void (*callback)(int);
    const char* className;
    const char* methodName;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// CallbackCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const CallbackCase& c, std::ostream* os) { *os << c.name; }

const char* const kAnimationClass = "com/vlx/android/vorlexaanimation/animation/VXAnimation";
const char* const kSlideManagerClass = "com/vlx/android/vorlexaanimation/slide/VXSlideManager";

// The expected Java names are written out here rather than taken from the natives, so a renamed
// class or method on the native side fails the tests.
const std::vector<CallbackCase> kCallbacks = {
    {"nativeOnAnimationStart", nativeOnAnimationStart, kAnimationClass, "onVXAnimationStart"},
    {"nativeOnAnimationRepeat", nativeOnAnimationRepeat, kAnimationClass, "onVXAnimationRepeat"},
    {"nativeOnAnimationEnd", nativeOnAnimationEnd, kAnimationClass, "onVXAnimationEnd"},
    {"nativeImplicitOnAnimationStart", nativeImplicitOnAnimationStart, kSlideManagerClass,
     "onVXSlideImplicitAnimationStart"},
    {"nativeImplicitOnAnimationRepeat", nativeImplicitOnAnimationRepeat, kSlideManagerClass,
     "onVXSlideImplicitAnimationRepeat"},
    {"nativeImplicitOnAnimationEnd", nativeImplicitOnAnimationEnd, kSlideManagerClass,
     "onVXSlideImplicitAnimationEnd"},
};

// Uses WithParamInterface instead of TestWithParam because the fixture already derives from
// testing::Test, and a second Test base would be ambiguous.
class EachCallback : public AnimationCallbacks, public testing::WithParamInterface<CallbackCase> {};

}  // namespace

// initSurface is not called, so gEnv and g_VM are both null and the callback has to return before
// any JNI call.
TEST_P(EachCallback, DoesNothingAndLogsNothingBeforeAnySurfaceInit) {
    VorlexaTest::LogCapture log;
    GetParam().callback(3);
    EXPECT_TRUE(fake.classes.empty());
    EXPECT_TRUE(log.lines().empty());
}

// Two calls separate what is kept from what is repeated: the VM is fetched once, while the class
// and method are looked up on each call. The negative id must arrive unchanged.
TEST_P(EachCallback, CallsItsStaticJavaMethodWithTheId) {
    const CallbackCase& c = GetParam();
    VorlexaTest::LogCapture log;
    initSurface();
    c.callback(17);
    c.callback(-5);
    EXPECT_EQ((std::vector<std::string>{c.className, c.className}), fake.classes);
    EXPECT_EQ((std::vector<std::string>{c.methodName, c.methodName}), fake.methods);
    EXPECT_EQ((std::vector<std::string>{"(I)V", "(I)V"}), fake.signatures);
    EXPECT_EQ((std::vector<jint>{17, -5}), fake.calledIds);
    EXPECT_EQ(1, fake.getJavaVMCalls);  // the VM is kept after the first call
    EXPECT_EQ(0, fake.attachCalls);     // the GL thread is already known to the VM
    // One per call: each FindClass returns a new local reference. A frame loop that kept them
    // would fill the local reference table.
    EXPECT_EQ(2, fake.localRefsDeleted);
    EXPECT_TRUE(log.lines().empty());
}

// The exception has to be cleared as well as logged, since JNI allows very few calls while one is
// pending. No method lookup may follow, because there is no class to look in.
TEST_P(EachCallback, MissingClassIsLoggedClearedAndSkipped) {
    const CallbackCase& c = GetParam();
    VorlexaTest::LogCapture log;
    initSurface();
    fake.classExists = false;
    c.callback(1);
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, std::string(c.name) + " : NativesCls == NULL"));
    EXPECT_FALSE(fake.exceptionPending);
    EXPECT_TRUE(fake.methods.empty());
    EXPECT_TRUE(fake.calledIds.empty());
}

TEST_P(EachCallback, MissingMethodIsLoggedClearedAndSkipped) {
    const CallbackCase& c = GetParam();
    VorlexaTest::LogCapture log;
    initSurface();
    fake.methodExists = false;
    c.callback(1);
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, std::string(c.name) + " : jMethod == NULL"));
    EXPECT_FALSE(fake.exceptionPending);
    EXPECT_TRUE(fake.calledIds.empty());
    // The class was found before the method lookup failed, so its local reference must be released
    // on this early exit too.
    EXPECT_EQ(1, fake.localRefsDeleted);
}

// The first call finds the thread detached and attaches it, which sets threadAttached. The second
// call's GetEnv then succeeds, so the count stays at 1 while both ids arrive.
TEST_P(EachCallback, ThreadUnknownToTheVMIsAttachedOnce) {
    const CallbackCase& c = GetParam();
    VorlexaTest::LogCapture log;
    initSurface();
    fake.threadAttached = false;
    c.callback(4);
    c.callback(5);
    EXPECT_EQ(1, fake.attachCalls);
    EXPECT_EQ((std::vector<jint>{4, 5}), fake.calledIds);
}

TEST_P(EachCallback, FailedAttachIsLoggedAndSkipped) {
    const CallbackCase& c = GetParam();
    VorlexaTest::LogCapture log;
    // Set directly instead of through initSurface, so the callback starts from a known VM and a
    // null gEnv. This is why getJavaVMCalls must stay 0 below.
    g_VM = &gFakeVM;  // a front-end that kept the VM at init
    fake.threadAttached = false;
    fake.attachSucceeds = false;
    c.callback(4);
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, std::string("Failed AttachCurrentThread function in ") + c.name));
    EXPECT_TRUE(fake.classes.empty());
    EXPECT_EQ(0, fake.getJavaVMCalls);
}

// Both lookups succeed here and the Java method itself throws. One clear is expected, and the log
// line must name the callback.
TEST_P(EachCallback, ExceptionFromJavaIsClearedBeforeTheFrameGoesOn) {
    const CallbackCase& c = GetParam();
    VorlexaTest::LogCapture log;
    initSurface();
    fake.callThrows = true;
    c.callback(8);
    EXPECT_FALSE(fake.exceptionPending);
    EXPECT_EQ(1, fake.exceptionClears);
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, c.name));
}

// The generator returns the native's name, giving tests such as
// Natives/EachCallback.FailedAttachIsLoggedAndSkipped/nativeOnAnimationEnd. Names have to be
// unique and free of punctuation.
INSTANTIATE_TEST_SUITE_P(Natives, EachCallback, testing::ValuesIn(kCallbacks),
                         [](const testing::TestParamInfo<CallbackCase>& info) { return info.param.name; });

// Kind 0 reports to VXAnimation, kind 1 to VXSlideManager, and kind 2 to neither.
TEST_F(AnimationCallbacks, ProxyKindChoosesTheJavaClass) {
    initSurface();
    VorlexaAnimation::VXBasicAnimation animation;
    animation.setID(0xFFFFFFFFu);  // Java's -1
    VorlexaAnimation::VXAnimationListenerProxy explicitProxy(0);
    VorlexaAnimation::VXAnimationListenerProxy implicitProxy(1);
    VorlexaAnimation::VXAnimationListenerProxy silentProxy(2);
    explicitProxy.onAnimationStart(&animation);
    explicitProxy.onAnimationRepeat(&animation);
    explicitProxy.onAnimationEnd(&animation);
    implicitProxy.onAnimationStart(&animation);
    implicitProxy.onAnimationRepeat(&animation);
    implicitProxy.onAnimationEnd(&animation);
    silentProxy.onAnimationStart(&animation);
    silentProxy.onAnimationEnd(nullptr);
    // The explicit proxy would report for a real animation, so this call shows that a null one is
    // dropped by itself and not because of the proxy's kind.
    explicitProxy.onAnimationEnd(nullptr);
    EXPECT_EQ((std::vector<std::string>{"onVXAnimationStart", "onVXAnimationRepeat", "onVXAnimationEnd",
                                        "onVXSlideImplicitAnimationStart", "onVXSlideImplicitAnimationRepeat",
                                        "onVXSlideImplicitAnimationEnd"}),
              fake.methods);
    // Six reports from two proxies with three events each. The unsigned 0xFFFFFFFF must come out
    // as the int -1 in all of them.
    EXPECT_EQ(std::vector<jint>(6, -1), fake.calledIds);
}

// setID is not called, so the reports carry the default id 0. The updates at 0 and 10 cover the
// whole 10 ms, giving one start, one end and no repeat.
TEST_F(AnimationCallbacks, AnimationWithoutAnIdReportsZero) {
    initSurface();
    VorlexaAnimation::VXAnimationListenerProxy proxy(0);
    VorlexaAnimation::VXBasicAnimation animation(VorlexaAnimation::VXPropertyAnimation::OPACITY);
    animation.mDuration = 10;
    animation.setListener(&proxy);
    unsigned int now = 0;
    animation.update(now);
    now = 10;
    animation.update(now);
    animation.endAnimation(now);
    EXPECT_EQ((std::vector<std::string>{"onVXAnimationStart", "onVXAnimationEnd"}), fake.methods);
    EXPECT_EQ((std::vector<jint>{0, 0}), fake.calledIds);
}

// A C++ host receives the reports by installing its own callbacks, as the
// surface init installs the Java ones; before any install a proxy reports nothing.
TEST(AnimationListenerProxy, ReportsThroughTheInstalledCallbacksOfItsKindOnly) {
    // Static because the lambdas below must convert to plain function pointers and so cannot
    // capture a local. It is cleared first since it keeps its contents when the test is repeated
    // in one process.
    static std::vector<std::string> calls;
    calls.clear();
    VorlexaAnimation::VXBasicAnimation animation;
    animation.setID(7);
    VorlexaAnimation::VXAnimationListenerProxy explicitProxy(0);
    VorlexaAnimation::VXAnimationListenerProxy implicitProxy(1);
    VorlexaAnimation::VXAnimationListenerProxy silentProxy(5);
    explicitProxy.onAnimationStart(&animation);
    implicitProxy.onAnimationEnd(&animation);
    EXPECT_TRUE(calls.empty()) << "nothing installed";

    // setReports receives the address of this table, so static storage keeps it valid for as long
    // as it is installed.
    static const VorlexaAnimation::VXAnimationListenerProxy::Reports kReports = {
        {[](int id) { calls.push_back("start " + std::to_string(id)); },
         [](int id) { calls.push_back("repeat " + std::to_string(id)); },
         [](int id) { calls.push_back("end " + std::to_string(id)); }},
        {[](int id) { calls.push_back("implicit start " + std::to_string(id)); },
         [](int id) { calls.push_back("implicit repeat " + std::to_string(id)); },
         [](int id) { calls.push_back("implicit end " + std::to_string(id)); }},
    };
    VorlexaAnimation::VXAnimationListenerProxy::setReports(&kReports);
    // Each proxy gets four calls, but only six of the twelve report: the null animation is dropped
    // for every kind, and kind 5 has no row in the table.
    for (VorlexaAnimation::VXAnimationListenerProxy* proxy : {&explicitProxy, &implicitProxy, &silentProxy}) {
        proxy->onAnimationStart(&animation);
        proxy->onAnimationRepeat(&animation);
        proxy->onAnimationEnd(&animation);
        proxy->onAnimationEnd(nullptr);
    }
    EXPECT_EQ((std::vector<std::string>{"start 7", "repeat 7", "end 7", "implicit start 7", "implicit repeat 7",
                                        "implicit end 7"}),
              calls);
    // The installed table is shared by all proxies, so it is taken out again to keep later tests
    // from reporting into calls.
    VorlexaAnimation::VXAnimationListenerProxy::setReports(nullptr);
}
