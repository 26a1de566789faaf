/*
 * Keeps a tree of nodes that own their children, and works out each node's global matrix from its
 * parent's. Setters only store a value and mark the node changed; update rebuilds the local matrix
 * later. Rendering goes from the top down, so a parent's global matrix is current before its
 * children read it.
 */
#include "Model/VXSceneNode.h"

#include <algorithm>
#include <memory>

#include "Mathematics/VXQuaternion.h"

namespace VorlexaAnimation {

VXSceneNode::VXSceneNode()
    : mParent(nullptr),
      mListedIn(nullptr),
      mChanged(false),
      mLocal(nullptr),
      mGlobal(nullptr),
      mPosition(0.0f, 0.0f, 0.0f),
      mRotation(0.0f, 0.0f, 0.0f, 1.0f),
      mScale(1.0f, 1.0f, 1.0f),
      mCamera(nullptr) {
    // Held until both exist, so that running out of memory for the second loses nothing.
    std::unique_ptr<VXMatrix> local(new VXMatrix());
    mGlobal = new VXMatrix();
    mLocal = local.release();
}

VXSceneNode::~VXSceneNode() {
    // Uses the listing pointer, not mParent, because setParent can point mParent at a node that
    // does not list this one.
    if (mListedIn != nullptr) mListedIn->removeChild(this);
    // Children are orphaned first, so that none reaches back into this list while it goes.
    std::vector<VXSceneNode*> children;
    children.swap(mChildren);
    for (VXSceneNode* child : children) {
        child->mParent = nullptr;
        child->mListedIn = nullptr;
    }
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
    // Listing an ancestor would close a loop, and rendering or deleting the tree would then never
    // end.
    if (node == nullptr || node->mListedIn == this || isSelfOrAncestor(node)) return false;
    // Appended first: when memory runs out, nothing has changed.
    mChildren.push_back(node);
    // removeChild clears both of the node's pointers, so the new ones are set after it.
    if (node->mListedIn != nullptr) node->mListedIn->removeChild(node);
    node->mParent = this;
    node->mListedIn = this;
    return true;
}

bool VXSceneNode::removeChild(VXSceneNode* node) {
    if (node == nullptr || node->mListedIn != this) return false;
    auto found = std::find(mChildren.begin(), mChildren.end(), node);
    if (found != mChildren.end()) mChildren.erase(found);
    node->mParent = nullptr;
    node->mListedIn = nullptr;
    return true;
}

void VXSceneNode::copyChildNodeList(VXSceneNode* dest) const {
    for (VXSceneNode* child : mChildren) {
        // deepCopy is virtual, so a model node is copied as a model node. The copy stays owned
        // here until dest lists it; if addChild refuses or throws, it is deleted.
        std::unique_ptr<VXSceneNode> copy(child->deepCopy(true));
        if (dest->addChild(copy.get())) copy.release();
    }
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
    // Passing the matrix already held must stop here, or the delete below would free the one being
    // kept.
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
        // Set after the product, because the assignment replaces the whole matrix. The position is
        // therefore not scaled: with scale 2, a position of 5 stays 5.
        mLocal->setPosition(mPosition);
        mChanged = false;
    }
    updateGlobalTransform();
}

void VXSceneNode::updateGlobalTransform() {
    // Reads the parent's stored matrix without refreshing it, so the parent has to be updated
    // first, as render does.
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
        // Set before the child renders, because the child passes its own camera on to its
        // children.
        child->setCamera(mCamera);
        child->render(mode);
    }
}

// Values are written into the matrices the copy's constructor made, so two nodes never share one
// through copying.
void VXSceneNode::copyOwnFieldsTo(VXSceneNode* copy) const {
    copy->mId = mId;
    *copy->mLocal = *mLocal;
    *copy->mGlobal = *mGlobal;
}

VXSceneNode* VXSceneNode::deepCopy(bool /*deep*/) {
    std::unique_ptr<VXSceneNode> copy(new VXSceneNode());
    copyOwnFieldsTo(copy.get());
    return copy.release();
}

}  // namespace VorlexaAnimation
