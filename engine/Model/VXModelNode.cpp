/*
 * Copies model nodes so that a copy gets nodes of its own but shares the meshes, and tells the
 * model cache when a source is let go. deepCopy makes the node and copyModelTo fills it,
 * descending through copyChildNodeList, which calls deepCopy on each child.
 */
#include "Model/VXModelNode.h"

#include <memory>
#include <string>

#include "Model/VXModelManager.h"

namespace VorlexaAnimation {

VXModelNode::~VXModelNode() {
    mMeshes.clear();
    if (mSource.getPtr() != nullptr) {
        const std::string id = mSource->getId();
        // This reference goes before the call, since removeModel drops an entry only when the
        // cache alone holds it. The id lives in the source, so it is copied first.
        mSource = nullptr;
        VXModelManager::getInstance()->removeModel(id);
    }
}

bool VXModelNode::addMesh(const VXSharedPtr<VXMesh>& mesh) {
    if (mesh.getPtr() == nullptr) return false;
    for (const VXSharedPtr<VXMesh>& held : mMeshes) {
        if (held == mesh) return false;
    }
    mMeshes.push_back(mesh);
    return true;
}

bool VXModelNode::removeMesh(const VXSharedPtr<VXMesh>& mesh) {
    for (auto it = mMeshes.begin(); it != mMeshes.end(); ++it) {
        if (*it == mesh) {
            mMeshes.erase(it);
            return true;
        }
    }
    return false;
}

void VXModelNode::copyModelTo(VXModelNode* copy, bool deep) const {
    copyOwnFieldsTo(copy);
    copy->mMeshes = mMeshes;
    if (deep) copyChildNodeList(copy);
}

VXModelNode* VXModelNode::deepCopy(bool deep) {
    std::unique_ptr<VXModelNode> copy(new VXModelNode());
    copyModelTo(copy.get(), deep);
    return copy.release();
}

}  // namespace VorlexaAnimation
