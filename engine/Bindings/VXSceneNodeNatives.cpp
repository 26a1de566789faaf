// Natives of com.vlx.android.vorlexaanimation.scene.VXSceneNode (static natives).
#include "com_vlx_android_vorlexaanimation_scene_VXSceneNode.h"

#include <android/log.h>
#include <jni.h>

#include "Bindings/VXHandleTable.h"
#include "Bindings/VXJniString.h"
#include "Bindings/VXSceneNodeHandles.h"
#include "Model/VXModelManager.h"
#include "Model/VXModelNode.h"

using namespace VorlexaAnimation;

extern "C" {

// The shared cached model, not a private copy: it stays cached for the life of
// the process, and every load of one name gives the same handle.
JNIEXPORT jint JNICALL Java_com_vlx_android_vorlexaanimation_scene_VXSceneNode_nativeLoad3dModelFile(JNIEnv* env,
                                                                                                  jclass,
                                                                                                  jstring name) {
    VXModelNode* root = nullptr;
    {
        VXJniString asset(env, name);
        if (asset.c_str() == nullptr) {
            __android_log_print(ANDROID_LOG_ERROR, "VorlexaAnimation",
                                "nativeSceneNode: loadModelFileFromAssetManager : asset name is NULL !!!");
            return VXHandleTable::FAILED_HANDLE;
        }
        __android_log_print(ANDROID_LOG_INFO, "VorlexaAnimation", "nativeSceneNode: loadModelFileFromAssetManager(%s)",
                            asset.c_str());
        root = VXModelManager::getInstance()->loadModelFileFromAssetManager(asset.c_str(), false);
    }
    if (root == nullptr) return VXHandleTable::FAILED_HANDLE;
    return VXSceneNodeHandles::addSharedModel(root);
}

}  // extern "C"
