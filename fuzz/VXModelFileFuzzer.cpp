// Model files from the fuzzer, loaded as a slide loads them (a copy of the
// cached model). Beside the sanitizers' own checks it holds the loader to its
// bounds: a refused file costs no memory, a loaded one at most
// kBytesPerFileByte bytes per byte of the file, the tree it gives is sound, and
// nothing stays cached once the copy is gone.
#include <android/log.h>
#include <vxplatform/LogCapture.h>

#include <climits>
#include <cstddef>
#include <cstdint>

#include "Model/VXFaceBuffer.h"
#include "Model/VXModelManager.h"
#include "Model/VXModelNode.h"
#include "Model/VXRigidMesh.h"
#include "Slide/VXRenderPartManager.h"
#include "VXFuzzMemory.h"

using namespace VorlexaAnimation;
using VorlexaFuzz::fail;

namespace {

// The dearest record for its size is a four-byte material, some 20 bytes of
// objects per byte; the copy doubles the node tree.
const size_t kBytesPerFileByte = 64;
const size_t kFixedBytes = 64 * 1024;

// Every node below node, each mesh's groups within its vertex arrays.
size_t checkTree(const VXSceneNode* node, int depth) {
    if (depth > VXModelManager::kMaxNodeDepth + 1) fail("a tree deeper than the bound was loaded");
    size_t count = 1;
    for (const VXSharedPtr<VXMesh>& shared : static_cast<const VXModelNode*>(node)->getMeshes()) {
        const VXRigidMesh* mesh = static_cast<const VXRigidMesh*>(shared.getPtr());
        for (const VXFaceBuffer* group : mesh->getFaceBuffers()) {
            if (group->mMaterial == nullptr || group->mMesh != mesh) fail("a face group without its material or mesh");
            for (int i = 0; i < 3 * group->mTriangleCount; ++i) {
                if (group->mIndices[i] >= mesh->getVertexCount()) fail("an index past the vertex arrays");
            }
        }
    }
    for (const VXSceneNode* child : node->getChildren()) {
        if (child->getParent() != node) fail("a child whose parent is another node");
        count += checkTree(child, depth + 1);
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vxlog_set_echo(0);
    if (!VorlexaFuzz::VXFuzzMemory::install()) fail("no room for the allocator hooks");
    // What lives for the process is made before any input is measured.
    VXModelManager::getInstance();
    VXRenderPartManager::getInstance();
    __android_log_print(ANDROID_LOG_INFO, "VorlexaAnimation", "model fuzzer");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > UINT_MAX) return 0;
    VXModelManager* models = VXModelManager::getInstance();
    VXModelNode* copy = nullptr;
    size_t peak = 0;
    {
        VorlexaFuzz::VXFuzzMemory memory;
        copy = models->loadModelFile("fuzz.vxm", true, reinterpret_cast<const char*>(data),
                                     static_cast<unsigned int>(size));
        peak = memory.peak();
    }
    if (copy == nullptr) {
        if (peak != 0) fail("a refused file of %zu bytes allocated %zu bytes", size, peak);
    } else {
        if (peak > kBytesPerFileByte * size + kFixedBytes) {
            fail("a file of %zu bytes took %zu bytes to load", size, peak);
        }
        checkTree(copy, 0);
        delete copy;
    }
    if (models->getModelCount() != 0) fail("the model stayed cached without a copy");
    return 0;
}
