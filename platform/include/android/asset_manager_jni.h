// Stand-in for the NDK's <android/asset_manager_jni.h>.
#ifndef VX_PLATFORM_ANDROID_ASSET_MANAGER_JNI_H
#define VX_PLATFORM_ANDROID_ASSET_MANAGER_JNI_H

#include <android/asset_manager.h>
#include <jni.h>

#ifdef __cplusplus
extern "C" {
#endif

// The native manager of a host android.content.res.AssetManager.  It stays
// valid for the life of the process: there is one per distinct root
// directory, never freed, so callers may keep it after the JNI call returns.
// Null for a null env or object, or an object without a usable root.
AAssetManager* AAssetManager_fromJava(JNIEnv* env, jobject assetManager);

#ifdef __cplusplus
}
#endif

#endif
