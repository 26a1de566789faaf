// The surface front-ends' calls into Java with a real JVM: nothing before an
// init, and a host class that cannot take frame requests logged, cleared and skipped.
#include <android/log.h>
#include <gtest/gtest.h>

#include "Bindings/VXAnimationCallbacks.h"
#include "Render/VXPoly.h"
#include "Render/VXRenderPatch.h"
#include "Slide/VXSlideOutfit.h"
#include "Surface/VXSurfaceFrontEnd.h"
#include "Surface/VXSurfaceRequests.h"
#include "VXJvmFixture.h"
#include "VXLogCapture.h"

using VorlexaAnimation::VXSurfaceFrontEnd;
using VorlexaTest::LogCapture;

namespace {

class SurfaceFrontEnd : public VorlexaTest::JvmFixture {
protected:
    void TearDown() override {
        gEnv = nullptr;
        g_VM = nullptr;
        JvmFixture::TearDown();
    }
};

}  // namespace

TEST_F(SurfaceFrontEnd, NothingReachesJavaBeforeAnyInit) {
    LogCapture log;
    requestRenderGLSurface();
    requestRenderGLExternalSurface();
    requestRenderGLWallpaper();
    nativeUpdate();
    nativeOnAnimationStart(1);
    nativeImplicitOnAnimationEnd(2);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(nullptr, gEnv.load());
    EXPECT_EQ(nullptr, g_VM.load());
    EXPECT_TRUE(noPendingException("requests before init"));
}

TEST_F(SurfaceFrontEnd, InitKeepsTheEnvironmentAndItsVM) {
    VXSurfaceFrontEnd frontEnd("com/vlx/android/vorlexaanimation/glsurface/VXGLSurface", VXSurfaceFrontEnd::GL_SURFACE);
    LogCapture log;
    frontEnd.initRequestRender(env());
    frontEnd.initRequestRender(env());  // a new surface: the class is taken again
    EXPECT_EQ(env(), gEnv.load());
    EXPECT_EQ(vm(), g_VM.load());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SurfaceFrontEnd, HostThatCannotTakeRequestsIsLoggedAndSkipped) {
    struct Case {
        const char* name;
        const char* hostClass;
        const char* line;
    };
    const Case cases[] = {
        {"missing_class", "com/vlx/android/vorlexaanimation/glsurface/NoSuchSurface",
         "initRequestRender : com/vlx/android/vorlexaanimation/glsurface/NoSuchSurface not found !!!"},
        {"class_without_requestRenderView", "java/lang/Object",
         "initRequestRender : java/lang/Object.requestRenderView not found !!!"},
    };
    for (const Case& c : cases) {
        VXSurfaceFrontEnd frontEnd(c.hostClass, VXSurfaceFrontEnd::EXTERNAL_SURFACE);
        LogCapture log;
        frontEnd.initRequestRender(env());
        EXPECT_TRUE(noPendingException(c.name));
        EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, c.line)) << c.name;
        log.clear();
        frontEnd.requestRender();
        EXPECT_TRUE(log.lines().empty()) << c.name;
        EXPECT_TRUE(noPendingException(c.name));
    }
}

// Looked up on every call: a class or method that is not there is logged and
// the pending exception cleared, so none reaches the caller's Java frames.
TEST_F(SurfaceFrontEnd, CallsByNameLogTheMissingPieceAndClearTheException) {
    gEnv = env();
    struct Case {
        const char* name;
        const char* className;
        const char* method;
        const char* line;
    };
    const Case cases[] = {
        {"missing_class", "com/vlx/android/vorlexaanimation/glsurface/NoSuchSurface", "nativeUpdate",
         "nativeUpdate : NativesCls == NULL"},
        {"missing_method", "java/lang/Object", "nativeUpdate", "nativeUpdate : jMethod == NULL"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        VXSurfaceFrontEnd::callStaticByName("nativeUpdate", c.className, c.method, "()V", 0);
        EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, c.line)) << c.name;
        EXPECT_EQ(1u, log.lines().size()) << c.name;
        EXPECT_TRUE(noPendingException(c.name));
    }
    // A static method that is there is called: System.gc takes no argument.
    LogCapture log;
    VXSurfaceFrontEnd::callStaticByName("nativeUpdate", "java/lang/System", "gc", "()V", 0);
    EXPECT_TRUE(log.lines().empty());
}

// The deformation meshes are registered where the surface is initialised: a
// page-curl slide has no mesh before the first init and gets one after it.
TEST_F(SurfaceFrontEnd, InitGivesDeformedSlidesTheirMeshes) {
    VorlexaAnimation::VXSlideOutfit outfit;
    outfit.setIdentity();
    outfit.mSize = VorlexaAnimation::VXVector3(200, 100, 0);
    outfit.mDeformType = 1;
    VorlexaAnimation::VXRenderPatch before;
    EXPECT_FALSE(before.initialize(&outfit));
    EXPECT_EQ(nullptr, before.getPoly());

    VXSurfaceFrontEnd frontEnd("com/vlx/android/vorlexaanimation/glsurface/VXGLSurface", VXSurfaceFrontEnd::GL_SURFACE);
    frontEnd.initSurface(env(), 0);
    VorlexaAnimation::VXRenderPatch after;
    EXPECT_TRUE(after.initialize(&outfit));
    ASSERT_NE(nullptr, after.getPoly());
    EXPECT_EQ(static_cast<unsigned int>(VorlexaAnimation::VX_PATCH_PAGE), after.getPoly()->getGeometryType());
    EXPECT_TRUE(noPendingException("init"));
}
