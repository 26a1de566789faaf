#ifndef VORLEXA_MODEL_VXSTATICMODELNODE_H
#define VORLEXA_MODEL_VXSTATICMODELNODE_H

#include "Model/VXModelNode.h"

namespace VorlexaAnimation {

// The drawable node of a loaded model: its local matrix comes from the model file
// and its meshes are drawn lit, with depth testing and back faces culled. A node
// of the file without a mesh is one of these with no meshes: it still places its
// children.
class VXStaticModelNode : public VXModelNode {
public:
    VXStaticModelNode() {}
    ~VXStaticModelNode() override {}

    int getNodeType() const override { return 2; }
    // Draws the meshes, then the children; without its program nothing is drawn,
    // children included.
    void render(int mode) override;
    // The global matrix only: the file's local matrix is kept as it is.
    void update() override;
    VXStaticModelNode* deepCopy(bool deep) override;
};

}  // namespace VorlexaAnimation

#endif
