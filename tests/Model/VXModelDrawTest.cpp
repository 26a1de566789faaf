// Models drawn on the GL context through their scene: lit by their normals,
// depth-tested, back faces culled, textures uploaded on first use and again
// after a context loss. The scene draws into the bound framebuffer as a
// slide's capture would; pixels are found by projecting points through the
// scene's own camera.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Mathematics/VXQuaternion.h"
#include "Model/VX3DFreeCamera.h"
#include "Model/VX3DScene.h"
#include "Model/VXModelManager.h"
#include "Model/VXModelNode.h"
#include "Model/VXModelTexture.h"
#include "Model/VXSceneNode.h"
#include "Render/VXProgramManager.h"
#include "Render/VXTextureManager.h"
#include "VXGLTest.h"
#include "VXModelFileWriter.h"

using namespace VorlexaAnimation;
using VorlexaTest::ModelDescription;
using VorlexaTest::ModelFaceGroup;
using VorlexaTest::ModelFileWriter;
using VorlexaTest::ModelMaterial;
using VorlexaTest::ModelMesh;
using VorlexaTest::ModelNodeRecord;

namespace {

const int kWidth = 320;
const int kHeight = 240;

struct WindowPoint {
    int x;
    int y;  // from the top, as the pixel reads take it
    float glY;
};

// A square in the plane y = centre.y, facing up, drawn with one material.
struct Square {
    VXVector3 centre;
    float half;
    VXVector3 normal;
    int material;
    bool frontFacing;
};

VXModelManager* models() { return VXModelManager::getInstance(); }

VXModelTexture* addSolidTexture(const std::string& name, uint8_t r, uint8_t g, uint8_t b) {
    VXModelTexture* texture = new VXModelTexture();
    texture->mName = name;
    uint8_t* pixels = new uint8_t[2 * 2 * 4];
    for (int i = 0; i < 4; ++i) {
        pixels[4 * i] = r;
        pixels[4 * i + 1] = g;
        pixels[4 * i + 2] = b;
        pixels[4 * i + 3] = 255;
    }
    texture->setPixels(pixels, 2, 2);
    models()->addTexture(name, VXSharedPtr<VXModelTexture>(texture));
    return texture;
}

ModelMaterial texturedMaterial(const std::string& name) {
    ModelMaterial material;
    material.type = 1;
    material.texture = name;
    return material;
}

class ModelDrawTest : public VorlexaTest::GLTest {
protected:
    ModelDrawTest() : GLTest(kWidth, kHeight), mScene(new VX3DScene(kWidth, kHeight)) {}

    void SetUp() override {
        GLTest::SetUp();
        if (HasFatalFailure()) return;
        if (mCreatePrograms) VXProgramManager::getInstance()->create();
        glViewport(0, 0, kWidth, kHeight);
        // The camera the scene will draw with, for placing the squares and finding their pixels.
        mScene->updateCamera();
    }

    void TearDown() override {
        mScene.reset();
        GLTest::TearDown();
    }

    const VX3DCamera& camera() const { return *mScene->getCamera(); }

    WindowPoint project(const VXVector3& p, const VXMatrix& global = VXMatrix()) const {
        const VXVector4 eye = (global * camera().getViewMatrix()).transform(VXVector4(p));
        const VXVector4 clip = camera().getProjMatrix().transform(eye);
        const float x = (clip.x / clip.w + 1.0f) * 0.5f * kWidth;
        const float glY = (clip.y / clip.w + 1.0f) * 0.5f * kHeight;
        return WindowPoint{static_cast<int>(x), static_cast<int>(kHeight - glY), glY};
    }

    // Four vertices and two triangles, wound counter-clockwise in the window
    // (GL's front faces) unless the square is to face away.
    void addSquare(ModelMesh& mesh, const Square& square, const VXMatrix& global) const {
        const uint16_t base = static_cast<uint16_t>(mesh.positions.size());
        const VXVector3& c = square.centre;
        const float h = square.half;
        mesh.positions.push_back(VXVector3(c.x - h, c.y, c.z - h));
        mesh.positions.push_back(VXVector3(c.x + h, c.y, c.z - h));
        mesh.positions.push_back(VXVector3(c.x + h, c.y, c.z + h));
        mesh.positions.push_back(VXVector3(c.x - h, c.y, c.z + h));
        for (int i = 0; i < 4; ++i) mesh.normals.push_back(square.normal);
        mesh.texcoords.insert(mesh.texcoords.end(),
                              {VXVector2(0, 0), VXVector2(1, 0), VXVector2(1, 1), VXVector2(0, 1)});
        const WindowPoint a = project(mesh.positions[base], global);
        const WindowPoint b = project(mesh.positions[base + 1], global);
        const WindowPoint d = project(mesh.positions[base + 2], global);
        const float area = static_cast<float>(b.x - a.x) * (d.glY - a.glY) - static_cast<float>(d.x - a.x) * (b.glY - a.glY);
        const bool counterClockwise = area > 0;
        ModelFaceGroup group;
        group.material = square.material;
        if (counterClockwise == square.frontFacing) {
            group.indices = {base, uint16_t(base + 1), uint16_t(base + 2), base, uint16_t(base + 2), uint16_t(base + 3)};
        } else {
            group.indices = {base, uint16_t(base + 2), uint16_t(base + 1), base, uint16_t(base + 3), uint16_t(base + 2)};
        }
        mesh.groups.push_back(group);
    }

    // One mesh of the squares under one node with the local matrix given.
    ModelDescription squares(const std::vector<ModelMaterial>& materials, const std::vector<Square>& list,
                             const VXMatrix& local = VXMatrix()) const {
        ModelDescription model;
        model.materials = materials;
        ModelMesh mesh;
        mesh.name = "squares";
        for (const Square& square : list) addSquare(mesh, square, local);
        model.meshes.push_back(mesh);
        ModelNodeRecord node;
        node.name = "node";
        node.mesh = 0;
        node.local = local;
        model.nodes.push_back(node);
        return model;
    }

    // The model's copy joins the scene, which owns it from here on.
    void addModel(const std::string& name, const ModelDescription& model) {
        const ModelFileWriter file(model);
        VXModelNode* copy = models()->loadModelFile(name, true, file.data(), file.size());
        ASSERT_NE(nullptr, copy);
        mScene->addSceneNode(copy);
    }

    // The scene's nodes only: the reference grid the scene draws first would
    // cross the probed pixels (the grid has tests of its own).
    void drawScene() {
        glClearColor(0, 0, 1, 1);
        glClearDepthf(1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        mScene->update(1.0f / 60);
        mScene->getRootSceneNode()->setCamera(mScene->getCamera());
        mScene->getRootSceneNode()->render(VXSceneNode::VX_BEGIN_TRIANGLES);
        ASSERT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
    }

    void expectColourAt(const WindowPoint& p, int r, int g, int b, const char* what) {
        SCOPED_TRACE(what);
        expectPixelNear(p.x, p.y, r, g, b, 255, 2);
    }

    bool mCreatePrograms = true;
    std::unique_ptr<VX3DScene> mScene;
};

const VXVector3 kUp(0, 1, 0);
const VXVector3 kFacingZ(0, 0, 1);
const VXVector3 kFacingX(1, 0, 0);

}  // namespace

TEST_F(ModelDrawTest, LitMeshIsShadedByItsNormals) {
    addSolidTexture("white.png", 255, 255, 255);
    addModel("lit.vxm", squares({texturedMaterial("white.png")}, {
                                    {VXVector3(-35, 0, 0), 25, kFacingZ, 0, true},
                                    {VXVector3(35, 0, 0), 25, kUp, 0, true},
                                }));
    drawScene();
    // The lit program keeps a texel whole where the normal points along z and
    // darkens it to 0.7 where the normal lies across it.
    expectColourAt(project(VXVector3(-35, 0, 0)), 255, 255, 255, "normal along z");
    expectColourAt(project(VXVector3(35, 0, 0)), 178, 178, 178, "normal across z");
    expectColourAt(project(VXVector3(0, 0, 0)), 0, 0, 255, "between the squares");
    expectColourAt(WindowPoint{2, 2, 0}, 0, 0, 255, "corner");
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST)) << "left on for whatever draws next to set";
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    if (HasFailure()) writeFrame();
}

TEST_F(ModelDrawTest, NormalsTurnWithTheNode) {
    addSolidTexture("white.png", 255, 255, 255);
    VXMatrix quarterTurn;
    quarterTurn.setVXQuaternion(VXQuaternion(VXVector3(0, 1, 0), static_cast<float>(M_PI / 2)));
    quarterTurn.setPosition(VXVector3(-35, 0, 0));
    addModel("turned.vxm", squares({texturedMaterial("white.png")}, {{VXVector3(0, 0, 0), 25, kFacingX, 0, true}},
                                   quarterTurn));
    VXMatrix moved;
    moved.setPosition(VXVector3(35, 0, 0));
    addModel("moved.vxm",
             squares({texturedMaterial("white.png")}, {{VXVector3(0, 0, 0), 25, kFacingX, 0, true}}, moved));
    drawScene();
    expectColourAt(project(VXVector3(-35, 0, 0)), 255, 255, 255, "a normal along x turned onto z");
    expectColourAt(project(VXVector3(35, 0, 0)), 178, 178, 178, "a normal along x, only moved");
    if (HasFailure()) writeFrame();
}

TEST_F(ModelDrawTest, NearerSurfaceHidesTheFartherOneInEitherOrder) {
    addSolidTexture("red.png", 255, 0, 0);
    addSolidTexture("green.png", 0, 255, 0);
    const std::vector<ModelMaterial> materials = {texturedMaterial("red.png"), texturedMaterial("green.png")};
    // The view turns the world's z around, so the camera placed at (100, 100, -100)
    // sees the world from (100, 100, 100): the near square lies on its line of
    // sight to the far one's centre.
    const Square farSquare{VXVector3(0, 0, 0), 20, kFacingZ, 0, true};
    const Square nearSquare{VXVector3(30, 30, 30), 5, kFacingZ, 1, true};
    const WindowPoint sight = project(VXVector3(0, 0, 0));
    const WindowPoint nearCentre = project(VXVector3(30, 30, 30));
    ASSERT_NEAR(sight.x, nearCentre.x, 1);
    ASSERT_NEAR(sight.y, nearCentre.y, 1);
    addModel("farFirst.vxm", squares(materials, {farSquare, nearSquare}));
    drawScene();
    expectColourAt(sight, 0, 255, 0, "far square drawn first");
    expectColourAt(project(VXVector3(-15, 0, -15)), 255, 0, 0, "the far square beside the near one");
    // The textures left the cache with the last material of the first scene.
    mScene.reset(new VX3DScene(kWidth, kHeight));
    mScene->updateCamera();
    addSolidTexture("red.png", 255, 0, 0);
    addSolidTexture("green.png", 0, 255, 0);
    addModel("nearFirst.vxm", squares(materials, {nearSquare, farSquare}));
    drawScene();
    expectColourAt(sight, 0, 255, 0, "near square drawn first");
    if (HasFailure()) writeFrame();
}

TEST_F(ModelDrawTest, BackFacesAreCulled) {
    addSolidTexture("white.png", 255, 255, 255);
    addModel("faces.vxm", squares({texturedMaterial("white.png")}, {
                                      {VXVector3(-35, 0, 0), 25, kFacingZ, 0, true},
                                      {VXVector3(35, 0, 0), 25, kFacingZ, 0, false},
                                  }));
    drawScene();
    expectColourAt(project(VXVector3(-35, 0, 0)), 255, 255, 255, "front face");
    expectColourAt(project(VXVector3(35, 0, 0)), 0, 0, 255, "back face");
    if (HasFailure()) writeFrame();
}

TEST_F(ModelDrawTest, UntexturedGroupShowsNoTextureOfTheGroupBefore) {
    addSolidTexture("red.png", 255, 0, 0);
    ModelMaterial colour;
    colour.rgba[1] = 0;
    ModelMaterial missing = texturedMaterial("missing.png");
    addModel("groups.vxm", squares({texturedMaterial("red.png"), colour, missing}, {
                                       {VXVector3(-35, 0, 0), 20, kFacingZ, 0, true},
                                       {VXVector3(35, 0, 0), 20, kFacingZ, 1, true},
                                       {VXVector3(0, 0, 45), 20, kFacingZ, 2, true},
                                   }));
    drawScene();
    expectColourAt(project(VXVector3(-35, 0, 0)), 255, 0, 0, "textured group");
    // The material colour never reaches the lit program: an untextured group samples no texture.
    expectColourAt(project(VXVector3(35, 0, 0)), 0, 0, 0, "colour material");
    expectColourAt(project(VXVector3(0, 0, 45)), 0, 0, 0, "textured material without a texture");
    if (HasFailure()) writeFrame();
}

TEST_F(ModelDrawTest, TexturesUploadOnFirstUseAndAgainAfterAContextLoss) {
    VXModelTexture* red = addSolidTexture("red.png", 255, 0, 0);
    addModel("red.vxm", squares({texturedMaterial("red.png")}, {{VXVector3(0, 0, 0), 25, kFacingZ, 0, true}}));
    EXPECT_EQ(0u, red->mTextureId);
    drawScene();
    ASSERT_NE(0u, red->mTextureId);
    EXPECT_TRUE(glIsTexture(red->mTextureId));
    const uint32_t firstName = red->mTextureId;
    drawScene();
    EXPECT_EQ(firstName, red->mTextureId) << "uploaded once";

    ASSERT_TRUE(context().recreate());
    glViewport(0, 0, kWidth, kHeight);
    // A texture of the new context that happens to get the model texture's old name.
    GLuint live = 0;
    glGenTextures(1, &live);
    glBindTexture(GL_TEXTURE_2D, live);
    VXProgramManager::getInstance()->restore();
    models()->restore();
    EXPECT_TRUE(glIsTexture(live)) << "the old name belongs to the lost context and is not deleted";
    ASSERT_NE(0u, red->mTextureId);
    EXPECT_NE(live, red->mTextureId);
    drawScene();
    expectColourAt(project(VXVector3(0, 0, 0)), 255, 0, 0, "after the restore");
    if (HasFailure()) writeFrame();
}

TEST_F(ModelDrawTest, AFreedTextureLeavesThroughTheDeletionQueue) {
    VXModelTexture* texture = new VXModelTexture();
    uint8_t* pixels = new uint8_t[4]{1, 2, 3, 4};
    texture->setPixels(pixels, 1, 1);
    ASSERT_TRUE(models()->genTexture(texture));
    const GLuint name = texture->mTextureId;
    EXPECT_TRUE(glIsTexture(name));
    delete texture;
    EXPECT_TRUE(glIsTexture(name)) << "not deleted off the frame";
    VXTextureManager::update();
    EXPECT_FALSE(glIsTexture(name));
}

class ModelDrawWithoutProgramsTest : public ModelDrawTest {
protected:
    ModelDrawWithoutProgramsTest() { mCreatePrograms = false; }
};

TEST_F(ModelDrawWithoutProgramsTest, ANodeWithoutItsProgramDrawsNothingNorItsChildren) {
    addSolidTexture("white.png", 255, 255, 255);
    ModelDescription model = squares({texturedMaterial("white.png")}, {{VXVector3(-35, 0, 0), 25, kFacingZ, 0, true}});
    ModelNodeRecord child = model.nodes[0];
    child.local.setPosition(VXVector3(70, 0, 0));
    model.nodes[0].children.push_back(child);
    addModel("noprogram.vxm", model);
    drawScene();
    expectColourAt(project(VXVector3(-35, 0, 0)), 0, 0, 255, "the node");
    expectColourAt(project(VXVector3(35, 0, 0)), 0, 0, 255, "its child");
}
