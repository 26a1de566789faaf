// The model natives over a temporary asset root read through a real host
// AssetManager: a slide's model lives in a 3D scene of the slide's size, its
// handle lives as long as that scene, and a shared model keeps one handle.
#include <android/asset_manager.h>
#include <android/asset_manager_jni.h>
#include <android/log.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "Model/VX3DScene.h"
#include "Model/VXModelManager.h"
#include "Model/VXModelNode.h"
#include "Model/VXSceneNode.h"
#include "Slide/VXBeamedSlide.h"
#include "Slide/VXMessageHandler.h"
#include "Slide/VXProjectionSlide.h"
#include "Slide/VXRenderPartManager.h"
#include "Slide/VXSlide.h"
#include "VXBindingsFixture.h"
#include "VXLogCapture.h"
#include "VXNatives.h"

using namespace VorlexaAnimation;
using VorlexaTest::LogCapture;

namespace {

// Checks look a handle up afresh in the table, so a retired one shows as null and not as a
// dangling pointer.
class ModelNatives : public VorlexaTest::SlideBindingsTest {
protected:
    void SetUp() override {
        SlideBindingsTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the JVM calls below would run on a half-made fixture.
        if (HasFatalFailure()) return;
        char pattern[] = "/tmp/vxmodelnatives.XXXXXX";
        // mkdtemp writes the chosen name over the X's, so pattern must be a writable array. mRoot
        // is set only after it succeeds, so a failure here leaves TearDown nothing to delete.
        ASSERT_NE(nullptr, mkdtemp(pattern));
        mRoot = pattern;
        ASSERT_EQ(0, mkdir((mRoot + "/models").c_str(), 0700));
        // Reserved word, no materials, no meshes, no nodes: the smallest model.
        writeAsset("models/empty.vxm", std::string(16, '\0'));
        // The file exists but ends inside the first of the four 4-byte words, which separates a
        // damaged model from a missing one.
        writeAsset("models/broken.vxm", std::string(3, '\0'));

        jclass managerClass = findClass("android/content/res/AssetManager");
        ASSERT_NE(nullptr, managerClass);
        jmethodID constructor = env()->GetMethodID(managerClass, "<init>", "(Ljava/lang/String;)V");
        jobject manager = env()->NewObject(managerClass, constructor, env()->NewStringUTF(mRoot.c_str()));
        // A constructor that threw leaves its exception pending, and most JNI calls are not
        // allowed until it is cleared, so this comes before the manager is used.
        ASSERT_TRUE(noPendingException("new AssetManager"));
        AAssetManager* assets = AAssetManager_fromJava(env(), manager);
        ASSERT_NE(nullptr, assets);
        VXRenderPartManager::getInstance()->setAssetManager(assets);
    }

    void TearDown() override {
        // The part manager is a singleton that outlives the test, so it must not keep a pointer to
        // this test's assets.
        VXRenderPartManager::getInstance()->setAssetManager(nullptr);
        // gtest runs TearDown even when SetUp failed, and mRoot is still empty if that was before
        // the directory was made.
        if (!mRoot.empty()) {
            EXPECT_EQ(0, std::system(("rm -rf '" + mRoot + "'").c_str()));
        }
        SlideBindingsTest::TearDown();
    }

    // Binary mode and the explicit size keep zero bytes intact. An ofstream makes no directories,
    // so models must exist first.
    void writeAsset(const std::string& name, const std::string& bytes) {
        std::ofstream out(mRoot + "/" + name, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // Gives the new model's handle, or -1 when the slide keeps what it had. asset must not be
    // null, since it goes through NewStringUTF.
    jint load(jint slide, const char* asset) {
        return Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeLoad3dModelFileVXSlide(
            env(), nullptr, slide, env()->NewStringUTF(asset));
    }

    static void removeScene(jint slide) {
        Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeRemoveSceneNodeVXSlide(nullptr, nullptr, slide);
    }

    // Needs a live slide handle, because the node is dereferenced at once; a null result means the
    // slide has no scene.
    static VX3DScene* sceneOf(jint handle) { return nodeOf(handle)->get3DScene(); }
    static VXSceneNode* modelOf(jint handle) {
        return table()->get<VXSceneNode>(handle, VXHandleTable::SCENE_NODE, "test");
    }

    std::string mRoot;
};

}  // namespace

TEST_F(ModelNatives, ASlideShowsACopyOfItsModelInASceneOfItsSize) {
    const jint slide = newSlide();
    LogCapture log;
    const jint model = load(slide, "models/empty.vxm");
    ASSERT_GT(model, 0);
    EXPECT_TRUE(log.contains(ANDROID_LOG_INFO, "nativeSlide: loadModelFileFromAssetManager(models/empty.vxm)"));
    VX3DScene* scene = sceneOf(slide);
    ASSERT_NE(nullptr, scene);
    EXPECT_EQ(64.0f, scene->getSize().width);
    EXPECT_EQ(32.0f, scene->getSize().height);
    EXPECT_EQ(slideOf(slide), scene->getParent());
    ASSERT_EQ(1u, scene->getRootSceneNode()->getChildren().size());
    EXPECT_EQ(modelOf(model), scene->getRootSceneNode()->getChildren()[0]);
    EXPECT_NE(VXModelManager::getInstance()->getModel("models/empty.vxm").getPtr(), modelOf(model))
        << "the slide's own copy, not the cached model";
    destroy(slide);
    EXPECT_EQ(nullptr, modelOf(model)) << "the model's handle goes with its slide";
}

// A model's handle lives exactly as long as the scene that holds the model.
TEST_F(ModelNatives, AnotherModelOrNoneRetiresTheHandleOfTheOneBefore) {
    const jint slide = newSlide();
    const jint first = load(slide, "models/empty.vxm");
    VX3DScene* firstScene = sceneOf(slide);
    const jint second = load(slide, "models/empty.vxm");
    // Strictly greater shows that the number was not reused. If second equalled first,
    // modelOf(first) would find the new model and the null check below could not tell a retired
    // handle from a live one.
    ASSERT_GT(second, first);
    EXPECT_NE(firstScene, sceneOf(slide)) << "a new scene replaces the old one";
    EXPECT_EQ(nullptr, modelOf(first));
    EXPECT_NE(nullptr, modelOf(second));

    LogCapture log;
    removeScene(slide);
    EXPECT_EQ(nullptr, sceneOf(slide));
    EXPECT_EQ(nullptr, modelOf(second));
    // The first removal logs no error and the second, with no scene left, logs one, so the count
    // in the same capture goes from 0 to 1.
    EXPECT_EQ(0u, log.count(ANDROID_LOG_ERROR, "not exist scene node"));
    removeScene(slide);
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "not exist scene node"));
    destroy(slide);
}

TEST_F(ModelNatives, AModelThatCannotBeLoadedLeavesTheSlideAsItWas) {
    const jint slide = newSlide();
    const jint model = load(slide, "models/empty.vxm");
    VX3DScene* scene = sceneOf(slide);
    const char* const refused[] = {"models/broken.vxm", "models/missing.vxm", "../outside.vxm", "/etc/passwd"};
    for (const char* asset : refused) {
        EXPECT_EQ(-1, load(slide, asset)) << asset;
        // The same scene and a live handle together show that the old scene is given up only once
        // a new model has loaded.
        EXPECT_EQ(scene, sceneOf(slide)) << asset;
        EXPECT_NE(nullptr, modelOf(model)) << asset;
    }
    LogCapture log;
    // Called directly because load cannot pass a null Java string.
    EXPECT_EQ(-1, Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeLoad3dModelFileVXSlide(env(), nullptr,
                                                                                                  slide, nullptr));
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "nativeLoad3dModelFileVXSlide : asset path is NULL"));
    EXPECT_EQ(scene, sceneOf(slide));
    destroy(slide);
}

TEST_F(ModelNatives, ASharedModelIsTheCachedOneWithOneHandle) {
    auto loadShared = [&](const char* asset) {
        return Java_com_vlx_android_vorlexaanimation_scene_VXSceneNode_nativeLoad3dModelFile(env(), nullptr,
                                                                                            env()->NewStringUTF(asset));
    };
    LogCapture log;
    const jint shared = loadShared("models/empty.vxm");
    ASSERT_GT(shared, 0);
    EXPECT_TRUE(log.contains(ANDROID_LOG_INFO, "nativeSceneNode: loadModelFileFromAssetManager(models/empty.vxm)"));
    EXPECT_EQ(VXModelManager::getInstance()->getModel("models/empty.vxm").getPtr(), modelOf(shared));
    // Loading again finds the cached model and its existing handle, where a slide's load makes a
    // new copy with a new handle.
    EXPECT_EQ(shared, loadShared("models/empty.vxm"));
    EXPECT_EQ(-1, loadShared("models/missing.vxm"));

    // A slide's copy of the shared model is a handle of its own, and the shared one outlives it.
    const jint slide = newSlide();
    const jint copy = load(slide, "models/empty.vxm");
    EXPECT_NE(shared, copy);
    // Drops the scene holding the copy; the shared model is not in it, so its handle must still
    // resolve.
    removeScene(slide);
    EXPECT_NE(nullptr, modelOf(shared));
    destroy(slide);
}

// What the native does for Java a C++ host does through the slide itself; the
// listener learns of each model before it is shown, may refuse it, and is told
// of every change of the scene.
TEST_F(ModelNatives, TheSlideItselfLoadsAndRemovesModelsForAnyHost) {
    // Records the calls in order. A false result from admit stops the load before the scene
    // changes; shown reports a change, with a null model when the scene was removed.
    struct Listener : VXSlide::ModelListener {
        bool admit(VXSceneNode* model) override {
            admitted.push_back(model);
            return accept;
        }
        void shown(VXSlide* slide, VXSceneNode* model) override { changes.emplace_back(slide, model); }
        bool accept = false;
        std::vector<VXSceneNode*> admitted;
        std::vector<std::pair<VXSlide*, VXSceneNode*>> changes;
    };
    const jint handle = newSlide();
    VXSlide* slide = slideOf(handle);
    VXSceneNode* first = slide->load3DModel("models/empty.vxm");
    ASSERT_NE(nullptr, first) << "no listener needed";
    VX3DScene* firstScene = sceneOf(handle);

    Listener listener;
    // accept is still false, so this load stops at admit: one model offered, no change reported,
    // and null returned.
    EXPECT_EQ(nullptr, slide->load3DModel("models/empty.vxm", &listener));
    EXPECT_EQ(1u, listener.admitted.size());
    EXPECT_TRUE(listener.changes.empty());
    EXPECT_EQ(firstScene, sceneOf(handle)) << "a refused model leaves the slide as it was";
    EXPECT_EQ(first, sceneOf(handle)->getRootSceneNode()->getChildren()[0]);

    listener.accept = true;
    VXSceneNode* model = slide->load3DModel("models/empty.vxm", &listener);
    ASSERT_NE(nullptr, model);
    ASSERT_EQ(2u, listener.admitted.size());
    EXPECT_EQ(model, listener.admitted[1]);
    ASSERT_EQ(1u, sceneOf(handle)->getRootSceneNode()->getChildren().size());
    EXPECT_EQ(model, sceneOf(handle)->getRootSceneNode()->getChildren()[0]);
    // One entry only: the first load had no listener and the second was refused, so neither added
    // one.
    EXPECT_EQ((std::vector<std::pair<VXSlide*, VXSceneNode*>>{{slide, model}}), listener.changes);

    EXPECT_TRUE(slide->remove3DModel(&listener));
    EXPECT_EQ(nullptr, sceneOf(handle));
    EXPECT_EQ(slide, listener.changes.back().first);
    EXPECT_EQ(nullptr, listener.changes.back().second);
    EXPECT_FALSE(slide->remove3DModel(&listener));
    // Two entries in all, one for the accepted model and one for the removal; the second removal
    // returned false and reported nothing.
    EXPECT_EQ(2u, listener.changes.size()) << "no scene, no change";
    destroy(handle);
}
