// Natives of com.vlx.android.vorlexaanimation.scene.VXSceneNode (static natives).
#include <jni.h>

#include "BaseType/VXLog.h"
#include "Bindings/VXHandleTable.h"
#include "Bindings/VXJniString.h"
#include "Bindings/VXSceneNodeHandles.h"
#include "Model/VXModelManager.h"
#include "Model/VXModelNode.h"
#include "com_vlx_android_vorlexaanimation_scene_VXSceneNode.h"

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
            VXLog::error("nativeSceneNode: loadModelFileFromAssetManager : asset name is NULL !!!");
            return VXHandleTable::FAILED_HANDLE;
        }
        VXLog::info("nativeSceneNode: loadModelFileFromAssetManager(%s)", asset.c_str());
        root = VXModelManager::getInstance()->loadModelFileFromAssetManager(asset.c_str(), false);
    }
    if (root == nullptr) return VXHandleTable::FAILED_HANDLE;
    return VXSceneNodeHandles::addSharedModel(root);
}

}  // extern "C"
