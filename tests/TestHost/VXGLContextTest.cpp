/*
 * Checks that a GL context has the promised framebuffer, reads pixels back in the right place,
 * reports errors, and behaves when it is released, recreated or shared between threads. The
 * fixture tests start with a current context, while the plain tests build their own GLContext so
 * that they can control its lifetime. In both, raw GL calls draw into whatever context is current
 * on the calling thread, and the result is then compared through the context's read-back.
 * Read-back coordinates count from the top left, whereas GL's scissor box and NDC count from the
 * bottom.
 */
#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "VXGLContext.h"
#include "VXGLTest.h"
#include "VXQuadPainter.h"

using namespace VorlexaTest;

namespace {

const Rgba kRed{255, 0, 0, 255};
const Rgba kGreen{0, 255, 0, 255};
const Rgba kBlue{0, 0, 255, 255};

// Paints whichever framebuffer is bound at the moment of the call. glClear also obeys the scissor
// box, which lets OddSizeTest use this to paint one row at a time.
void clearTo(float r, float g, float b, float a) {
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

class GLContextTest : public GLTest {
protected:
    void SetUp() override {
        // The base comes first because painter.init() issues GL calls, and those need the current
        // context that the base sets up.
        GLTest::SetUp();
        ASSERT_TRUE(painter.init());
    }
    void TearDown() override {
        // Released before the base teardown, while the context that owns the painter's GL objects
        // is still there.
        painter.release();
        GLTest::TearDown();
    }
    QuadPainter painter;
};

}  // namespace

TEST_F(GLContextTest, ConfigHasRgba8Depth24Stencil8) {
    const GLenum names[] = {GL_RED_BITS, GL_GREEN_BITS, GL_BLUE_BITS, GL_ALPHA_BITS, GL_DEPTH_BITS, GL_STENCIL_BITS};
    // Same order as names. The comparison is exact, so a config with more bits than listed fails
    // just like one with fewer.
    const GLint expected[] = {8, 8, 8, 8, 24, 8};
    for (size_t i = 0; i < 6; ++i) {
        GLint bits = 0;
        glGetIntegerv(names[i], &bits);
        EXPECT_EQ(expected[i], bits) << "GL enum 0x" << std::hex << names[i];
    }
    EXPECT_TRUE(context().isCurrent());
    EXPECT_EQ(320, context().width());
    EXPECT_EQ(240, context().height());
}

TEST_F(GLContextTest, QuadInTheTopHalfReadsBackAtTheTop) {
    clearTo(0, 0, 1, 1);
    // NDC y grows upward, so y in [0, 1] is the top half; x in [-1, 0] the left.
    painter.fillNdc(-1, 0, 0, 1, 1, 0, 0, 1);
    const RgbaImage frame = context().readPixels();
    ASSERT_FALSE(frame.empty()) << context().lastError();
    ASSERT_EQ(320, frame.width());
    ASSERT_EQ(240, frame.height());
    struct Probe {
        const char* where;
        int x, y;
        Rgba expected;
    };
    // The frame is 320 by 240, so NDC x = 0 falls at (0 + 1) / 2 * 320 = column 160 and NDC y = 0
    // at row 120. The quad therefore covers columns 0 to 159 and rows 0 to 119. The probes sit on
    // both sides of these edges, so a flipped frame or an off-by-one shows.
    const Probe probes[] = {
        {"top-left corner", 0, 0, kRed},
        {"last pixel of the quad", 159, 119, kRed},
        {"just right of the quad", 160, 0, kBlue},
        {"just below the quad", 0, 120, kBlue},
        {"bottom-left corner", 0, 239, kBlue},
        {"bottom-right corner", 319, 239, kBlue},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.where);
        EXPECT_EQ(p.expected, frame.at(p.x, p.y));
        // The same pixel is fetched as part of a frame, singly, and through the fixture's matcher,
        // so the three paths must agree on orientation.
        EXPECT_EQ(p.expected, context().pixel(p.x, p.y));
        EXPECT_TRUE(pixelNear(p.x, p.y, p.expected.r, p.expected.g, p.expected.b, p.expected.a));
    }
}

TEST_F(GLContextTest, FillPixelsCountsFromTheTopLeft) {
    clearTo(0, 0, 0, 1);
    // Starting at (20, 10) with size 30 by 20, the fill covers columns 20 to 49 and rows 10 to 29.
    // The first two probes are its opposite corners; the other four lie one pixel beyond each
    // edge.
    painter.fillPixels(20, 10, 30, 20, width(), height(), 0, 1, 0, 1);
    expectPixelNear(20, 10, 0, 255, 0, 255);
    expectPixelNear(49, 29, 0, 255, 0, 255);
    expectPixelNear(19, 10, 0, 0, 0, 255);
    expectPixelNear(50, 10, 0, 0, 0, 255);
    expectPixelNear(20, 9, 0, 0, 0, 255);
    expectPixelNear(20, 30, 0, 0, 0, 255);
}

TEST_F(GLContextTest, ReadBackIgnoresTheEngineFramebufferAndPackState) {
    // Red goes to the default framebuffer before another one is bound. The later green clear lands
    // in the texture, so a read from the wrong framebuffer returns green.
    clearTo(1, 0, 0, 1);
    GLuint texture = 0;
    GLuint framebuffer = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 8, 8, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    ASSERT_EQ(static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE), glCheckFramebufferStatus(GL_FRAMEBUFFER));
    clearTo(0, 1, 0, 1);
    // GL's default is 4, so a value of 8 afterwards shows that the read-back put the caller's
    // setting back and did not just reset it.
    glPixelStorei(GL_PACK_ALIGNMENT, 8);

    EXPECT_EQ(kRed, context().readPixels().at(5, 5));
    EXPECT_EQ(kRed, context().pixel(5, 5));
    GLint bound = 0;
    GLint alignment = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    EXPECT_EQ(static_cast<GLint>(framebuffer), bound);
    EXPECT_EQ(8, alignment);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
}

// An odd width makes rows of 4 * 33 bytes, which a pack alignment of 8 would pad.
class OddSizeTest : public GLTest {
protected:
    OddSizeTest() : GLTest(33, 7) {}
};

TEST_F(OddSizeTest, EveryRowReadsBackInPlace) {
    // Each row is 132 bytes, which this alignment would round up to 136. If the read-back ignored
    // that, every later row would slip by one more pixel.
    glPixelStorei(GL_PACK_ALIGNMENT, 8);
    glEnable(GL_SCISSOR_TEST);
    for (int y = 0; y < 7; ++y) {
        // Scissor rows count from the bottom: row y from the top is 6 - y.
        glScissor(0, 6 - y, 33, 1);
        // Red is 0, 40, 80 and so on up to 240, which still fits in a byte and tells the rows
        // apart. Dividing by 255 makes the 8-bit framebuffer store exactly y * 40.
        clearTo(static_cast<float>(y * 40) / 255.0f, 0, 1, 1);
    }
    glDisable(GL_SCISSOR_TEST);
    const RgbaImage frame = context().readPixels();
    ASSERT_FALSE(frame.empty());
    for (int y = 0; y < 7; ++y) {
        for (int x : {0, 16, 32}) {
            EXPECT_EQ((Rgba{static_cast<uint8_t>(y * 40), 0, 255, 255}), frame.at(x, y)) << x << ", " << y;
        }
    }
}

TEST(GLContext, ErrorsAreReportedNotThrown) {
    GLContext context;
    struct Size {
        const char* what;
        int width, height;
    };
    // All sizes go through one object, so each refusal must also leave it uncreated and ready for
    // another attempt. The successful create further down depends on this.
    const Size refused[] = {{"zero width", 0, 10}, {"zero height", 10, 0}, {"negative", -5, 10},
                            {"beyond the largest side", RgbaImage::kMaxSide + 1, 10}};
    for (const Size& s : refused) {
        EXPECT_FALSE(context.create(s.width, s.height)) << s.what;
        EXPECT_FALSE(context.lastError().empty()) << s.what;
        EXPECT_FALSE(context.isCreated()) << s.what;
    }

    // Without a context, making current, recreating and reading all fail, but releasing succeeds
    // because there is nothing to release.
    EXPECT_FALSE(context.makeCurrent());
    EXPECT_FALSE(context.recreate());
    EXPECT_TRUE(context.readPixels().empty());
    EXPECT_TRUE(context.releaseCurrent());

    ASSERT_TRUE(context.create(16, 16)) << context.lastError();
    EXPECT_FALSE(context.create(16, 16)) << "a second create over a live context";
    // Valid columns are 0 to 15, so 16 is the first one outside. The returned colour is a default
    // Rgba, and only lastError() tells it from a real pixel.
    EXPECT_EQ(Rgba(), context.pixel(16, 0));
    EXPECT_NE(std::string::npos, context.lastError().find("outside"));
    EXPECT_EQ(Rgba(), context.pixel(0, -1));

    // The context still exists after this, but GL reads need it to be current, so reading and
    // writing a file must fail until it is made current again.
    ASSERT_TRUE(context.releaseCurrent());
    EXPECT_FALSE(context.isCurrent());
    EXPECT_TRUE(context.readPixels().empty());
    EXPECT_NE(std::string::npos, context.lastError().find("not current"));
    EXPECT_FALSE(context.writePng("/tmp/never-written.png"));
}

TEST(GLContext, RecreateGivesAFreshWorkingContext) {
    GLContext context;
    ASSERT_TRUE(context.create(64, 32)) << context.lastError();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    // glGenTextures only reserves a name; glIsTexture returns true once the name has been bound.
    glBindTexture(GL_TEXTURE_2D, texture);
    ASSERT_EQ(GL_TRUE, glIsTexture(texture));

    ASSERT_TRUE(context.recreate()) << context.lastError();
    EXPECT_TRUE(context.isCurrent());
    EXPECT_EQ(64, context.width());
    EXPECT_EQ(32, context.height());
    // Asked before anything is created in the new context, since a fresh context may hand out the
    // same numbers again.
    EXPECT_EQ(GL_FALSE, glIsTexture(texture)) << "names of the old context must mean nothing";

    clearTo(0, 1, 0, 1);
    EXPECT_EQ(kGreen, context.pixel(63, 31));
    QuadPainter painter;
    ASSERT_TRUE(painter.init()) << "the new context compiles programs";
    // Covers the whole of NDC, so blue must replace the green clear everywhere. This shows that
    // shaders and drawing work, not just clearing.
    painter.fillNdc(-1, -1, 1, 1, 0, 0, 1, 1);
    EXPECT_EQ(kBlue, context.pixel(0, 0));
}

TEST(GLContext, DestroyReleasesAndCreateWorksAgain) {
    GLContext context;
    ASSERT_TRUE(context.create(8, 8));
    context.destroy();
    EXPECT_FALSE(context.isCreated());
    // Asks EGL directly instead of relying on the wrapper's own view.
    EXPECT_EQ(EGL_NO_CONTEXT, eglGetCurrentContext());
    // A repeated destroy must do no harm and leave the object usable for the next create.
    context.destroy();
    ASSERT_TRUE(context.create(12, 10)) << context.lastError();
    clearTo(1, 0, 0, 1);
    // The last pixel of the 12 by 10 frame. It would lie outside the earlier 8 by 8 size if that
    // were still in effect.
    EXPECT_EQ(kRed, context.pixel(11, 9));
}

TEST(GLContext, OneThreadHasOneCurrentAndFramesStaySeparate) {
    GLContext a;
    GLContext b;
    ASSERT_TRUE(a.create(16, 16));
    // create() leaves the new context current, so this clear goes to a, and the blue one below
    // goes to b.
    clearTo(1, 0, 0, 1);
    ASSERT_TRUE(b.create(24, 8));
    EXPECT_TRUE(b.isCurrent());
    EXPECT_FALSE(a.isCurrent()) << "making b current releases a";
    clearTo(0, 0, 1, 1);
    EXPECT_TRUE(a.readPixels().empty()) << "a is not current";

    ASSERT_TRUE(a.makeCurrent());
    // The red was drawn before b took over, so a's frame has to survive a period of not being
    // current.
    EXPECT_EQ(kRed, a.pixel(15, 15));
    ASSERT_TRUE(b.makeCurrent());
    const RgbaImage frame = b.readPixels();
    EXPECT_EQ(24, frame.width());
    EXPECT_EQ(kBlue, frame.at(23, 7));

    a.destroy();
    EXPECT_TRUE(b.isCurrent()) << "destroying a context that is not current leaves the current one";
}

TEST(GLContext, TwoContextsDrawOnTwoThreadsAtOnce) {
    // One per thread. The main thread reads these fields only after join(), which is why ready can
    // be a plain bool.
    struct Painter {
        float r, g, b;
        Rgba expected;
        GLContext context;
        std::atomic<int> wrongReads{0};
        bool ready = false;
    };
    Painter painters[2] = {{1, 0, 0, kRed, {}, {0}, false}, {0, 1, 0, kGreen, {}, {0}, false}};
    std::atomic<int> created{0};
    auto run = [&created](Painter* p) {
        p->ready = p->context.create(48, 32);
        // Counted even when create() failed; otherwise the other thread would wait in the loop
        // below forever.
        created.fetch_add(1);
        // Both contexts are live before either draws, so the frames overlap in time.
        while (created.load() < 2) std::this_thread::yield();
        if (!p->ready) return;
        QuadPainter quad;
        p->ready = quad.init();
        for (int i = 0; i < 50 && p->ready; ++i) {
            clearTo(0, 0, 1, 1);
            // The top half, rows 0 to 15, gets the thread's own colour over blue. Row 5 is inside
            // it and row 25 below it, so colour leaking in from the other thread's context counts
            // as a wrong read.
            quad.fillNdc(-1, 0, 1, 1, p->r, p->g, p->b, 1);
            const RgbaImage frame = p->context.readPixels();
            if (frame.at(10, 5) != p->expected || frame.at(10, 25) != kBlue) p->wrongReads.fetch_add(1);
        }
        quad.release();
        // A context can be current on only one thread at a time, so the main thread could not take
        // it later without this. It is also reached when quad.init() fails.
        p->context.releaseCurrent();
    };
    std::thread first(run, &painters[0]);
    std::thread second(run, &painters[1]);
    first.join();
    second.join();

    for (Painter& p : painters) {
        ASSERT_TRUE(p.ready) << p.context.lastError();
        EXPECT_EQ(0, p.wrongReads.load());
        // Released by its thread, the context can now be made current here.
        ASSERT_TRUE(p.context.makeCurrent()) << p.context.lastError();
        EXPECT_EQ(p.expected, p.context.pixel(0, 0));
    }
}

TEST(GLContext, AContextCurrentOnAnotherThreadCannotBeTaken) {
    GLContext context;
    ASSERT_TRUE(context.create(8, 8));
    // Starts as true so that the check passes only if the thread really ran and was refused.
    bool taken = true;
    std::thread([&] { taken = context.makeCurrent(); }).join();
    EXPECT_FALSE(taken);
    EXPECT_NE(std::string::npos, context.lastError().find("EGL_BAD_ACCESS"));
    EXPECT_TRUE(context.isCurrent()) << "the failed attempt leaves it current here";

    ASSERT_TRUE(context.releaseCurrent());
    bool drew = false;
    std::thread([&] {
        drew = context.makeCurrent();
        if (!drew) return;
        clearTo(0, 1, 0, 1);
        // The worker has to let go before it ends, or makeCurrent() on the main thread below would
        // be refused in the same way.
        context.releaseCurrent();
    }).join();
    ASSERT_TRUE(drew) << context.lastError();
    ASSERT_TRUE(context.makeCurrent());
    EXPECT_EQ(kGreen, context.pixel(4, 4));
}
