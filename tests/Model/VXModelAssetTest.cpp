// Models loaded from the application's assets: a real host AssetManager in an
// embedded JVM over a temporary asset root, handed to the frame manager as the
// surface front-end would.
#include <android/asset_manager.h>
#include <android/asset_manager_jni.h>
#include <android/log.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "Model/VXModelManager.h"
#include "Model/VXModelNode.h"
#include "Slide/VXRenderPartManager.h"
#include "VXJvmFixture.h"
#include "VXLogCapture.h"
#include "VXModelFileWriter.h"

using namespace VorlexaAnimation;

namespace {

// Gives each test its own temporary asset root holding models/rich.vxm, with the frame manager's
// asset manager set to read from it.
class ModelAssetTest : public VorlexaTest::JvmFixture {
protected:
    void SetUp() override {
        JvmFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked before the JNI environment is used.
        if (HasFatalFailure()) return;
        // A writable array, because mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/vxmodelassets.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        mRoot = pattern;
        ASSERT_EQ(0, mkdir((mRoot + "/models").c_str(), 0700));
        const VorlexaTest::ModelFileWriter file(VorlexaTest::richModel());
        std::ofstream out(mRoot + "/models/rich.vxm", std::ios::binary);
        out.write(file.data(), file.size());
        mFileSize = file.size();
        // Closing flushes the stream, so the whole model is on disk before an asset is opened.
        out.close();

        jclass managerClass = findClass("android/content/res/AssetManager");
        ASSERT_NE(nullptr, managerClass);
        jmethodID constructor = env()->GetMethodID(managerClass, "<init>", "(Ljava/lang/String;)V");
        // Checked after each JNI step, because most JNI calls must not be made while an exception
        // is pending.
        ASSERT_TRUE(noPendingException("AssetManager(String)"));
        jstring root = env()->NewStringUTF(mRoot.c_str());
        jobject manager = env()->NewObject(managerClass, constructor, root);
        ASSERT_TRUE(noPendingException("new AssetManager"));
        AAssetManager* assets = AAssetManager_fromJava(env(), manager);
        env()->DeleteLocalRef(manager);
        env()->DeleteLocalRef(root);
        ASSERT_NE(nullptr, assets);
        VXRenderPartManager::getInstance()->setAssetManager(assets);
    }

    void TearDown() override {
        // The frame manager is a singleton that outlasts the test, so it must let go of this
        // test's asset manager before the JVM fixture is torn down.
        VXRenderPartManager::getInstance()->setAssetManager(nullptr);
        // TearDown runs even when SetUp stopped early; mRoot is still empty if no directory was
        // made.
        if (!mRoot.empty()) {
            const std::string command = "rm -rf '" + mRoot + "'";
            EXPECT_EQ(0, std::system(command.c_str()));
        }
        JvmFixture::TearDown();
    }

    std::string mRoot;
    unsigned int mFileSize = 0;
};

}  // namespace

TEST_F(ModelAssetTest, AnAssetLoadsThroughTheFrameManagersAssetManager) {
    VorlexaTest::LogCapture log;
    std::unique_ptr<VXModelNode> copy(VXModelManager::getInstance()->loadModelFileFromAssetManager("models/rich.vxm", true));
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ("models/rich.vxm", copy->getId());
    EXPECT_EQ(2u, copy->getChildren().size());
    // The size is logged at error priority even though this load succeeds, so an error entry alone
    // does not mean a failed load.
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "VXModelManager: file-size(" + std::to_string(mFileSize) + ")"));
    EXPECT_TRUE(log.contains(ANDROID_LOG_INFO, "'models/rich.vxm' file first upload"));
    // The textured material's asset is missing: it keeps no texture and nothing is cached for it.
    EXPECT_EQ(0u, VXModelManager::getInstance()->getTextureCount());
}

TEST_F(ModelAssetTest, AnAssetThatCannotBeOpenedIsRefused) {
    // A model beside the root, and links inside the root that lead to it.
    char pattern[] = "/tmp/vxmodeloutside.XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    const std::string outside = pattern;
    const VorlexaTest::ModelFileWriter file(VorlexaTest::richModel());
    std::ofstream(outside + "/rich.vxm", std::ios::binary).write(file.data(), file.size());
    ASSERT_EQ(0, symlink((outside + "/rich.vxm").c_str(), (mRoot + "/models/escape.vxm").c_str()));
    ASSERT_EQ(0, symlink(outside.c_str(), (mRoot + "/elsewhere").c_str()));
    struct Row {
        const char* proves;
        // A std::string rather than a C string, so that a name can carry an embedded NUL.
        std::string name;
    };
    // Apart from the missing asset, the names lead to something that exists, so the refusal must
    // come from the name or the kind of entry. For a root /tmp/vxmodelassets.abc the second name
    // is ../vxmodelassets.abc/models/rich.vxm, the good model itself. The NUL name passes its
    // length, 15 + 1 + 6 = 22; without it the string would end at the NUL and name the good model.
    const Row rows[] = {
        {"missing asset", "models/none.vxm"},
        {"a name leaving the root", "../" + mRoot.substr(mRoot.rfind('/') + 1) + "/models/rich.vxm"},
        {"a name the asset manager would cut at a NUL", std::string("models/rich.vxm\0.other", 22)},
        {"a directory", "models"},
        {"a link to a model outside the root", "models/escape.vxm"},
        {"a model in a linked directory outside the root", "elsewhere/rich.vxm"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        // A new capture for each row, so an earlier row's message cannot satisfy this one.
        VorlexaTest::LogCapture log;
        EXPECT_EQ(nullptr, VXModelManager::getInstance()->loadModelFileFromAssetManager(row.name, true));
        EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "VXModelManager: load asset fail !!!"));
    }
    EXPECT_EQ(0u, VXModelManager::getInstance()->getModelCount());
    // TearDown removes the links under mRoot but not what they point to, so this directory is
    // deleted here.
    EXPECT_EQ(0, std::system(("rm -rf '" + outside + "'").c_str()));
}

TEST_F(ModelAssetTest, ATextureAssetGivesNoTextureWithoutADecoder) {
    // The temporary stream closes at the end of this statement, so the asset exists and can be
    // read below; only its content is unusable.
    std::ofstream(mRoot + "/t.png", std::ios::binary) << "not an image the engine can read";
    EXPECT_EQ(nullptr, VXModelManager::getInstance()->createTextureFromAssetManager("t.png"));
    // The caching path must give an empty shared pointer and must not store an entry for the
    // failed name.
    EXPECT_EQ(nullptr, VXModelManager::getInstance()->loadModelTexture("t.png").getPtr());
    EXPECT_EQ(0u, VXModelManager::getInstance()->getTextureCount());
}
