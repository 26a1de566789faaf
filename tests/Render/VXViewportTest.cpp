// The 2D projection and the GL viewport it sets.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "Mathematics/VXMatrix.h"
#include "Mathematics/VXVector4.h"
#include "Render/VXViewport.h"
#include "VXGLTest.h"

using namespace VorlexaAnimation;

namespace {

class ViewportTest : public VorlexaTest::GLTest {
protected:
    ViewportTest() : GLTest(64, 48) {}
    static void expectViewport(GLint x, GLint y, GLint w, GLint h) {
        // Starts from -1, which no caller expects, so a query that writes nothing fails the checks
        // instead of passing on zeros.
        GLint viewport[4] = {-1, -1, -1, -1};
        glGetIntegerv(GL_VIEWPORT, viewport);
        EXPECT_EQ(x, viewport[0]);
        EXPECT_EQ(y, viewport[1]);
        EXPECT_EQ(w, viewport[2]);
        EXPECT_EQ(h, viewport[3]);
    }
};

// Clip coordinates of a pixel position after the perspective divide.
VXVector4 clip(float x, float y, float z) {
    // The returned w is still the divisor: it is 1 at z 0, where x and y can be read directly, and
    // 2 at z 900.
    return VXViewport::getProjection().transform(VXVector4(x, y, z, 1.0f));
}

}  // namespace

TEST_F(ViewportTest, InitializeSetsTheDefaultSurfaceAndStates) {
    // In GL dithering starts enabled and the other three start disabled. All four are enabled
    // first, or the checks on those three would pass without initialize doing anything.
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_STENCIL_TEST);
    glEnable(GL_DITHER);
    VXViewport::initialize();
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_STENCIL_TEST));
    EXPECT_FALSE(glIsEnabled(GL_DITHER));
    expectViewport(0, 0, 800, 600);
    EXPECT_FLOAT_EQ(800.0f, VXViewport::getWidth());
    EXPECT_FLOAT_EQ(600.0f, VXViewport::getHeight());

    const float* m = VXViewport::getProjection().m;
    // Element 11 is the perspective term, giving w = 1 + z / 900. Elements 10 and 14 map z from
    // -1000..1000 to 0..1 before the divide: -1000 / 2000 + 0.5 is 0 and 1000 / 2000 + 0.5 is 1.
    const float expected[16] = {2.0f / 800, 0, 0, 0, 0, -2.0f / 600, 0, 0, 0, 0, 1.0f / 2000, 1.0f / 900,
                                -1, 1, 0.5f, 1};
    for (int i = 0; i < 16; ++i) {
        EXPECT_FLOAT_EQ(expected[i], m[i]) << "element " << i;
    }
    EXPECT_FLOAT_EQ(0.0011111111f, m[11]);
    EXPECT_TRUE(VXViewport::getModelViewProjection() == VXViewport::getProjection());
}

TEST_F(ViewportTest, PixelsMapToClipSpaceWithTheViewerAt900) {
    VXViewport::resize(320, 200);
    expectViewport(0, 0, 320, 200);
    const VXVector4 origin = clip(0, 0, 0);
    EXPECT_FLOAT_EQ(-1.0f, origin.x);
    EXPECT_FLOAT_EQ(1.0f, origin.y);
    EXPECT_FLOAT_EQ(1.0f, origin.w);
    // x is 320 * 2 / 320 - 1 = 1 and y is 200 * -2 / 200 + 1 = -1, so pixel y grows downwards.
    const VXVector4 corner = clip(320, 200, 0);
    EXPECT_FLOAT_EQ(1.0f, corner.x);
    EXPECT_FLOAT_EQ(-1.0f, corner.y);
    EXPECT_FLOAT_EQ(2.0f, clip(0, 0, 900).w) << "900 pixels behind the plane is drawn at half size";

    // With true as the last argument y is not flipped, and the pixel origin moves from y = 1 to y
    // = -1.
    VXViewport::setOrtho(320, 200, -1000, 1000, true);
    const VXVector4 yUp = clip(0, 0, 0);
    EXPECT_FLOAT_EQ(-1.0f, yUp.x);
    EXPECT_FLOAT_EQ(-1.0f, yUp.y);
    expectViewport(0, 0, 320, 200);
    VXViewport::setOrtho(100, 50, -1000, 1000, false);
    expectViewport(0, 0, 320, 200);  // the caller of setOrtho sets the viewport of its target
    // 100 * 2 / 100 - 1 = 1, so the new width is in the projection although the viewport stayed at
    // 320 by 200.
    EXPECT_FLOAT_EQ(1.0f, clip(100, 50, 0).x);
}

TEST_F(ViewportTest, SurfaceWithoutSizeKeepsTheProjectionButSetsTheViewport) {
    VXViewport::resize(320, 200);
    // A copy by value, so the calls in the loop cannot change what they are compared with.
    const VXMatrix before = VXViewport::getProjection();
    // The expected viewport is the given size cut to whole pixels and held at zero or above: 0.5
    // and -20 both become 0, while the usable side of a pair still goes through, as in 0 by 30.
    struct Case {
        const char* what;
        float width, height;
        GLint viewportWidth, viewportHeight;
    } cases[] = {
        {"zero width", 0, 100, 0, 100},
        {"zero height", 100, 0, 100, 0},
        {"below one pixel", 0.5f, 0.5f, 0, 0},
        {"negative", -20, 30, 0, 30},
    };
    for (const Case& c : cases) {
        VXViewport::resize(c.width, c.height);
        EXPECT_TRUE(before == VXViewport::getProjection()) << c.what;
        EXPECT_FLOAT_EQ(320.0f, VXViewport::getWidth()) << c.what;
        expectViewport(0, 0, c.viewportWidth, c.viewportHeight);
        // glViewport raises GL_INVALID_VALUE for a negative size, so the row with -20 also shows
        // that the raw value did not reach GL.
        EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError()) << c.what;
        VXViewport::setOrtho(c.width, c.height, -1000, 1000, true);
        EXPECT_TRUE(before == VXViewport::getProjection()) << c.what;
    }
}
