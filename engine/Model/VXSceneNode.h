#ifndef VORLEXA_MODEL_VXSCENENODE_H
#define VORLEXA_MODEL_VXSCENENODE_H

#include <string>
#include <vector>

#include "Mathematics/VXMatrix.h"
#include "Mathematics/VXVector3.h"
#include "Mathematics/VXVector4.h"

namespace VorlexaAnimation {

class VX3DCamera;

// A node of a 3D scene graph: a local transform built from position, rotation
// and scale, a global transform that follows the parent, and owned children.
// A child list never holds a node twice, never the node itself or one of its
// ancestors, and a node that joins a new parent leaves its old one first; a
// node that is deleted leaves its parent's list. GL thread only.
class VXSceneNode {
public:
    // The OpenGL primitive mode handed to glDrawElements; only triangles are used.
    enum BeginModeType { VX_BEGIN_TRIANGLES = 4 };

    VXSceneNode();
    // Leaves the parent and deletes every child.
    virtual ~VXSceneNode();
    VXSceneNode(const VXSceneNode&) = delete;
    VXSceneNode& operator=(const VXSceneNode&) = delete;

    virtual int getNodeType() const { return 0; }
    // Updates this node, then renders every child with this node's camera.
    virtual void render(int mode);
    // Rebuilds the local matrix when a setter changed it, then the global one.
    virtual void update();
    // A new plain node with this node's id and matrices, no children. A copy is in
    // no child list, so it starts without a parent.
    virtual VXSceneNode* deepCopy(bool deep);

    // False for null, a node already listed, this node or one of its ancestors.
    bool addChild(VXSceneNode* node);
    // Unlinks the child without deleting it; false when it is not a child.
    bool removeChild(VXSceneNode* node);
    // Adds a deep copy of every child to dest, in order.
    void copyChildNodeList(VXSceneNode* dest) const;
    const std::vector<VXSceneNode*>& getChildren() const { return mChildren; }
    bool isSelfOrAncestor(const VXSceneNode* node) const;

    VXSceneNode* getParent() const { return mParent; }
    // The pointer only; addChild is what lists a node.
    void setParent(VXSceneNode* parent) { mParent = parent; }
    void setCamera(VX3DCamera* camera) { mCamera = camera; }
    VX3DCamera* getCamera() const { return mCamera; }
    const VXMatrix& getGlobalTransform() const { return *mGlobal; }
    const VXMatrix& getLocalTransform() const { return *mLocal; }
    void setId(const std::string& id) { mId = id; }
    const std::string& getId() const { return mId; }
    bool isChanged() const { return mChanged; }

    void setPosition(const VXVector3& position);
    // A quaternion (x, y, z, w).
    void setRotation(const VXVector4& rotation);
    void setScale(const VXVector3& scale);
    VXVector3 getPosition() const { return mPosition; }
    VXVector4 getRotation() const { return mRotation; }
    VXVector3 getScale() const { return mScale; }
    void setLocalTransform(const VXMatrix& matrix);
    // Takes ownership of matrix; null does nothing.
    void setLocalTransform(VXMatrix* matrix);

protected:
    // The copy's id and matrices become this node's.
    void copyOwnFieldsTo(VXSceneNode* copy) const;
    // global = local * parent's global, or local without a parent.
    void updateGlobalTransform();
    void renderChildren(int mode);

    VXSceneNode* mParent;
    // Set and cleared only by addChild and removeChild, so a list is checked for a
    // node without a scan of its siblings (setParent moves only the pointer above).
    VXSceneNode* mListedIn;
    std::vector<VXSceneNode*> mChildren;
    std::string mId;
    bool mChanged;
    VXMatrix* mLocal;
    VXMatrix* mGlobal;
    VXVector3 mPosition;
    VXVector4 mRotation;
    VXVector3 mScale;
    VX3DCamera* mCamera;
};

}  // namespace VorlexaAnimation

#endif
