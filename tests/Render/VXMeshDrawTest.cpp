// Slides drawn on the GL context from their meshes: a red 100 x 50 slide with a
// 4-pixel white border, square and rounded, plain and anti-aliased. The slide
// is drawn as the render patch draws an untextured slide; the border by the
// mesh itself.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseType/VXImage.h"
#include "Mathematics/VXMatrix.h"
#include "Render/VXProgram.h"
#include "Render/VXProgramHandler.h"
#include "Render/VXProgramManager.h"
#include "Render/VXProgramParams.h"
#include "Render/VXQuadPoly.h"
#include "Render/VXQuadPolyExt.h"
#include "Render/VXRoundPoly.h"
#include "Render/VXRoundPolyExt.h"
#include "Render/VXTexture.h"
#include "Render/VXTextureManager.h"
#include "Render/VXViewport.h"
#include "Slide/VXSlideTextureContainer.h"
#include "VXGLTest.h"

using namespace VorlexaAnimation;

namespace {

const int kWidth = 200;
const int kHeight = 120;
// The slide spans x 50 ... 150 and y 35 ... 85, pivot at its centre.
const float kCentreX = 100;
const float kCentreY = 60;

enum class Kind { Square, SquareAA, Round, RoundAA };
// A new kind has to be added here, in nameOf() and in makeMesh(), whose else branch would
// otherwise build it as an anti-aliased rounded mesh.
const Kind kAllKinds[] = {Kind::Square, Kind::SquareAA, Kind::Round, Kind::RoundAA};

// Builds a finished red mesh that the caller owns. A positive shift moves it to the right by that
// many pixels, fractions included, which lets a test place an edge inside a pixel.
std::unique_ptr<VXPoly> makeMesh(Kind kind, float borderWidth, const VXVector4& borderColor, float shift = 0) {
    VXMatrix transform;
    transform.setPosition(VXVector3(kCentreX + shift, kCentreY, 0));
    std::unique_ptr<VXPoly> mesh;
    if (kind == Kind::Square || kind == Kind::SquareAA) {
        // The anti-aliased class derives from the plain one, so one base pointer serves both. The
        // unique_ptr later deletes the mesh as a VXPoly, which relies on a virtual destructor.
        VXQuadPoly* quad = kind == Kind::Square ? new VXQuadPoly() : new VXQuadPolyExt();
        quad->setBorderWidth(borderWidth);
        quad->setBorderColor(borderColor);
        mesh.reset(quad);
    } else {
        VXRoundPoly* round = kind == Kind::Round ? new VXRoundPoly() : new VXRoundPolyExt();
        round->setBorderWidth(borderWidth);
        round->setBorderColor(borderColor);
        // With radius 20 the arcs are centred 20 pixels in from both sides: (70, 55) at one corner
        // and (130, 65) at the opposite one.
        round->setRoundRadius(20);
        round->setRoundLevel(10);
        mesh.reset(round);
    }
    mesh->setTransform(transform);
    mesh->setPivot(VXVector3(0.5f, 0.5f, 0));
    mesh->setSize(VXVector3(100, 50, 0));
    mesh->setScale(VXVector3(1, 1, 0));
    mesh->setColor(VXVector4(1, 0, 0, 1));
    mesh->setOrthogonal(true);
    // Comes last, because the setters store values and mark the mesh, while build() turns them
    // into vertices.
    mesh->build();
    return mesh;
}

const char* nameOf(Kind kind) {
    switch (kind) {
        case Kind::Square:
            return "square";
        case Kind::SquareAA:
            return "square anti-aliased";
        case Kind::Round:
            return "rounded";
        case Kind::RoundAA:
            return "rounded anti-aliased";
    }
    // Not reached for the four kinds. Without a default label in the switch, a compiler can still
    // warn when a new kind has no case.
    return "";
}

class MeshDrawTest : public VorlexaTest::GLTest {
protected:
    MeshDrawTest() : GLTest(kWidth, kHeight) {}
    void SetUp() override {
        // The base goes first because the calls after it need its context. The viewport gets the
        // same size as the surface, so that slide units and pixel positions agree in the checks.
        GLTest::SetUp();
        VXProgramManager::getInstance()->create();
        VXViewport::initialize();
        VXViewport::resize(kWidth, kHeight);
    }

    // The untextured geometry draw of the render patch, then the mesh's own border.
    void drawSlide(VXPoly& mesh, VXSlideTextureContainer* container = nullptr) {
        // Asks for the program with colour as its only element, so the body is plain colour even
        // when a container is passed in.
        VXProgramParams params;
        params.addElement(VX_ELEMENT_COLOR);
        VXProgram* program = VXProgramManager::getInstance()->getProgram(params);
        // A failed ASSERT leaves drawSlide() but not the test that called it, which goes on to
        // read its pixels.
        ASSERT_NE(nullptr, program);
        program->use();
        VXProgramHandler* h = program->getHandler();
        VXMatrix view = mesh.getTransform();
        // Elements 12 to 14 hold the translation, so this moves the slide one unit back along z.
        view.m[14] -= 1.0f;
        VXMatrix projection = VXViewport::getProjection();
        // Works on a local copy of the viewport's matrix. Element 11 feeds depth into the
        // clip-space w; at zero, w no longer depends on z and the slide is drawn without
        // perspective.
        projection.m[11] = 0.0f;
        h->setUniform(VX_UNIFORM_VIEW, view);
        h->setUniform(VX_UNIFORM_PROJECTION, projection);
        h->setUniform(VX_UNIFORM_COLOR, mesh.getColor());
        // The body overwrites what lies beneath it; blending is switched on further down for
        // indexed anti-aliased meshes alone.
        glDisable(GL_BLEND);
        h->setAttribute(VX_ATTRIBUTE_POSITION, mesh.getVertices());
        if (mesh.getAAcoords() != nullptr) h->setAttribute(VX_ATTRIBUTE_AA_COORD, 1, mesh.getAAcoords(), 0);
        const GLenum modes[3] = {GL_TRIANGLE_STRIP, GL_TRIANGLES, GL_TRIANGLE_FAN};
        // The primitive type is an index into this table, so the order matters: 0 is a strip, 1 a
        // list, 2 a fan.
        const GLenum mode = modes[mesh.getPrimitiveType()];
        if (mesh.hasIndices()) {
            if (mesh.getIsAntiAliasing()) {
                glEnable(GL_BLEND);
                // Factors for premultiplied colour. An edge fragment of half coverage is (0.5, 0,
                // 0, 0.5); over opaque blue it gives (0.5, 0, 0.5, 1).
                glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            }
            glDrawElements(mode, mesh.getIndicesCount(), GL_UNSIGNED_SHORT, mesh.getIndices());
            if (mesh.getIsAntiAliasing()) glDisable(GL_BLEND);
        } else {
            glDrawArrays(mode, 0, mesh.getVerticeCount());
        }
        // Both attributes are released before the border is drawn, so that it does not inherit the
        // body's arrays.
        h->releaseAttribute(VX_ATTRIBUTE_POSITION);
        h->releaseAttribute(VX_ATTRIBUTE_AA_COORD);
        // Runs after the body, so the border lands on top. The container reaches the mesh only
        // through this call.
        mesh.additionalRender(container);
        ASSERT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
    }

    static void clear(float r, float g, float b, float a) {
        glClearColor(r, g, b, a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
};

}  // namespace

TEST_F(MeshDrawTest, RedSlideWithWhiteBorderSquareAndRoundedPlainAndAntiAliased) {
    for (Kind kind : kAllKinds) {
        SCOPED_TRACE(nameOf(kind));
        const bool rounded = kind == Kind::Round || kind == Kind::RoundAA;
        std::unique_ptr<VXPoly> mesh = makeMesh(kind, 4, VXVector4(1, 1, 1, 1));
        // Blue occurs in neither the body nor the border, so a point outside the slide cannot be
        // mistaken for either.
        clear(0, 0, 1, 1);
        drawSlide(*mesh);
        // Inside red.
        expectPixelNear(100, 60, 255, 0, 0, 255, 2);
        // Lies 10 pixels in from the left and the top. From the arc centre (70, 55) it is about 14
        // away, inside the ring's inner radius of 20 - 4 = 16, so it is red for rounded meshes
        // too.
        expectPixelNear(60, 45, 255, 0, 0, 255, 2);
        // Border white, on all four sides.
        expectPixelNear(52, 60, 255, 255, 255, 255, 2);
        // The border bands span x 50 to 54 and 146 to 150, and y 35 to 39 and 81 to 85. Each
        // sampled pixel centre is 2.5 from the outer edge and 1.5 from the inner one, clear of any
        // softened edge.
        expectPixelNear(147, 60, 255, 255, 255, 255, 2);
        expectPixelNear(100, 37, 255, 255, 255, 255, 2);
        expectPixelNear(100, 82, 255, 255, 255, 255, 2);
        // Outside the slide, the clear colour.
        expectPixelNear(47, 60, 0, 0, 255, 255, 2);
        expectPixelNear(100, 31, 0, 0, 255, 255, 2);
        if (rounded) {
            // Outside the rounded corner (centre (70, 55), radius 20) the clear colour.
            expectPixelNear(51, 36, 0, 0, 255, 255, 2);
            // About 26 from the arc centre (130, 65), so outside the radius of 20.
            expectPixelNear(148, 83, 0, 0, 255, 255, 2);
            // The ring follows the corner: 2 pixels inside the arc at 45 degrees.
            expectPixelNear(57, 42, 255, 255, 255, 255, 2);
        } else {
            // The same two pixels as in the rounded case: a square corner fills them with border.
            expectPixelNear(51, 36, 255, 255, 255, 255, 2);
            expectPixelNear(148, 83, 255, 255, 255, 255, 2);
        }
        // Stops at the first failing kind, while its picture is still on the surface; the next
        // round would clear it.
        if (HasFailure()) {
            writeFrame(std::string("_") + nameOf(kind));
            return;
        }
    }
}

TEST_F(MeshDrawTest, AntiAliasedEdgesFadeOverAboutOnePixel) {
    for (Kind kind : {Kind::SquareAA, Kind::RoundAA}) {
        SCOPED_TRACE(nameOf(kind));
        // Half a pixel to the right, the slide's left edge x = 50.5 runs through pixel 50's centre.
        std::unique_ptr<VXPoly> mesh = makeMesh(kind, 0, VXVector4(1, 1, 1, 1), 0.5f);
        // Over transparent black the alpha read back is the slide's own coverage, with nothing
        // mixed in from behind.
        clear(0, 0, 0, 0);
        drawSlide(*mesh);
        const VorlexaTest::Rgba outside = context().pixel(48, 60);
        const VorlexaTest::Rgba edge = context().pixel(50, 60);
        const VorlexaTest::Rgba inside = context().pixel(52, 60);
        EXPECT_EQ(0, outside.a);
        // Half coverage would be about 128. The wide range accepts different fade curves but
        // rejects a hard edge, which would read 0 or 255.
        EXPECT_GT(edge.a, 40);
        EXPECT_LT(edge.a, 215);
        EXPECT_EQ(edge.r, edge.a) << "premultiplied red";
        // This pixel and the outside one have their centres 2 pixels from the edge at 50.5, so the
        // fade has to end within that distance on both sides.
        EXPECT_EQ(255, inside.a);
    }
}

TEST_F(MeshDrawTest, HalfTransparentWhiteBorderOverWhiteReadsWhite) {
    for (Kind kind : kAllKinds) {
        SCOPED_TRACE(nameOf(kind));
        std::unique_ptr<VXPoly> mesh = makeMesh(kind, 4, VXVector4(1, 1, 1, 0.5f));
        clear(1, 1, 1, 1);
        drawSlide(*mesh);
        // The red body must not run beneath the border: half white over red would read (255, 128,
        // 128). Alpha counts as well: 0.5 + 1 x 0.5 keeps the surface opaque.
        expectPixelNear(52, 60, 255, 255, 255, 255, 2);
        expectPixelNear(100, 37, 255, 255, 255, 255, 2);
        expectPixelNear(100, 60, 255, 0, 0, 255, 2);
    }
}

// The rounded border shows the slide's image under the border colour.
TEST_F(MeshDrawTest, RoundedBorderIsTexturedWithTheSlidesImage) {
    // Declared before the container, as the image is, so both outlive the texture that the
    // container destroys.
    std::vector<uint8_t> pixels(4 * 4 * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = 0;
        pixels[i + 1] = 255;
        pixels[i + 2] = 0;
        pixels[i + 3] = 255;
    }
    VXImage image;
    image.setFormat(VX_IMAGE_FORMAT_RGBA8888);
    image.setWidth(4);
    image.setHeight(4);
    // Bytes per row: 4 pixels of 4 bytes each.
    image.setStride(16);
    image.setPixels(pixels.data());
    VXSlideTextureContainer container;
    VXTexture* texture = new VXTexture();  // the container owns it
    texture->setImage(&image);
    // Registering the texture does not upload it; the update() below does, and the draws need it
    // uploaded.
    VXTextureManager::add(texture);
    container.setTexture(texture);
    VXTextureManager::update();
    ASSERT_TRUE(texture->getUploaded());

    for (Kind kind : {Kind::Round, Kind::RoundAA, Kind::Square}) {
        SCOPED_TRACE(nameOf(kind));
        std::unique_ptr<VXPoly> mesh = makeMesh(kind, 4, VXVector4(1, 1, 1, 1));
        clear(0, 0, 1, 1);
        drawSlide(*mesh, &container);
        if (kind == Kind::Square) {
            // The square border is a colour band whatever the slide shows.
            expectPixelNear(52, 60, 255, 255, 255, 255, 2);
        } else {
            // The border colour multiplies the image: white (1, 1, 1) times green (0, 1, 0) stays
            // green. The body is still drawn red, so green can come only from the border.
            expectPixelNear(52, 60, 0, 255, 0, 255, 2);
            expectPixelNear(100, 37, 0, 255, 0, 255, 2);
        }
    }
}
