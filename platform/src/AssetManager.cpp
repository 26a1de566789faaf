// The asset manager over a directory of the host: AAssetManager_fromJava reads
// the root that the host's android.content.res.AssetManager names, and each
// open reads one regular file below that root whole into memory. A name is
// checked as text first, then the file it opens is located for real, so no
// symbolic link (a file's or a directory's, relative or absolute) leads out of
// the root; links that stay inside it work.
#include <android/asset_manager.h>
#include <android/asset_manager_jni.h>

#include "JavaFields.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <string>

struct AAssetManager {
    std::string root;
};

struct AAsset {
    std::unique_ptr<unsigned char[]> bytes;
    off64_t length = 0;
    off64_t position = 0;  // always within [0, length]
};

namespace {

// Assets are read whole; a larger file is refused rather than risk the memory.
constexpr off64_t kMaxAssetBytes = off64_t{256} << 20;

// How a Java string's U+0000 arrives in the modified UTF-8 of GetStringUTFChars:
// a name holding it is not the name the caller meant.
constexpr char kJavaNul[] = "\xC0\x80";

bool holdsJavaNul(const std::string& text) {
    return text.find(kJavaNul) != std::string::npos;
}

// Relative, non-empty, no ".." component: the name cannot climb out of the root.
bool acceptableName(const char* name) {
    if (name == nullptr || name[0] == '\0' || name[0] == '/') return false;
    const size_t length = strnlen(name, PATH_MAX);
    if (length >= PATH_MAX) return false;
    const std::string text(name, length);
    if (holdsJavaNul(text)) return false;
    size_t start = 0;
    while (start <= length) {
        size_t end = text.find('/', start);
        if (end == std::string::npos) end = length;
        if (text.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

struct ManagerRegistry {
    std::mutex mutex;
    std::map<std::string, AAssetManager*> managers;
};

ManagerRegistry& registry() {
    // Never destroyed, and neither are its managers: callers keep the
    // pointers for as long as they like.
    static auto* instance = new ManagerRegistry();
    return *instance;
}

AAssetManager* managerFor(const std::string& root) {
    ManagerRegistry& r = registry();
    std::lock_guard<std::mutex> guard(r.mutex);
    auto found = r.managers.find(root);
    if (found != r.managers.end()) return found->second;
    auto* manager = new (std::nothrow) AAssetManager();
    if (manager == nullptr) return nullptr;
    manager->root = root;
    r.managers.emplace(root, manager);
    return manager;
}

enum AssetManagerField { kRoot, kFieldCount };

const VorlexaPlatform::FieldDescription kAssetManagerFields[kFieldCount] = {
    {"mRoot", "Ljava/lang/String;"},
};

VorlexaPlatform::JavaFields<kFieldCount>& assetManagerFields() {
    static auto* fields = new VorlexaPlatform::JavaFields<kFieldCount>(kAssetManagerFields);
    return *fields;
}

// Reads the root into text; false (nothing pending) when there is none.
bool readRoot(JNIEnv* env, jobject assetManager, std::string* text) {
    jfieldID ids[kFieldCount];
    if (!assetManagerFields().lookup(env, assetManager, ids)) return false;
    auto root = static_cast<jstring>(env->GetObjectField(assetManager, ids[kRoot]));
    if (root == nullptr) return false;
    const char* chars = env->GetStringUTFChars(root, nullptr);
    if (chars == nullptr) {
        env->ExceptionClear();
        env->DeleteLocalRef(root);
        return false;
    }
    text->assign(chars);
    env->ReleaseStringUTFChars(root, chars);
    env->DeleteLocalRef(root);
    return true;
}

int openRetrying(const char* path, int flags) {
    int fd;
    do {
        fd = open(path, flags);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

std::string procPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// Where the kernel says the open file lies: every link on the way resolved.
// False when it cannot tell, so the caller refuses.
bool realPathOf(int fd, std::string* path) {
    char target[PATH_MAX];
    const ssize_t n = readlink(procPath(fd).c_str(), target, sizeof target);
    if (n <= 0 || static_cast<size_t>(n) >= sizeof target || target[0] != '/') return false;
    path->assign(target, static_cast<size_t>(n));
    return true;
}

// Whether the open file lies below the root, both resolved. A root that
// cannot be resolved holds nothing.
bool liesBeneath(int fd, const std::string& root) {
    char resolvedRoot[PATH_MAX];
    if (realpath(root.c_str(), resolvedRoot) == nullptr) return false;
    std::string prefix(resolvedRoot);
    if (prefix.back() != '/') prefix += '/';
    std::string file;
    return realPathOf(fd, &file) && file.size() > prefix.size() && file.compare(0, prefix.size(), prefix) == 0;
}

// Reads the whole of an open regular file; null when it is not one, is too
// large or memory runs out.
AAsset* readAsset(int fd) {
    struct stat status;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return nullptr;
    if (status.st_size < 0 || status.st_size > kMaxAssetBytes) return nullptr;
    const size_t size = static_cast<size_t>(status.st_size);
    std::unique_ptr<AAsset> asset(new (std::nothrow) AAsset());
    if (!asset) return nullptr;
    // One byte even for an empty file, so its buffer is not mistaken for none.
    asset->bytes.reset(new (std::nothrow) unsigned char[size == 0 ? 1 : size]);
    if (!asset->bytes) return nullptr;
    size_t done = 0;
    while (done < size) {
        const ssize_t n = read(fd, asset->bytes.get() + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return nullptr;
        if (n == 0) break;  // the file shrank since fstat: keep what is there
        done += static_cast<size_t>(n);
    }
    asset->length = static_cast<off64_t>(done);
    return asset.release();
}

}  // namespace

extern "C" AAssetManager* AAssetManager_fromJava(JNIEnv* env, jobject assetManager) {
    if (env == nullptr || assetManager == nullptr) return nullptr;
    // A pending exception is the caller's; no JNI call may be made over it.
    if (env->ExceptionCheck()) return nullptr;
    std::string root;
    if (!readRoot(env, assetManager, &root)) return nullptr;
    if (root.empty() || holdsJavaNul(root)) return nullptr;
    return managerFor(root);
}

namespace {

AAsset* openAsset(AAssetManager* mgr, const char* filename) {
    if (mgr == nullptr || !acceptableName(filename)) return nullptr;
    std::string path = mgr->root;
    if (path.back() != '/') path += '/';
    path += filename;
    if (path.size() >= PATH_MAX) return nullptr;
    // An O_PATH descriptor locates the file without opening it: nothing outside
    // the root (a device, a FIFO) is ever opened for reading.
    const int located = openRetrying(path.c_str(), O_PATH | O_CLOEXEC);
    if (located < 0) return nullptr;
    AAsset* asset = nullptr;
    struct stat status;
    if (liesBeneath(located, mgr->root) && fstat(located, &status) == 0 && S_ISREG(status.st_mode)) {
        // The same file again, through its descriptor, now for reading.
        const int fd = openRetrying(procPath(located).c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd >= 0) {
            asset = readAsset(fd);
            close(fd);
        }
    }
    close(located);
    return asset;
}

}  // namespace

extern "C" AAsset* AAssetManager_open(AAssetManager* mgr, const char* filename, int mode) {
    (void)mode;  // advisory on Android too; every asset is read whole
    // A C interface: running out of memory for a path is no asset, not a throw.
    try {
        return openAsset(mgr, filename);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

extern "C" int AAsset_read(AAsset* asset, void* buf, size_t count) {
    if (asset == nullptr || (buf == nullptr && count > 0)) return -1;
    const size_t remaining = static_cast<size_t>(asset->length - asset->position);
    size_t n = count < remaining ? count : remaining;
    if (n > static_cast<size_t>(INT_MAX)) n = INT_MAX;
    if (n > 0) std::memcpy(buf, asset->bytes.get() + asset->position, n);
    asset->position += static_cast<off64_t>(n);
    return static_cast<int>(n);
}

extern "C" off64_t AAsset_seek64(AAsset* asset, off64_t offset, int whence) {
    if (asset == nullptr) return -1;
    off64_t base;
    switch (whence) {
        case SEEK_SET: base = 0; break;
        case SEEK_CUR: base = asset->position; break;
        case SEEK_END: base = asset->length; break;
        default: return -1;
    }
    // base is within [0, length], so neither side can overflow.
    if (offset < -base || offset > asset->length - base) return -1;
    asset->position = base + offset;
    return asset->position;
}

extern "C" off_t AAsset_seek(AAsset* asset, off_t offset, int whence) {
    return static_cast<off_t>(AAsset_seek64(asset, offset, whence));
}

extern "C" void AAsset_close(AAsset* asset) {
    delete asset;
}

extern "C" const void* AAsset_getBuffer(AAsset* asset) {
    return asset != nullptr ? asset->bytes.get() : nullptr;
}

extern "C" off64_t AAsset_getLength64(AAsset* asset) {
    return asset != nullptr ? asset->length : -1;
}

extern "C" off_t AAsset_getLength(AAsset* asset) {
    return static_cast<off_t>(AAsset_getLength64(asset));
}

extern "C" off64_t AAsset_getRemainingLength64(AAsset* asset) {
    return asset != nullptr ? asset->length - asset->position : -1;
}

extern "C" off_t AAsset_getRemainingLength(AAsset* asset) {
    return static_cast<off_t>(AAsset_getRemainingLength64(asset));
}
