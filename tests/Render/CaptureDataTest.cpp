// One render target on Mesa: its depth and stencil storage, framebuffer
// completeness, the viewport and projection while bound and after, the clear
// colour, refused sizes, reference counting, and GL names deleted or dropped.
#include <GLES2/gl2.h>
#include <android/log.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Mathematics/VXMatrix.h"
#include "Mathematics/VXVector4.h"
#include "Render/VXCaptureData.h"
#include "Render/VXSlideCapture.h"
#include "Render/VXViewport.h"
#include "Slide/VXRenderPartManager.h"
#include "VXGLTest.h"
#include "VXLogCapture.h"

using namespace VorlexaAnimation;

namespace {

// Fixture for the tests that need a live GL context. Its helpers ask GL for the current state
// instead of asking the capture, so a test compares what the class reports with what the driver
// really holds.
class CaptureDataTest : public VorlexaTest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        // The window size is set before a capture is bound: later checks expect unbind to bring
        // back exactly this viewport and the projection that goes with it.
        VXViewport::resize(static_cast<float>(width()), static_cast<float>(height()));
    }

    static void expectViewport(GLint w, GLint h) {
        // Starting at -1 makes a query that writes nothing fail the checks; a start of 0 would
        // pass for the origin.
        GLint viewport[4] = {-1, -1, -1, -1};
        glGetIntegerv(GL_VIEWPORT, viewport);
        EXPECT_EQ(0, viewport[0]);
        EXPECT_EQ(0, viewport[1]);
        EXPECT_EQ(w, viewport[2]);
        EXPECT_EQ(h, viewport[3]);
    }

    static GLint boundFramebuffer() {
        // The window is framebuffer 0, so a failed query must not leave 0 here.
        GLint name = -1;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &name);
        return name;
    }

    // Reads the framebuffer bound at the time of the call, so it is of use only between bind and
    // unbind. With the window bound, or with nothing attached at that point, GL raises an error
    // that a later glGetError check would report.
    static GLint attachmentName(GLenum attachment) {
        GLint name = -1;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &name);
        return name;
    }

    // Unlike the name, the type may be asked of an empty attachment point of a bound framebuffer:
    // GL answers GL_NONE without an error. That is how a missing stencil buffer is proved.
    static GLint attachmentType(GLenum attachment) {
        GLint type = -1;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
        return type;
    }

    // The expected layout depends on the driver, so it is looked up at run time with the same
    // parser that ExtensionMustBeAWholeName checks. It needs a current context.
    static bool driverOffersPackedDepthStencil() {
        return VXCaptureData::hasExtension(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)),
                                           "GL_OES_packed_depth_stencil");
    }
};

// Clip y of a pixel row under the current projection, after the divide.
float clipY(float y) {
    // The divide by w keeps the result right for a perspective projection too, where w need not be
    // 1.
    const VXVector4 c = VXViewport::getProjection().transform(VXVector4(0.0f, y, 0.0f, 1.0f));
    return c.y / c.w;
}

}  // namespace

// The choice is a plain function of two flags, so all four combinations are tested without a
// context. The VideoCore flag outweighs the extension: with both set the answer is still depth
// only.
TEST(CaptureDepthStencil, VideoCoreGetsNoStencilOthersPackedWhenOffered) {
    struct Row {
        const char* proves;
        bool videoCore;
        bool packedOffered;
        VXCaptureDepthStencil expected;
    } rows[] = {
        {"VideoCore: depth only, packed or not", true, true, VX_CAPTURE_DEPTH_ONLY},
        {"VideoCore without the extension", true, false, VX_CAPTURE_DEPTH_ONLY},
        {"packed when offered", false, true, VX_CAPTURE_PACKED_DEPTH_STENCIL},
        {"separate buffers otherwise", false, false, VX_CAPTURE_SEPARATE_DEPTH_STENCIL},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.expected, VXCaptureData::chooseDepthStencil(row.videoCore, row.packedOffered)) << row.proves;
    }
}

// A plain substring search would accept longer names on either side. The search must also go on
// after a partial match: in the row with the "2" suffix the first hit is rejected and the second
// one counts.
TEST(CaptureDepthStencil, ExtensionMustBeAWholeName) {
    const char* name = "GL_OES_packed_depth_stencil";
    struct Row {
        const char* proves;
        const char* extensions;
        bool expected;
    } rows[] = {
        {"alone", "GL_OES_packed_depth_stencil", true},
        {"first", "GL_OES_packed_depth_stencil GL_OES_rgb8_rgba8", true},
        {"last", "GL_OES_rgb8_rgba8 GL_OES_packed_depth_stencil", true},
        {"in the middle", "GL_A GL_OES_packed_depth_stencil GL_B", true},
        {"a longer name is another extension", "GL_OES_packed_depth_stencil_x GL_B", false},
        {"a name that ends the same", "GL_XOES_packed_depth_stencil", false},
        {"a longer one before the real one", "GL_OES_packed_depth_stencil2 GL_OES_packed_depth_stencil", true},
        {"empty list", "", false},
        {"no list", nullptr, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.expected, VXCaptureData::hasExtension(row.extensions, name)) << row.proves;
    }
}

// Truncation, not rounding, decides: 99.9 gives 99. Negative sides and NaN give 0, and 1e30 stops
// at 16777216, since converting a float beyond the range of int is undefined.
TEST(CaptureSize, SidesTruncateToWholePixelsAndResizeNeedsAWholePixel) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Side {
        float side;
        int pixels;
    } sides[] = {{0.5f, 0}, {0.999f, 0}, {1.0f, 1}, {99.9f, 99}, {-5.0f, 0}, {nan, 0}, {1e30f, 16777216}};
    for (const Side& s : sides) EXPECT_EQ(s.pixels, VXCaptureData::pixelSide(s.side)) << s.side;

    VXCaptureData capture(nullptr);
    // No context needed: a size below one pixel makes nothing.
    EXPECT_FALSE(capture.create(0.5f, 0.5f));
    struct Row {
        const char* proves;
        float width;
        float height;
        bool resized;
    } rows[] = {
        {"same size", 0.5f, 0.5f, false},
        {"below a pixel is still no pixel", 0.9f, 0.0f, false},
        {"one whole pixel wide", 1.0f, 0.5f, true},
        {"one whole pixel high", 0.5f, 1.2f, true},
    };
    // Whole pixels are compared, not the difference: from 0.5 to 1.2 the side grows by only 0.7,
    // yet goes from 0 pixels to 1 and counts as resized. One changed side is enough.
    for (const Row& row : rows) EXPECT_EQ(row.resized, capture.isResized(row.width, row.height)) << row.proves;
}

TEST_F(CaptureDataTest, DefaultTargetIsCompleteOnMesaWithTheYUpProjectionOfItsSize) {
    // Saved before bind puts the target's own projection in its place.
    const VXMatrix windowProjection = VXViewport::getProjection();
    VXCaptureData capture(nullptr);
    ASSERT_TRUE(capture.create(64.7f, 32.2f));
    EXPECT_NE(0u, capture.getId());
    EXPECT_NE(0u, capture.getFramebufferId());
    EXPECT_NE(0u, capture.getDepthId());
    EXPECT_TRUE(capture.hasStencil());
    EXPECT_EQ(driverOffersPackedDepthStencil(), capture.isPackedDepthStencil());

    ASSERT_TRUE(capture.bind());
    EXPECT_TRUE(capture.isBound());
    EXPECT_EQ(static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE), glCheckFramebufferStatus(GL_FRAMEBUFFER));
    EXPECT_EQ(static_cast<GLint>(capture.getFramebufferId()), boundFramebuffer());
    EXPECT_EQ(static_cast<GLint>(capture.getId()), attachmentName(GL_COLOR_ATTACHMENT0));
    EXPECT_EQ(GL_RENDERBUFFER, attachmentType(GL_DEPTH_ATTACHMENT));
    EXPECT_EQ(GL_RENDERBUFFER, attachmentType(GL_STENCIL_ATTACHMENT));
    if (capture.isPackedDepthStencil()) {
        // A packed buffer is one renderbuffer attached at both points.
        EXPECT_EQ(attachmentName(GL_DEPTH_ATTACHMENT), attachmentName(GL_STENCIL_ATTACHMENT));
    }
    GLint stencilBits = 0;
    // GL answers for the bound framebuffer, so this is the target's stencil depth and not the
    // window's.
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    EXPECT_EQ(8, stencilBits);
    // Whole pixels, and y up: row 0 of the slide lands on the texture's first row.
    expectViewport(64, 32);
    EXPECT_FLOAT_EQ(-1.0f, clipY(0.0f));
    // The viewport is cut to 32 rows, but the projection keeps the full 32.2. Built from 32, it
    // would give 2 * 32.2 / 32 - 1 = 1.0125 here.
    EXPECT_FLOAT_EQ(1.0f, clipY(32.2f));

    capture.unbind();
    EXPECT_FALSE(capture.isBound());
    EXPECT_EQ(0, boundFramebuffer());
    expectViewport(width(), height());
    EXPECT_TRUE(VXViewport::getProjection() == windowProjection);
    // GL keeps an error until it is read, so one check at the end covers the calls before it.
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
}

TEST_F(CaptureDataTest, ClearsWithAlphaZeroOnlyOnATranslucentSurface) {
    for (bool translucent : {false, true}) {
        SCOPED_TRACE(translucent ? "translucent" : "opaque");
        // Set before the target is made and bound, so that the clear sees it.
        VXRenderPartManager::getInstance()->enableTranslucent(translucent);
        VXCaptureData capture(nullptr);
        ASSERT_TRUE(capture.create(8, 8));
        ASSERT_TRUE(capture.bind());
        // A value that is neither 0 nor 255 shows up a read that never happened.
        GLubyte pixel[4] = {9, 9, 9, 9};
        // Nothing is drawn after bind, so this pixel holds the clear colour. It must be read
        // before unbind, while the target is still the framebuffer being read.
        glReadPixels(3, 3, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        EXPECT_EQ(0, pixel[0]);
        EXPECT_EQ(0, pixel[2]);
        EXPECT_EQ(translucent ? 0 : 255, pixel[3]);
        capture.unbind();
    }
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
}

TEST_F(CaptureDataTest, DepthOnlyTargetHasNoStencilAttachment) {
    VXCaptureData capture(nullptr);
    // Naming the layout overrides the choice made from the driver, so the VideoCore case can run
    // on Mesa.
    ASSERT_TRUE(capture.create(16, 16, VX_CAPTURE_DEPTH_ONLY));
    EXPECT_EQ(0u, capture.getStencilId());
    EXPECT_FALSE(capture.hasStencil());
    ASSERT_TRUE(capture.bind());
    EXPECT_EQ(GL_NONE, attachmentType(GL_STENCIL_ATTACHMENT));
    EXPECT_EQ(GL_RENDERBUFFER, attachmentType(GL_DEPTH_ATTACHMENT));
    GLint stencilBits = -1;
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    EXPECT_EQ(0, stencilBits);
    capture.unbind();
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
}

// Mesa refuses separate depth and stencil renderbuffers: the frame then goes
// on drawing to the window, which stays bound with its viewport.
TEST_F(CaptureDataTest, IncompleteFramebufferLeavesTheWindowBound) {
    const VXMatrix windowProjection = VXViewport::getProjection();
    VXCaptureData capture(nullptr);
    // Creation succeeds even though the framebuffer can't be used; the failure shows only at bind.
    // Callers therefore have to check both results.
    ASSERT_TRUE(capture.create(16, 16, VX_CAPTURE_SEPARATE_DEPTH_STENCIL));
    EXPECT_NE(0u, capture.getStencilId());
    EXPECT_FALSE(capture.bind());
    EXPECT_FALSE(capture.isBound());
    EXPECT_EQ(0, boundFramebuffer());
    expectViewport(width(), height());
    EXPECT_TRUE(VXViewport::getProjection() == windowProjection);
    // Nothing to undo.
    capture.unbind();
    EXPECT_EQ(0, boundFramebuffer());
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
}

TEST_F(CaptureDataTest, RefusedSizesMakeNoGLObjectAndBindNothing) {
    // The limit differs between drivers, so the row above it is built from the queried value.
    GLint maxTexture = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Row {
        const char* proves;
        float width;
        float height;
        bool logged;
    } rows[] = {
        {"below a pixel both ways", 0.5f, 0.5f, false},
        {"no whole pixel wide", 0.5f, 100.0f, false},
        {"mirrored by a negative scale", -100.0f, 100.0f, false},
        {"not a number", nan, 10.0f, false},
        {"above the GL limit", static_cast<float>(maxTexture) + 1.0f, 10.0f, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        // A new log for each row keeps one row's error from satisfying another. Only the size
        // above the limit is reported; sizes without a whole pixel are refused silently.
        VorlexaTest::LogCapture log;
        VXCaptureData capture(nullptr);
        EXPECT_FALSE(capture.create(row.width, row.height));
        EXPECT_EQ(0u, capture.getId());
        EXPECT_EQ(0u, capture.getFramebufferId());
        EXPECT_EQ(0u, capture.getDepthId());
        EXPECT_EQ(0u, capture.getStencilId());
        EXPECT_FALSE(capture.bind());
        EXPECT_EQ(0, boundFramebuffer());
        EXPECT_EQ(row.logged, log.contains(ANDROID_LOG_ERROR, "above the GL limit"));
        EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
    }
}

TEST_F(CaptureDataTest, DestroyDeletesTheNamesDropForgetsThem) {
    VXCaptureData capture(nullptr);
    ASSERT_TRUE(capture.create(8, 8));
    // The names are copied first, because destroy and drop set the capture's own to 0.
    GLuint texture = capture.getId();
    GLuint framebuffer = capture.getFramebufferId();
    GLuint depth = capture.getDepthId();
    capture.destroy();
    EXPECT_EQ(0u, capture.getId());
    EXPECT_FALSE(glIsTexture(texture));
    EXPECT_FALSE(glIsRenderbuffer(depth));
    EXPECT_FALSE(glIsFramebuffer(framebuffer));

    // A destroyed capture can be created again.
    ASSERT_TRUE(capture.create(8, 8));
    texture = capture.getId();
    depth = capture.getDepthId();
    // Drop is meant for a lost context, whose names may since belong to other objects. Here the
    // context is alive, so the names can still be checked.
    capture.drop();
    EXPECT_EQ(0u, capture.getId());
    EXPECT_EQ(0u, capture.getDepthId());
    EXPECT_TRUE(glIsTexture(texture)) << "a dropped name is not deleted";
    EXPECT_TRUE(glIsRenderbuffer(depth));
    // After drop the capture no longer knows these names, so the test deletes them itself.
    glDeleteTextures(1, &texture);
    glDeleteRenderbuffers(1, &depth);
}

TEST_F(CaptureDataTest, LastReleaseDeletesTheTargetThroughTheManager) {
    VXSlideCapture* manager = VXSlideCapture::getInstance();
    VXCaptureData* capture = new VXCaptureData(nullptr);
    ASSERT_TRUE(capture->create(8, 8));
    const GLuint texture = capture->getId();
    // A new target starts with no holders: two addRef calls and one release leave 1, and the next
    // release reaches 0 and deletes it.
    capture->addRef();
    capture->addRef();
    capture->release();
    EXPECT_EQ(1, capture->getRefCount());
    EXPECT_TRUE(glIsTexture(texture));
    // Deleted here with its GL objects; the sanitizer build proves it is freed once.
    capture->release();
    // Only the copied name is used from here on, as the capture itself is gone.
    EXPECT_FALSE(glIsTexture(texture));
    // An entry left in the list would point to the deleted target.
    EXPECT_TRUE(manager->getCaptures().empty());
}
