#ifndef VORLEXA_MODEL_VXFACEBUFFER_H
#define VORLEXA_MODEL_VXFACEBUFFER_H

#include <cstdint>

namespace VorlexaAnimation {

class VXMaterial;
class VXRigidMesh;

// One triangle group of a mesh, drawn with one material. The mesh holds the
// material; the group only points at it.
struct VXFaceBuffer {
    VXFaceBuffer() {}
    ~VXFaceBuffer() { delete[] mIndices; }
    VXFaceBuffer(const VXFaceBuffer&) = delete;
    VXFaceBuffer& operator=(const VXFaceBuffer&) = delete;

    VXRigidMesh* mMesh = nullptr;
    VXMaterial* mMaterial = nullptr;
    int mTriangleCount = 0;
    // Three vertex indices per triangle, owned.
    uint16_t* mIndices = nullptr;
};

}  // namespace VorlexaAnimation

#endif
