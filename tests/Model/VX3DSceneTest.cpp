// The 3D scene: its camera set-up, its ownership of the nodes, and the slide's
// render node that owns the scene and hands it the slide's model transform.
#include <gtest/gtest.h>

#include <android/log.h>

#include <cmath>
#include <memory>

#include "Model/VX3DFreeCamera.h"
#include "Model/VX3DScene.h"
#include "Model/VXSceneNode.h"
#include "Render/VXRenderer.h"
#include "Slide/VXSlideTestTrees.h"
#include "VXCountedNode.h"
#include "VXGLTest.h"
#include "VXLogCapture.h"

using namespace VorlexaAnimation;
using VorlexaTest::CountedNode;

namespace {

// The scene takes over the node, and the caller takes over the scene. The node adds to the counter
// when it is deleted, so the counter must outlive the scene.
VX3DScene* sceneWithCountedNode(int* deletions) {
    VX3DScene* scene = new VX3DScene(100, 100);
    scene->addSceneNode(new CountedNode(deletions));
    return scene;
}

}  // namespace

TEST(Scene, StartsWithAFreePerspectiveCameraAndAnEmptyRoot) {
    VX3DScene scene(800, 600);
    EXPECT_STREQ("UnKnownScene", scene.getName());
    EXPECT_FLOAT_EQ(800.0f, scene.getSize().width);
    EXPECT_FLOAT_EQ(600.0f, scene.getSize().height);
    // This is an ASSERT and not an EXPECT because the next line dereferences the camera; the root
    // is guarded in the same way.
    ASSERT_NE(nullptr, scene.getCamera());
    EXPECT_EQ(VX3DFreeCamera::VIEW_PERSPECTIVE, scene.getCamera()->getViewMode());
    ASSERT_NE(nullptr, scene.getRootSceneNode());
    EXPECT_EQ(0, scene.getRootSceneNode()->getNodeType());
    EXPECT_TRUE(scene.getRootSceneNode()->getChildren().empty());
    EXPECT_EQ(nullptr, scene.getParent());
}

// The renderer's resize sets the GL viewport: it wants a context.
class SceneViewTest : public VorlexaTest::GLTest {};

TEST_F(SceneViewTest, WithoutASizeTakesTheRenderersView) {
    // The renderer must have its size before the scene is built, since a scene constructed without
    // one takes over the renderer's view.
    VXRenderer::resize(640, 360);
    VX3DScene scene;
    EXPECT_FLOAT_EQ(640.0f, scene.getSize().width);
    EXPECT_FLOAT_EQ(360.0f, scene.getSize().height);
}

TEST(Scene, UpdateGivesTheCameraA60DegreeViewOfTheTarget) {
    VX3DScene scene(800, 600);
    // The capture has to exist before update() runs, or the message counted further down would be
    // missed.
    VorlexaTest::LogCapture log;
    scene.update(1.0f / 60);
    const VX3DFreeCamera* camera = scene.getCamera();
    EXPECT_NEAR(1.3333f, camera->getAspect(), 1e-4f);
    EXPECT_NEAR(1.1547f, camera->getWidth(), 1e-4f);
    EXPECT_NEAR(0.8660f, camera->getHeight(), 1e-4f);
    EXPECT_FLOAT_EQ(1.0f, camera->getNear());
    EXPECT_FLOAT_EQ(500.0f, camera->getFar());
    EXPECT_NEAR(1.0471973f, camera->getFovX(), 1e-7f);
    // One update logs this line exactly once, and at error level although nothing has failed.
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "3D: update Camera"));
    scene.setSize(200, 100);
    // updateCamera alone picks up the new size, without a full update: 200 / 100 gives the aspect
    // 2.
    scene.updateCamera();
    EXPECT_FLOAT_EQ(2.0f, camera->getAspect());
}

TEST(Scene, OwnsItsNodesThroughTheRoot) {
    int deletions = 0;
    // The scene lives on the heap so that it can be deleted inside the test while the counter is
    // still there to be read.
    VX3DScene* scene = sceneWithCountedNode(&deletions);
    EXPECT_EQ(1u, scene->getRootSceneNode()->getChildren().size());
    EXPECT_EQ(scene->getRootSceneNode(), scene->getRootSceneNode()->getChildren()[0]->getParent());
    delete scene;
    EXPECT_EQ(1, deletions);
}

TEST(Scene, RenderHandsTheCameraDownTheTree) {
    VX3DScene scene(100, 100);
    VXSceneNode* child = new VXSceneNode();
    VXSceneNode* grandchild = new VXSceneNode();
    child->addChild(grandchild);
    // Only the child is added to the scene. The grandchild can get the camera only by way of its
    // parent, so the last check proves that render() descends more than one level.
    scene.addSceneNode(child);
    scene.render();
    EXPECT_EQ(scene.getCamera(), child->getCamera());
    EXPECT_EQ(scene.getCamera(), grandchild->getCamera());
}

TEST(SceneOfASlide, TheRenderNodeDeletesTheSceneItReplacesAndTheOneItHolds) {
    int deletions = 0;
    VXBeamedSlide* slide = VorlexaTest::makeBeamed(nullptr, VXRect(0, 0, 100, 100));
    VXProjectionSlide* node = slide->getProjectionSlide();
    VX3DScene* first = sceneWithCountedNode(&deletions);
    node->set3DScene(first);
    // Setting the same scene again must delete nothing, or the node would be left holding a
    // pointer to a deleted scene.
    node->set3DScene(first);
    EXPECT_EQ(0, deletions) << "the scene held already is kept";
    EXPECT_TRUE(node->has3DScene());
    // The node owns what it is given: replacing the first scene deletes it, and the nullptr below
    // deletes the second, so callers must not delete a scene they have handed over.
    node->set3DScene(sceneWithCountedNode(&deletions));
    EXPECT_EQ(1, deletions);
    node->set3DScene(nullptr);
    EXPECT_EQ(2, deletions);
    EXPECT_FALSE(node->has3DScene());
    node->set3DScene(sceneWithCountedNode(&deletions));
    // The third scene is still held here, so deleting the tree brings the count from 2 to 3.
    VorlexaTest::deleteTree(slide);
    EXPECT_EQ(3, deletions) << "the render node's scene goes with it";
}

TEST(SceneOfASlide, TheRootNodeTakesTheSlidesModelTransform) {
    VXBeamedSlide* slide = VorlexaTest::makeBeamed(nullptr, VXRect(0, 0, 100, 100));
    VorlexaTest::resolveFrame();
    // Without a scene the model transform has nowhere to go.
    slide->setModelPosition(VXVector3(1, 2, 3));
    VorlexaTest::resolveFrame();

    VX3DScene* scene = new VX3DScene(100, 100);
    slide->getProjectionSlide()->set3DScene(scene);
    VXSceneNode* root = scene->getRootSceneNode();
    // A quarter turn about Y. The slide takes it as a plain VXVector4 in the order x, y, z, w, so
    // the components are handed over one by one.
    const VXQuaternion quarterTurn(VXVector3(0, 1, 0), static_cast<float>(M_PI / 2));
    slide->setModelPosition(VXVector3(4, 5, 6));
    slide->setModelRotation(VXVector4(quarterTurn.x, quarterTurn.y, quarterTurn.z, quarterTurn.w));
    slide->setModelScale(VXVector3(2, 3, 4));
    // The setters on the slide do not touch the root at once. The values reach it during
    // resolveFrame, so code that reads the root before that pass sees the old transform.
    EXPECT_FALSE(root->isChanged()) << "not before the resolve pass";
    VorlexaTest::resolveFrame();
    EXPECT_TRUE(root->isChanged());
    EXPECT_EQ(VXVector3(4, 5, 6), root->getPosition());
    EXPECT_EQ(VXVector4(quarterTurn), root->getRotation());
    EXPECT_EQ(VXVector3(2, 3, 4), root->getScale());

    // Each tag carries only its own property.
    root->setPosition(VXVector3(0, 0, 0));
    // The root was just moved by hand to (0, 0, 0) and only the scale is set on the slide. If the
    // pass sent the whole transform again, the position would jump back to (4, 5, 6).
    slide->setModelScale(VXVector3(1, 1, 1));
    VorlexaTest::resolveFrame();
    EXPECT_EQ(VXVector3(0, 0, 0), root->getPosition());
    EXPECT_EQ(VXVector3(1, 1, 1), root->getScale());
    // The render node deletes its scene along with the tree, so scene and root are dangling
    // pointers from here on.
    VorlexaTest::deleteTree(slide);
}
