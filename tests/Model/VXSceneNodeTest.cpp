// Scene nodes: the tree rules, the local and global matrices, copies that share
// meshes, and materials that share model textures.
#include <gtest/gtest.h>

#include <android/log.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Mathematics/VXQuaternion.h"
#include "Model/VXMaterial.h"
#include "Model/VXModelManager.h"
#include "Model/VXModelNode.h"
#include "Model/VXModelTexture.h"
#include "Model/VXRigidMesh.h"
#include "Model/VXSceneNode.h"
#include "Model/VXStaticModelNode.h"
#include "VXCountedNode.h"
#include "VXLogCapture.h"

using namespace VorlexaAnimation;
using VorlexaTest::CountedNode;

namespace {

// setRotation is given the quaternion as a plain four-vector, so the components are passed in x,
// y, z, w order; the angle is in radians, and a quarter turn is M_PI / 2.
VXVector4 quaternionAbout(const VXVector3& axis, float radians) {
    const VXQuaternion q(axis, radians);
    return VXVector4(q.x, q.y, q.z, q.w);
}

// The tolerance is absolute, which allows for rounding when the expected matrix is itself a
// product worked out in the test.
void expectNear(const VXMatrix& expected, const VXMatrix& actual) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(expected.m[i], actual.m[i], 1e-5f) << "element " << i;
}

// The position lands in elements 12, 13 and 14, which later tests read directly: translation(1, 2,
// 3) puts 2 in m[13].
VXMatrix translation(float x, float y, float z) {
    VXMatrix m;
    m.setPosition(VXVector3(x, y, z));
    return m;
}

}  // namespace

// Only the root is on the stack. A parent deletes its children, so a duplicate entry or a cycle
// would end in a double deletion when the root goes out of scope.
TEST(SceneNode, ChildListsRefuseDuplicatesNullAndCycles) {
    VXSceneNode root;
    VXSceneNode* child = new VXSceneNode();
    VXSceneNode* grandchild = new VXSceneNode();
    ASSERT_TRUE(root.addChild(child));
    ASSERT_TRUE(child->addChild(grandchild));
    struct Row {
        const char* proves;
        VXSceneNode* parent;
        VXSceneNode* node;
    };
    // The rows share one tree, so each refusal must also leave it unchanged for the rows after it.
    // The last two rows would each close a loop, one of two nodes and one of three.
    const Row rows[] = {
        {"a node already a child", &root, child},
        {"null", &root, nullptr},
        {"the node itself", child, child},
        {"the node's parent", child, &root},
        {"the node's grandparent", grandchild, &root},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        EXPECT_FALSE(row.parent->addChild(row.node));
    }
    // Five refusals later the lists and the parent pointer are as the two accepted calls left
    // them, so a refused addChild has no side effect.
    EXPECT_EQ(1u, root.getChildren().size());
    EXPECT_EQ(1u, child->getChildren().size());
    EXPECT_TRUE(grandchild->getChildren().empty());
    EXPECT_EQ(&root, child->getParent());
}

// Locals are destroyed in reverse order: second goes first and deletes the node, and a stale entry
// in first would then point at freed memory.
TEST(SceneNode, ANodeJoiningAnotherParentLeavesItsOldOne) {
    VXSceneNode first;
    VXSceneNode second;
    VXSceneNode* node = new VXSceneNode();
    first.addChild(node);
    EXPECT_TRUE(second.addChild(node));
    EXPECT_TRUE(first.getChildren().empty()) << "else both parents would delete it";
    EXPECT_EQ(&second, node->getParent());
}

// setParent moves only the pointer: the list that holds a node is what it
// leaves when it joins another, and what it leaves when it is deleted.
TEST(SceneNode, TheListThatHoldsANodeGovernsNotItsParentPointer) {
    // The counter is declared before the nodes so that it outlives them; a counted node writes to
    // it while it is being destroyed.
    int deletions = 0;
    VXSceneNode holder;
    VXSceneNode pointedAt;
    VXSceneNode next;
    CountedNode* node = new CountedNode(&deletions);
    ASSERT_TRUE(holder.addChild(node));
    // From here the two records disagree: holder lists the node while its pointer names pointedAt.
    node->setParent(&pointedAt);
    EXPECT_FALSE(holder.addChild(node)) << "still listed by its holder";
    EXPECT_FALSE(pointedAt.removeChild(node)) << "never listed there";
    // addChild has to find the list that really holds the node. Going by getParent() it would
    // search pointedAt, find nothing and leave the entry in holder.
    ASSERT_TRUE(next.addChild(node));
    EXPECT_TRUE(holder.getChildren().empty()) << "else two lists would delete it";
    EXPECT_EQ(&next, node->getParent());

    // The reverse case: the pointer names holder but no list has the node, so the duplicate check
    // must go by the list. Once added, holder owns it and deletes it at the end of the test.
    VXSceneNode* unlisted = new VXSceneNode();
    unlisted->setParent(&holder);
    EXPECT_TRUE(holder.addChild(unlisted)) << "a pointer alone lists nothing";
    // The pointer is turned away from the real holder again, so the destructor must clear the
    // entry in next and leave holder, whose one child is now unlisted, alone.
    node->setParent(&holder);
    delete node;
    EXPECT_TRUE(next.getChildren().empty()) << "no dangling entry";
    EXPECT_EQ(1u, holder.getChildren().size());
    EXPECT_EQ(1, deletions);
}

TEST(SceneNode, RemovingUnlinksAndDeletingLeavesTheParent) {
    int deletions = 0;
    VXSceneNode root;
    CountedNode* kept = new CountedNode(&deletions);
    CountedNode* deleted = new CountedNode(&deletions);
    root.addChild(kept);
    root.addChild(deleted);
    // After a successful removal no list owns the node, so the test has to delete it itself
    // further down. A second removal finds nothing to unlink and reports false.
    EXPECT_TRUE(root.removeChild(kept));
    EXPECT_FALSE(root.removeChild(kept));
    EXPECT_EQ(nullptr, kept->getParent());
    EXPECT_EQ(0, deletions) << "removing does not delete";
    // This node is deleted while still listed. Its destructor takes it out of the root's list;
    // otherwise the root would delete it a second time at the end of the scope.
    delete deleted;
    EXPECT_TRUE(root.getChildren().empty()) << "no dangling entry";
    delete kept;
    EXPECT_EQ(2, deletions);
}

TEST(SceneNode, DeletingANodeDeletesItsSubtree) {
    int deletions = 0;
    VXSceneNode* root = new VXSceneNode();
    CountedNode* child = new CountedNode(&deletions);
    root->addChild(child);
    child->addChild(new CountedNode(&deletions));
    root->addChild(new CountedNode(&deletions));
    delete root;
    // The three are the child, its own child and the child's sibling; the root is a plain node and
    // is not counted.
    EXPECT_EQ(3, deletions);
}

TEST(SceneNode, LocalMatrixScalesThenTurnsThenMoves) {
    VXSceneNode node;
    node.setScale(VXVector3(2, 2, 2));
    node.setRotation(quaternionAbout(VXVector3(0, 0, 1), static_cast<float>(M_PI / 2)));
    node.setPosition(VXVector3(10, 0, 0));
    // The setters only mark the node as changed; update() builds the local matrix from scale,
    // rotation and position and clears the mark.
    EXPECT_TRUE(node.isChanged());
    node.update();
    EXPECT_FALSE(node.isChanged());
    // The point (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0) and moved to (10, 2, 0).
    // Moving before turning would give (0, 12, 0) instead, so the result tells the orders apart.
    const VXVector4 p = node.getLocalTransform().transform(VXVector4(1, 0, 0, 1));
    EXPECT_NEAR(10.0f, p.x, 1e-5f);
    EXPECT_NEAR(2.0f, p.y, 1e-5f);
    EXPECT_NEAR(0.0f, p.z, 1e-5f);
    EXPECT_NEAR(1.0f, p.w, 1e-6f);
    // No parent: global is local.
    expectNear(node.getLocalTransform(), node.getGlobalTransform());
}

TEST(SceneNode, GlobalMatrixAppliesTheNodeFirstThenItsParents) {
    VXSceneNode root;
    VXSceneNode* child = new VXSceneNode();
    VXSceneNode* grandchild = new VXSceneNode();
    root.addChild(child);
    child->addChild(grandchild);
    root.setRotation(quaternionAbout(VXVector3(0, 0, 1), static_cast<float>(M_PI / 2)));
    child->setPosition(VXVector3(10, 0, 0));
    grandchild->setScale(VXVector3(3, 3, 3));
    // Rendering updates each node before its children.
    root.render(VXSceneNode::VX_BEGIN_TRIANGLES);
    // The local matrix stands on the left of the parent's global one, because the left factor is
    // applied to a point first. Swapping the factors would apply the parent before the node.
    expectNear(child->getLocalTransform() * root.getGlobalTransform(), child->getGlobalTransform());
    expectNear(grandchild->getLocalTransform() * child->getGlobalTransform(), grandchild->getGlobalTransform());
    const VXVector4 p = grandchild->getGlobalTransform().transform(VXVector4(1, 0, 0, 1));
    EXPECT_NEAR(0.0f, p.x, 1e-4f) << "scaled to 3, moved to 13, then turned onto y";
    EXPECT_NEAR(13.0f, p.y, 1e-4f);
}

TEST(SceneNode, LocalTransformFromAPointerIsTakenOver) {
    VXStaticModelNode node;
    // The cast selects the overload that takes a pointer.
    node.setLocalTransform(static_cast<VXMatrix*>(nullptr));
    EXPECT_FALSE(node.isChanged()) << "null does nothing";
    // The node becomes the owner of this heap matrix, so the test does not delete it.
    node.setLocalTransform(new VXMatrix(translation(1, 2, 3)));
    EXPECT_TRUE(node.isChanged());
    // The matrix can be read straight after the setter, with no update() in between.
    EXPECT_FLOAT_EQ(2.0f, node.getLocalTransform().m[13]);
    node.setLocalTransform(translation(4, 5, 6));
    EXPECT_FLOAT_EQ(6.0f, node.getLocalTransform().m[14]);
}

TEST(SceneNode, StaticNodeKeepsTheMatrixItWasGiven) {
    VXSceneNode root;
    root.setPosition(VXVector3(0, 100, 0));
    VXStaticModelNode* node = new VXStaticModelNode();
    root.addChild(node);
    node->setLocalTransform(translation(5, 0, 0));
    node->setPosition(VXVector3(50, 50, 50));
    // The parent must be updated first, since the node's global matrix is built from the parent's:
    // 5 on x from the node and 100 on y from the root.
    root.update();
    node->update();
    EXPECT_FLOAT_EQ(5.0f, node->getLocalTransform().m[12]) << "position is not used";
    expectNear(translation(5, 100, 0), node->getGlobalTransform());
}

TEST(SceneNode, PlainCopyTakesTheNodesOwnFieldsOnly) {
    VXSceneNode parent;
    VXSceneNode* node = new VXSceneNode();
    parent.addChild(node);
    node->setId("plain");
    node->setPosition(VXVector3(1, 2, 3));
    // The update puts the position into the matrices and clears the changed mark, so the copy is
    // compared with a settled node.
    node->update();
    node->addChild(new VXSceneNode());
    // Even with true as the argument, a plain scene node does not copy its children; the model
    // nodes in the next test do.
    std::unique_ptr<VXSceneNode> copy(node->deepCopy(true));
    EXPECT_EQ(0, copy->getNodeType());
    EXPECT_EQ("plain", copy->getId());
    EXPECT_EQ(node->getLocalTransform(), copy->getLocalTransform());
    EXPECT_EQ(node->getGlobalTransform(), copy->getGlobalTransform());
    EXPECT_TRUE(copy->getChildren().empty());
    EXPECT_EQ(nullptr, copy->getParent()) << "a copy is in no child list";
    EXPECT_FALSE(copy->isChanged());
    EXPECT_EQ(1u, parent.getChildren().size());
}

TEST(SceneNode, ModelCopiesShareTheirMeshes) {
    VXSharedPtr<VXMesh> mesh(new VXRigidMesh());
    VXSharedPtr<VXMesh> other(new VXRigidMesh());
    VXModelNode root;
    root.setId("model");
    VXStaticModelNode* child = new VXStaticModelNode();
    VXStaticModelNode* grandchild = new VXStaticModelNode();
    root.addChild(child);
    child->addChild(grandchild);
    root.addMesh(other);
    child->addMesh(mesh);
    grandchild->addMesh(mesh);
    child->setLocalTransform(translation(7, 0, 0));
    // One count for the local handle and one for each of the two nodes that list the mesh; other
    // stands at two, for its handle and the root.
    EXPECT_EQ(3, mesh.getCount());

    std::unique_ptr<VXModelNode> shallow(root.deepCopy(false));
    EXPECT_EQ(1, shallow->getNodeType());
    EXPECT_TRUE(shallow->getChildren().empty());
    EXPECT_EQ(other.getPtr(), shallow->getMeshes()[0].getPtr());
    // The shallow copy adds one holder to the two before it, because it shares the mesh instead of
    // duplicating it.
    EXPECT_EQ(3, other.getCount());
    EXPECT_EQ(nullptr, shallow->getSource().getPtr());

    std::unique_ptr<VXModelNode> deep(root.deepCopy(true));
    ASSERT_EQ(1u, deep->getChildren().size());
    VXModelNode* childCopy = static_cast<VXModelNode*>(deep->getChildren()[0]);
    // The copy keeps the kind of each node: the static child reports 2, while the copied root
    // above reports 1.
    EXPECT_EQ(2, childCopy->getNodeType());
    EXPECT_EQ(deep.get(), childCopy->getParent());
    EXPECT_FLOAT_EQ(7.0f, childCopy->getLocalTransform().m[12]);
    ASSERT_EQ(1u, childCopy->getChildren().size());
    EXPECT_EQ(mesh.getPtr(), static_cast<VXModelNode*>(childCopy->getChildren()[0])->getMeshes()[0].getPtr());
    EXPECT_EQ(5, mesh.getCount()) << "one more per copied node";
    // Deleting the copies gives back just the counts they took, so the original tree's meshes stay
    // alive.
    deep.reset();
    shallow.reset();
    EXPECT_EQ(3, mesh.getCount());
    EXPECT_EQ(2, other.getCount());
}

TEST(SceneNode, MeshListsHoldAMeshOnce) {
    VXSharedPtr<VXMesh> mesh(new VXRigidMesh());
    VXModelNode node;
    EXPECT_TRUE(node.addMesh(mesh));
    EXPECT_FALSE(node.addMesh(mesh));
    EXPECT_FALSE(node.addMesh(VXSharedPtr<VXMesh>())) << "an empty pointer would be drawn";
    // The handle and one list entry; the refused second add must not leave an extra count behind.
    EXPECT_EQ(2, mesh.getCount());
    EXPECT_TRUE(node.removeMesh(mesh));
    EXPECT_FALSE(node.removeMesh(mesh));
    EXPECT_EQ(1, mesh.getCount());
}

TEST(Material, DefaultsToWhiteColourAndCopiesShareTheTexture) {
    VXMaterial material;
    EXPECT_EQ(0, material.getType());
    EXPECT_FLOAT_EQ(1.0f, material.r);
    EXPECT_FLOAT_EQ(1.0f, material.a);
    EXPECT_EQ(nullptr, material.getTexture().getPtr());

    // The raw pointer is kept only to compare identity; ownership passes to the shared pointer
    // given to setTexture below.
    VXModelTexture* texture = new VXModelTexture();
    VXMaterial textured;
    textured.setType(1);
    textured.r = 0.25f;
    textured.setTexture(VXSharedPtr<VXModelTexture>(texture));
    material = textured;
    EXPECT_EQ(1, material.getType());
    EXPECT_FLOAT_EQ(0.25f, material.r);
    EXPECT_EQ(texture, material.getTexture().getPtr());
    // The count follows the materials that hold the texture: textured and material make two,
    // byPointer three and copied four.
    EXPECT_EQ(2, material.getTexture().getCount());
    VXMaterial byPointer;
    byPointer = &textured;
    EXPECT_EQ(3, byPointer.getTexture().getCount());
    byPointer = static_cast<const VXMaterial*>(nullptr);
    EXPECT_EQ(texture, byPointer.getTexture().getPtr()) << "null copies nothing";
    const VXMaterial copied(textured);
    EXPECT_EQ(4, copied.getTexture().getCount());
}

TEST(Material, TheLastMaterialOfATextureDropsItFromTheCache) {
    VXModelManager* models = VXModelManager::getInstance();
    VXModelTexture* texture = new VXModelTexture();
    // The name equals the key the texture is cached under, and the log line checked at the end
    // carries the same string.
    texture->mName = "brick.png";
    models->addTexture("brick.png", VXSharedPtr<VXModelTexture>(texture));
    VorlexaTest::LogCapture log;
    {
        VXMaterial first;
        first.setType(1);
        first.setTexture(models->loadModelTexture("brick.png"));
        EXPECT_EQ(texture, first.getTexture().getPtr());
        {
            VXMaterial second(first);
            EXPECT_EQ(3, second.getTexture().getCount()) << "the cache and both materials";
        }
        EXPECT_EQ(1u, models->getTextureCount()) << "the first material still holds it";
    }
    // When first is destroyed the cache is the only holder left, and that is the moment the entry
    // is dropped, without any call from the test.
    EXPECT_EQ(0u, models->getTextureCount());
    EXPECT_EQ(1u, log.count(ANDROID_LOG_INFO, "Remove model texture data(brick.png)"));
}
