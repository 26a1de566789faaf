// Stand-in for the NDK's <android/asset_manager.h>: the same names, constants
// and signatures.  Here an asset manager names a directory on the host and an
// asset is a file below it, read whole into memory when it is opened.
#ifndef VX_PLATFORM_ANDROID_ASSET_MANAGER_H
#define VX_PLATFORM_ANDROID_ASSET_MANAGER_H

#include <sys/types.h>

#ifdef __cplusplus
extern "C" {
#endif

struct AAssetManager;
typedef struct AAssetManager AAssetManager;

struct AAsset;
typedef struct AAsset AAsset;

enum {
    AASSET_MODE_UNKNOWN = 0,
    AASSET_MODE_RANDOM = 1,
    AASSET_MODE_STREAMING = 2,
    AASSET_MODE_BUFFER = 3,
};

// Null when the name is refused (empty, absolute, with a ".." component or
// an embedded NUL), when the file is missing, not a regular file or too
// large, or when memory runs out.  Names never reach outside the root.
AAsset* AAssetManager_open(AAssetManager* mgr, const char* filename, int mode);

// Reads up to count bytes at the current position: the number read, 0 at
// the end, negative on error.
int AAsset_read(AAsset* asset, void* buf, size_t count);

// whence is SEEK_SET, SEEK_CUR or SEEK_END; the new position, or -1 when it
// would fall outside [0, length].
off_t AAsset_seek(AAsset* asset, off_t offset, int whence);
off64_t AAsset_seek64(AAsset* asset, off64_t offset, int whence);

void AAsset_close(AAsset* asset);

// The whole asset; valid until AAsset_close.
const void* AAsset_getBuffer(AAsset* asset);

off_t AAsset_getLength(AAsset* asset);
off64_t AAsset_getLength64(AAsset* asset);
off_t AAsset_getRemainingLength(AAsset* asset);
off64_t AAsset_getRemainingLength64(AAsset* asset);

#ifdef __cplusplus
}
#endif

#endif
