#ifndef VORLEXA_MODEL_VXMODELNODE_H
#define VORLEXA_MODEL_VXMODELNODE_H

#include <vector>

#include "BaseType/VXSharedPtr.h"
#include "Model/VXMesh.h"
#include "Model/VXSceneNode.h"

namespace VorlexaAnimation {

// A node of a loaded model: it holds meshes shared with the copies of the model.
// The root of a slide's copy also holds the cached model it was copied from,
// which stays cached while the copy lives.
class VXModelNode : public VXSceneNode {
public:
    VXModelNode() {}
    // Lets go of the meshes and of the source; with a source, asks the model cache
    // to drop the model when nothing else holds it.
    ~VXModelNode() override;

    int getNodeType() const override { return 1; }
    // Shares the meshes; with deep, copies the whole subtree.
    VXModelNode* deepCopy(bool deep) override;

    // False for an empty pointer and for a mesh already held.
    bool addMesh(const VXSharedPtr<VXMesh>& mesh);
    // Drops the mesh; false when it is not held.
    bool removeMesh(const VXSharedPtr<VXMesh>& mesh);
    const std::vector<VXSharedPtr<VXMesh>>& getMeshes() const { return mMeshes; }

    const VXSharedPtr<VXModelNode>& getSource() const { return mSource; }
    void setSource(const VXSharedPtr<VXModelNode>& source) { mSource = source; }

protected:
    // The copy's id, matrices and meshes become this node's, and with deep its children.
    void copyModelTo(VXModelNode* copy, bool deep) const;

    VXSharedPtr<VXModelNode> mSource;
    std::vector<VXSharedPtr<VXMesh>> mMeshes;
};

}  // namespace VorlexaAnimation

#endif
