/*
 * Keeps a tree of nodes whose global matrices are worked out from the top down. The position,
 * rotation and scale setters only store a value and raise the changed flag; the next update
 * rebuilds the local matrix from them and multiplies it by the parent's global one. Rendering
 * updates a node before its children, so a child reads a parent matrix that is already current.
 * Linking through addChild keeps the parent pointer and the child list in step, and deleting a
 * node deletes the tree below it.
 */
#include "Model/VXSceneNode.h"

#include <algorithm>

#include "Mathematics/VXQuaternion.h"

namespace VorlexaAnimation {

VXSceneNode::VXSceneNode()
    : mParent(nullptr),
      mChanged(false),
      mLocal(new VXMatrix()),
      mGlobal(new VXMatrix()),
      mPosition(0.0f, 0.0f, 0.0f),
      mRotation(0.0f, 0.0f, 0.0f, 1.0f),
      mScale(1.0f, 1.0f, 1.0f),
      mCamera(nullptr) {}

VXSceneNode::~VXSceneNode() {
    if (mParent != nullptr) mParent->removeChild(this);
    // Children are orphaned first, so that none reaches back into this list while it goes.
    std::vector<VXSceneNode*> children;
    children.swap(mChildren);
    for (VXSceneNode* child : children) child->mParent = nullptr;
    for (VXSceneNode* child : children) delete child;
    delete mLocal;
    delete mGlobal;
}

bool VXSceneNode::isSelfOrAncestor(const VXSceneNode* node) const {
    for (const VXSceneNode* n = this; n != nullptr; n = n->mParent) {
        if (n == node) return true;
    }
    return false;
}

bool VXSceneNode::addChild(VXSceneNode* node) {
    if (node == nullptr || isSelfOrAncestor(node)) return false;
    if (std::find(mChildren.begin(), mChildren.end(), node) != mChildren.end()) return false;
    // The old parent lets go only after both refusals are past, so a refused call leaves the tree
    // as it was.
    if (node->mParent != nullptr) node->mParent->removeChild(node);
    node->mParent = this;
    mChildren.push_back(node);
    return true;
}

// The node is dereferenced only once it is found in the list, so null or a node listed elsewhere
// just gives false.
bool VXSceneNode::removeChild(VXSceneNode* node) {
    auto found = std::find(mChildren.begin(), mChildren.end(), node);
    if (found == mChildren.end()) return false;
    node->mParent = nullptr;
    mChildren.erase(found);
    return true;
}

void VXSceneNode::copyChildNodeList(VXSceneNode* dest) const {
    for (VXSceneNode* child : mChildren) dest->addChild(child->deepCopy(true));
}

void VXSceneNode::setPosition(const VXVector3& position) {
    mPosition = position;
    mChanged = true;
}

void VXSceneNode::setRotation(const VXVector4& rotation) {
    mRotation = rotation;
    mChanged = true;
}

void VXSceneNode::setScale(const VXVector3& scale) {
    mScale = scale;
    mChanged = true;
}

void VXSceneNode::setLocalTransform(const VXMatrix& matrix) {
    if (mLocal == nullptr) mLocal = new VXMatrix();
    *mLocal = matrix;
    mChanged = true;
}

void VXSceneNode::setLocalTransform(VXMatrix* matrix) {
    // The matrix already held must be turned away: deleting it below would leave mLocal dangling.
    if (matrix == nullptr || matrix == mLocal) return;
    delete mLocal;
    mLocal = matrix;
    mChanged = true;
}

void VXSceneNode::update() {
    if (mChanged) {
        VXMatrix scaling;
        scaling.setScaling(mScale);
        VXMatrix rotation;
        rotation.setVXQuaternion(VXQuaternion(mRotation));
        // Row vectors: scaled first, then turned, then moved.
        *mLocal = scaling * rotation;
        // Follows the product, which overwrites the whole matrix; the position is therefore
        // neither scaled nor turned.
        mLocal->setPosition(mPosition);
        mChanged = false;
    }
    updateGlobalTransform();
}

// Reads the parent's global matrix as it stands, so the parent has to be updated first. A node
// moved by (1, 0, 0) under an unturned, unscaled parent at (5, 0, 0) ends at (6, 0, 0).
void VXSceneNode::updateGlobalTransform() {
    if (mParent != nullptr) {
        *mGlobal = *mLocal * *mParent->mGlobal;
    } else {
        *mGlobal = *mLocal;
    }
}

void VXSceneNode::render(int mode) {
    update();
    renderChildren(mode);
}

void VXSceneNode::renderChildren(int mode) {
    for (VXSceneNode* child : mChildren) {
        child->setCamera(mCamera);
        child->render(mode);
    }
}

void VXSceneNode::copyOwnFieldsTo(VXSceneNode* copy) const {
    copy->mId = mId;
    *copy->mLocal = *mLocal;
    *copy->mGlobal = *mGlobal;
}

VXSceneNode* VXSceneNode::deepCopy(bool /*deep*/) {
    VXSceneNode* copy = new VXSceneNode();
    copyOwnFieldsTo(copy);
    return copy;
}

}  // namespace VorlexaAnimation
