#ifndef VORLEXA_MODEL_VXRIGIDMESH_H
#define VORLEXA_MODEL_VXRIGIDMESH_H

#include <unordered_set>
#include <vector>

#include "BaseType/VXBuffer.h"
#include "BaseType/VXSharedPtr.h"
#include "Mathematics/VXVector2.h"
#include "Mathematics/VXVector3.h"
#include "Model/VXMesh.h"

namespace VorlexaAnimation {

struct VXFaceBuffer;
class VXMaterial;

// A mesh whose vertices never move: positions, normals and texture coordinates
// in three arrays, and triangle groups that each draw with one material. The
// mesh holds its materials (a material can serve several meshes of a model, so
// it is shared) and owns its face groups.
class VXRigidMesh : public VXMesh {
public:
    VXRigidMesh() {}
    ~VXRigidMesh() override;

    // Makes the three arrays of count zero vectors (none for 0), dropping any
    // held; false, holding none, for a negative count or when memory runs out.
    bool allocateVertices(int count);
    int getVertexCount() const { return mVertexCount; }
    VXVector3* getPositions() const { return mPositions.data(); }
    VXVector3* getNormals() const { return mNormals.data(); }
    VXVector2* getTexcoords() const { return mTexcoords.data(); }

    // The mesh owns the group from here on and becomes its mesh.
    void addFaceBuffer(VXFaceBuffer* faceBuffer);
    const std::vector<VXFaceBuffer*>& getFaceBuffers() const { return mFaceBuffers; }
    // Listed once: a material already held is not added again. Returns the material held.
    VXMaterial* addMaterial(const VXSharedPtr<VXMaterial>& material);
    const std::vector<VXSharedPtr<VXMaterial>>& getMaterials() const { return mMaterials; }

    // Binds the vertex arrays and draws every group with the program the node set;
    // nothing without a program.
    void render(int mode) override;

private:
    void freeVertices();

    int mVertexCount = 0;
    VXBuffer<VXVector3> mPositions;
    VXBuffer<VXVector3> mNormals;
    VXBuffer<VXVector2> mTexcoords;
    // In the order of their first use by a face group.
    std::vector<VXSharedPtr<VXMaterial>> mMaterials;
    // The same materials, so that a face group's material is found without a scan.
    std::unordered_set<const VXMaterial*> mListedMaterials;
    std::vector<VXFaceBuffer*> mFaceBuffers;
};

}  // namespace VorlexaAnimation

#endif
