#ifndef VORLEXA_MODEL_VXFACEBUFFER_H
#define VORLEXA_MODEL_VXFACEBUFFER_H

#include <cstdint>

#include "BaseType/VXBuffer.h"

namespace VorlexaAnimation {

class VXMaterial;
class VXRigidMesh;

// One triangle group of a mesh, drawn with one material. The mesh holds the
// material; the group only points at it.
struct VXFaceBuffer {
    VXFaceBuffer() {}
    VXFaceBuffer(const VXFaceBuffer&) = delete;
    VXFaceBuffer& operator=(const VXFaceBuffer&) = delete;

    VXRigidMesh* mMesh = nullptr;
    VXMaterial* mMaterial = nullptr;
    int mTriangleCount = 0;
    // Three vertex indices per triangle.
    VXBuffer<uint16_t> mIndices;
};

}  // namespace VorlexaAnimation

#endif
