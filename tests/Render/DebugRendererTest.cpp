// The debug overlay on Mesa: numerals drawn at a known place light the segments
// of each digit's cell and no others; the 3D grid lies where its projection
// puts it; the hooks leave GL as the renderer expects.
#include <GLES2/gl2.h>
#include <android/log.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Mathematics/VXMatrix.h"
#include "Mathematics/VXVector4.h"
#include "Model/VX3DFreeCamera.h"
#include "Render/VXDebugRenderer.h"
#include "Render/VXProgramManager.h"
#include "Render/VXViewport.h"
#include "VXGLTest.h"
#include "VXLogCapture.h"

using namespace VorlexaAnimation;
using VorlexaTest::LogCapture;
using VorlexaTest::Rgba;
using VorlexaTest::RgbaImage;

namespace {

// At y 10 a glyph cell ends at 25.6, inside the 48 rows. The longest numeral tested, 12345678.00,
// starts its last cell at x 166 and ends it at 178, inside the 240 columns.
const int kWidth = 240;
const int kHeight = 48;

// The seven strokes a digit may light, as a reader of a seven-segment display names them.
enum Stroke { TOP, MIDDLE, BOTTOM, UPPER_LEFT, LOWER_LEFT, UPPER_RIGHT, LOWER_RIGHT, STROKE_COUNT };

// What each digit looks like, written out independently of the glyph table.
const char* const kDigitStrokes[10] = {
    "top bottom upperLeft lowerLeft upperRight lowerRight",  // 0
    "upperRight lowerRight",                                 // 1
    "top middle bottom lowerLeft upperRight",                // 2
    "top middle bottom upperRight lowerRight",               // 3
    "middle upperLeft upperRight lowerRight",                // 4
    "top middle bottom upperLeft lowerRight",                // 5
    "top middle bottom upperLeft lowerLeft lowerRight",      // 6
    "top upperRight lowerRight",                             // 7
    "top middle bottom upperLeft lowerLeft upperRight lowerRight",  // 8
    "top middle upperLeft upperRight lowerRight",            // 9
};

bool hasStroke(int digit, Stroke stroke) {
    // Indexed by Stroke, so the names must stay in the order of the enum.
    static const char* const kNames[STROKE_COUNT] = {"top",       "middle",     "bottom",    "upperLeft",
                                                     "lowerLeft", "upperRight", "lowerRight"};
    // The search pattern has a space on both sides, so the list is padded too; otherwise its first
    // and last words would not be found.
    const std::string strokes = std::string(" ") + kDigitStrokes[digit] + " ";
    return strokes.find(std::string(" ") + kNames[stroke] + " ") != std::string::npos;
}

// One channel above 40 is enough, so a stroke in a single primary counts as lit, while the black
// clear colour does not.
bool lit(const Rgba& p) { return p.r > 40 || p.g > 40 || p.b > 40; }

// Numerals are drawn in frame pixels and read back. expectDigits walks the text with the same
// advances as the renderer and asks strokeLit about each stroke, so a change of advance or cell
// size in the renderer must be repeated here.
class DebugRendererTest : public VorlexaTest::GLTest {
protected:
    DebugRendererTest() : GLTest(kWidth, kHeight) {}

    void SetUp() override {
        GLTest::SetUp();
        VXProgramManager::getInstance()->create();
        VXViewport::initialize();
        VXViewport::resize(kWidth, kHeight);
        clear();
    }

    // Tests that draw more than once call this between draws, because strokes left from the last
    // numeral would count as lit in the next.
    static void clear() {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // Whether any of the three pixels across a stroke at its middle is lit. A
    // glyph cell at (x, y) is 12 x 15.6 pixels; strokes are 2 pixels wide.
    static bool strokeLit(const RgbaImage& frame, float x, float y, Stroke stroke) {
        // These repeat the renderer's cell size. The vertical strokes are probed at a quarter and
        // three quarters of the height, away from the horizontal ones: with y 10 the upper probe
        // is row 13, the top stroke lies near row 10 and the middle one near 17.8.
        const float w = 12.0f, h = 15.6f;
        float px = x, py = y;
        bool horizontal = false;
        switch (stroke) {
            case TOP: px = x + w / 2; py = y; horizontal = true; break;
            case MIDDLE: px = x + w / 2; py = y + h / 2; horizontal = true; break;
            case BOTTOM: px = x + w / 2; py = y + h; horizontal = true; break;
            case UPPER_LEFT: px = x; py = y + h / 4; break;
            case LOWER_LEFT: px = x; py = y + 3 * h / 4; break;
            case UPPER_RIGHT: px = x + w; py = y + h / 4; break;
            case LOWER_RIGHT: px = x + w; py = y + 3 * h / 4; break;
            // Not a stroke; the case only keeps the switch complete over the enum.
            case STROKE_COUNT: break;
        }
        const int cx = static_cast<int>(std::floor(px)), cy = static_cast<int>(std::floor(py));
        // The probe steps across the stroke, not along it: rows for a horizontal stroke, columns
        // for a vertical one. This absorbs the rounding of a fractional position such as 31.6.
        for (int d = -1; d <= 1; ++d) {
            if (lit(horizontal ? frame.at(cx, cy + d) : frame.at(cx + d, cy))) return true;
        }
        return false;
    }

    // The digits of text (as drawNumeric formats it) against the seven strokes of each.
    static void expectDigits(const RgbaImage& frame, float x, float y, const std::string& text) {
        // The advance is added before a glyph is placed, so with x 4 the first digit's cell begins
        // at 19.6 and the second's at 35.2.
        float offset = 0;
        for (char c : text) {
            if (c == '.') {
                // A dot advances by 6 instead of 15.6 and stands on the right edge of its cell. In
                // 90.00 from x 4 the offset is 31.2 + 6, which puts the dot at 4 + 37.2 + 12 =
                // 53.2.
                offset += 6.0f;
                const float dx = x + offset + 12.0f;
                EXPECT_TRUE(lit(frame.at(static_cast<int>(dx), static_cast<int>(y + 14.0f))))
                    << "the dot of " << text << " at x " << dx;
                EXPECT_FALSE(lit(frame.at(static_cast<int>(dx), static_cast<int>(y + 8.0f))))
                    << "the dot of " << text << " is short";
                continue;
            }
            offset += 15.6f;
            // The text may hold only digits and dots. A minus sign would give an index outside
            // kDigitStrokes, so callers pass the text without its sign.
            const int digit = c - '0';
            for (int s = 0; s < STROKE_COUNT; ++s) {
                const Stroke stroke = static_cast<Stroke>(s);
                // Equality checks both directions: a stroke the digit lacks must be dark, just as
                // one it has must be lit.
                EXPECT_EQ(hasStroke(digit, stroke), strokeLit(frame, x + offset, y, stroke))
                    << "digit " << c << " of " << text << ", stroke " << s << ", cell at x " << x + offset;
            }
        }
    }

    static int litPixels(const RgbaImage& frame) {
        int count = 0;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) count += lit(frame.at(x, y)) ? 1 : 0;
        }
        return count;
    }
};

}  // namespace

TEST_F(DebugRendererTest, NumeralsLightTheStrokesOfEachDigitInItsCell) {
    // 12345678 is below 2^24, so a float holds it exactly and its text is certain. 59.4999 tells
    // rounding from truncation, which would give 59.49.
    struct Case {
        const char* proves;
        float value;
        const char* text;
    } cases[] = {
        {"digits 1 to 8 and the dot", 12345678.0f, "12345678.00"},
        {"digits 9 and 0, two decimals", 90.0f, "90.00"},
        {"a frame rate rounds to two decimals", 59.4999f, "59.50"},
    };
    for (const Case& c : cases) {
        clear();
        VXDebugRenderer::drawNumeric(4.0f, 10.0f, c.value, VXVector4(0.3f, 0.9f, 0.3f, 1.0f), false);
        ASSERT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError()) << c.proves;
        SCOPED_TRACE(c.proves);
        const RgbaImage frame = context().readPixels();
        expectDigits(frame, 4.0f, 10.0f, c.text);
        // Nothing left of the first cell, which begins one advance (15.6) past x.
        for (int y = 0; y < kHeight; ++y) {
            // The first cell's left edge is at 19.6 and a stroke 2 pixels wide reaches back to
            // about 18.6, so columns 0 to 17 must stay dark.
            for (int x = 0; x < 18; ++x) ASSERT_FALSE(lit(frame.at(x, y))) << "(" << x << ", " << y << ")";
        }
    }
    // The stroke is the colour, drawn opaque.
    clear();
    VXDebugRenderer::drawNumeric(4.0f, 10.0f, 1.0f, VXVector4(0.3f, 0.9f, 0.3f, 1.0f), false);
    const RgbaImage one = context().readPixels();
    bool exact = false;
    // Only one of the five columns has to match, since which columns the stroke at 31.6 covers
    // depends on rasterization. 0.3 * 255 is 76.5 and 0.9 * 255 is 229.5, hence the tolerance of
    // 1.
    for (int x = 29; x <= 33; ++x) {
        const Rgba p = one.at(x, 20);
        exact = exact || (std::abs(p.r - 77) <= 1 && std::abs(p.g - 230) <= 1 && std::abs(p.b - 77) <= 1 && p.a == 255);
    }
    EXPECT_TRUE(exact) << "the right stroke of 1 at x 31.6 is (77, 230, 77)";
}

TEST_F(DebugRendererTest, BoldStrokesAreWiderAndLeaveTheLineWidthAt3) {
    VXDebugRenderer::drawNumeric(4.0f, 10.0f, 1.0f, VXVector4(1, 1, 1, 1), false);
    const int thin = litPixels(context().readPixels());
    GLfloat width = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    // Read straight after the draw, because the line width is GL state that the call leaves
    // behind.
    EXPECT_FLOAT_EQ(2.0f, width);
    clear();
    VXDebugRenderer::drawNumeric(4.0f, 10.0f, 1.0f, VXVector4(1, 1, 1, 1), true);
    const int bold = litPixels(context().readPixels());
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_FLOAT_EQ(3.0f, width);
    // Going from 2 to 3 pixels should add about half again; asking for more than a quarter leaves
    // room for stroke ends and overlaps.
    EXPECT_GT(bold, thin * 5 / 4) << "thin " << thin << ", bold " << bold;
    EXPECT_FALSE(glIsEnabled(GL_BLEND)) << "blending is switched off after the text";
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
}

TEST_F(DebugRendererTest, SignsAndLettersNeitherDrawNorAdvance) {
    VXDebugRenderer::drawNumeric(4.0f, 10.0f, 3.0f, VXVector4(1, 1, 1, 1), false);
    const RgbaImage positive = context().readPixels();
    clear();
    VXDebugRenderer::drawNumeric(4.0f, 10.0f, -3.0f, VXVector4(1, 1, 1, 1), false);
    const RgbaImage negative = context().readPixels();
    // Must hold before the comparison, which reads as many bytes from the second image as the
    // first one has.
    ASSERT_EQ(positive.byteSize(), negative.byteSize());
    EXPECT_TRUE(std::equal(positive.data(), positive.data() + positive.byteSize(), negative.data()))
        << "-3 draws 3.00 where 3 does";
    // Two blank frames would also be equal, so the digits themselves are checked as well.
    expectDigits(negative, 4.0f, 10.0f, "3.00");

    // These values format as letters, with a sign for negative infinity, so no character of theirs
    // has a glyph.
    for (float value : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                        -std::numeric_limits<float>::infinity()}) {
        clear();
        VXDebugRenderer::drawNumeric(4.0f, 10.0f, value, VXVector4(1, 1, 1, 1), true);
        EXPECT_EQ(0, litPixels(context().readPixels())) << value << " draws nothing";
    }
    clear();
    // The largest float has 39 digits before the point. At 15.6 pixels each they would need about
    // 608 pixels, far more than the frame is wide, so the test asks only that something is lit.
    VXDebugRenderer::drawNumeric(4.0f, 10.0f, std::numeric_limits<float>::max(), VXVector4(1, 1, 1, 1), false);
    EXPECT_GT(litPixels(context().readPixels()), 0) << "the largest float draws its first digits";
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
}

TEST_F(DebugRendererTest, HalfTransparentNumeralsBlendOverTheFrame) {
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    VXDebugRenderer::drawNumeric(4.0f, 10.0f, 1.0f, VXVector4(1, 0, 0, 0.5f), false);
    const RgbaImage frame = context().readPixels();
    // The colour program premultiplies and the text blends with the source alpha
    // again: red 0.25 over blue kept at 0.5.
    bool found = false;
    for (int x = 29; x <= 33; ++x) {
        const Rgba p = frame.at(x, 20);
        found = found || (std::abs(p.r - 64) <= 2 && p.g == 0 && std::abs(p.b - 128) <= 2);
    }
    EXPECT_TRUE(found);
    // The text 1.00 ends near x 69, so column 100 lies well clear of it.
    EXPECT_EQ(Rgba({0, 0, 255, 255}), frame.at(100, 20)) << "the frame elsewhere is untouched";
}

TEST_F(DebugRendererTest, GlyphsWithoutIndicesOrWithIndicesPastTheAnchorsDrawNothing) {
    VXDebugRenderer::drawDigit(20, 10, 1, nullptr, VXDebugRenderer::getAnchorPoints(), 12, 1, 1, 1, 1);
    // Anchor 0 is valid and 7 is one past the last, so a single bad end must keep the whole
    // segment from being drawn.
    const int badIndices[2] = {0, 7};
    VXDebugRenderer::drawDigit(20, 10, 1, badIndices, VXDebugRenderer::getAnchorPoints(), 12, 1, 1, 1, 1);
    EXPECT_EQ(0, litPixels(context().readPixels())) << "a glyph with an index past the seven anchors";
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
}

// A plain TEST with its own context, because the fixture's SetUp would create the programs.
TEST(DebugRendererNoProgramsTest, NothingIsDrawnBeforeThePrograms) {
    // The program manager has not been created: its slots are empty.
    VorlexaTest::GLContext context;
    ASSERT_TRUE(context.create(64, 32)) << context.lastError();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // From x 4 the digits of 12 would fill cells between 19.6 and 47.2, inside the 64 columns, so
    // they would show if they were drawn.
    VXDebugRenderer::drawNumeric(4.0f, 4.0f, 12.0f, VXVector4(1, 1, 1, 1), true);
    VXDebugRenderer::renderGrid(VXMatrix(), VXMatrix(), 15.0f, 20);
    const RgbaImage frame = context.readPixels();
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) ASSERT_FALSE(lit(frame.at(x, y)));
    }
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
    context.destroy();
}

TEST_F(DebugRendererTest, GlyphTableHoldsTheDesignsSegments) {
    // Two glyphs pinned by their segment lists; the pixel tests read the rest.
    int count = 0;
    // Each segment takes two anchor indices, its start and its end.
    int indices[VXDebugRenderer::kMaxGlyphSegments * 2] = {};
    VXDebugRenderer::makeFour(&count, indices);
    EXPECT_EQ(3, count);
    // Three segments give the four strokes of a 4: 0-2 is the upper left, 2-3 the middle, and 1-5
    // runs down the whole right side.
    EXPECT_EQ((std::vector<int>{0, 2, 2, 3, 1, 5}), std::vector<int>(indices, indices + 6));
    VXDebugRenderer::makeDot(&count, indices);
    EXPECT_EQ(1, count);
    // makeDot writes over the front of the same array, so only its first two entries are compared.
    EXPECT_EQ((std::vector<int>{5, 6}), std::vector<int>(indices, indices + 2));
    // Anchors are stored as x, y pairs, so this is the y of anchor 6, the upper end of the dot.
    EXPECT_FLOAT_EQ(0.8f, VXDebugRenderer::getAnchorPoints()[6 * 2 + 1]);
}

TEST_F(DebugRendererTest, RenderTurnsDepthTestAndCullingOff) {
    // Both are switched on first, since they are off by default in GL and the test would otherwise
    // pass without render doing anything.
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    VXDebugRenderer::initialize();
    VXDebugRenderer::update();
    VXDebugRenderer::render();
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
}

namespace {

const int kGridSide = 280;

// The projection and view are handed to renderGrid directly, so column and row can work out where
// a world point must land.
class DebugGridTest : public VorlexaTest::GLTest {
protected:
    DebugGridTest() : GLTest(kGridSide, kGridSide) {}

    void SetUp() override {
        GLTest::SetUp();
        VXProgramManager::getInstance()->create();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // Without blending the line colours reach the frame unmixed and can be compared exactly.
        glDisable(GL_BLEND);
    }

    // Looking straight down on the plane y = 0 with x to the right and z up the
    // frame: 700 world units across 280 pixels, so a grid step of 15 is 6 pixels.
    static VXMatrix topView() {
        VXMatrix view;
        // Each group of four is where x, y, z and the origin go: x stays x, z becomes up, y
        // becomes negative depth, and the origin moves to depth 100. That puts the plane y = 0
        // between the near and far planes, 1 and 1000.
        const float m[16] = {1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 100, 1};
        for (int i = 0; i < 16; ++i) view.m[i] = m[i];
        return view;
    }
    // Pixel column of world x, pixel row (from the top) of world z.
    static float column(float x) { return kGridSide / 2.0f + x * kGridSide / 700.0f; }
    // Rows count downward, so z is subtracted: z 45 is 18 pixels above the middle, at row 122.
    static float row(float z) { return kGridSide / 2.0f - z * kGridSide / 700.0f; }

    // The colour found within a pixel of (x, y), or black.
    static Rgba near(const RgbaImage& frame, float x, float y) {
        // The brightest of nine pixels wins, so a white axis beats a grey line and black means
        // that all nine are black. The point must be at least one pixel inside the frame.
        Rgba best = frame.at(static_cast<int>(x), static_cast<int>(y));
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const Rgba p = frame.at(static_cast<int>(x) + dx, static_cast<int>(y) + dy);
                if (p.r + p.g + p.b > best.r + best.g + best.b) best = p;
            }
        }
        return best;
    }
};

}  // namespace

TEST_F(DebugGridTest, GridAndAxesLieWhereTheProjectionPutsThem) {
    // Created before the draw so that it sees the lines logged by it.
    LogCapture log;
    VXDebugRenderer::renderGrid(VXMatrix::orthoLH(700, 700, 1, 1000), topView(), 15.0f, 20);
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
    const RgbaImage frame = context().readPixels();
    const Rgba grey{51, 51, 51, 255};
    const Rgba white{255, 255, 255, 255};
    // Positions are in world units. On the line probes the other coordinate is no multiple of 15,
    // such as -200, so only the line named is under the point. 20 steps of 15 make 300 the
    // outermost line; 330 is beyond it but still in the frame, at column 272.
    struct Probe {
        const char* proves;
        float x, z;
        Rgba colour;
    } probes[] = {
        {"a line of constant x", 75, -200, grey},
        {"a line of constant z", -200, 45, grey},
        {"the outermost line of constant x", 300, 100, grey},
        {"the outermost line of constant z", 100, -300, grey},
        {"the x axis runs to +300", 200, 0, white},
        {"the z axis runs to +300", 0, 250, white},
        {"no axis toward -x: the grid line", -200, 0, grey},
        {"no axis toward -z: the grid line", 0, -250, grey},
        {"between lines", 7.5f, 7.5f + 90, Rgba{0, 0, 0, 255}},
        {"beyond the grid", 330, 0, Rgba{0, 0, 0, 255}},
    };
    for (const Probe& p : probes) {
        // Because near prefers the brighter colour, the grey expected on the negative halves also
        // shows that no axis runs there.
        EXPECT_EQ(p.colour, near(frame, column(p.x), row(p.z))) << p.proves;
    }
    GLfloat width = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_FLOAT_EQ(3.0f, width) << "the axes leave the line width at 3";
    // Four lines at error priority on every call.
    for (const char* line : {"3D: Set View Projection Matrix", "3D: render y lines of grid",
                             "3D: render x lines of grid", "3D: render main axises"}) {
        // The texts are matched, so rewording a message in the renderer breaks this test.
        EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, line)) << line;
    }
}

TEST_F(DebugGridTest, LargeGridsDrawEveryLine) {
    // 2 * 40 + 1 lines each way: more than one batch.
    VXDebugRenderer::renderGrid(VXMatrix::orthoLH(700, 700, 1, 1000), topView(), 7.5f, 40);
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
    const RgbaImage frame = context().readPixels();
    // Every fifth line is sampled, from -300 to 300, so the first and the last are both included.
    for (int i = -40; i <= 40; i += 5) {
        const float at = 7.5f * static_cast<float>(i);
        EXPECT_NE(0, near(frame, column(at), row(-290)).r) << "line of constant x " << at;
        EXPECT_NE(0, near(frame, column(-290), row(at)).r) << "line of constant z " << at;
    }
}

TEST_F(DebugGridTest, SceneCameraSeesTheAxesMeetInTheMiddle) {
    // The scene's camera: from (100, 100, -100) at the origin, 60 degrees wide.
    VX3DFreeCamera camera;
    // 1.0471973 is 60 degrees in radians. The camera is about 173 units from the origin, well
    // within the range of 1 to 500.
    camera.updateCamera(1.0f, 1.0471973f, 1.0f, 500.0f);
    LogCapture log;
    VXDebugRenderer::render3DGrid(&camera, 15.0f, 20);
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
    const RgbaImage frame = context().readPixels();
    EXPECT_EQ((Rgba{255, 255, 255, 255}), near(frame, kGridSide / 2.0f, kGridSide / 2.0f)) << "the origin";
    int grey = 0;
    for (int y = 0; y < kGridSide; ++y) {
        // Only the exact grid colour counts, so the white axes add nothing to the total.
        for (int x = 0; x < kGridSide; ++x) grey += frame.at(x, y) == Rgba{51, 51, 51, 255} ? 1 : 0;
    }
    EXPECT_GT(grey, kGridSide * 10) << "the grid fills the view";
    // Counts by the shared prefix, so a fifth such message would fail here too.
    EXPECT_EQ(4u, log.count(ANDROID_LOG_ERROR, "3D: "));
}

TEST_F(DebugGridTest, GridWithoutCameraDrawsNothing) {
    VXDebugRenderer::render3DGrid(nullptr, 15.0f, 20);
    const RgbaImage frame = context().readPixels();
    // The middle is where the axes would meet with a camera, as the test above shows, so it would
    // be lit if anything were drawn.
    EXPECT_EQ(Rgba({0, 0, 0, 255}), frame.at(kGridSide / 2, kGridSide / 2));
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
}
