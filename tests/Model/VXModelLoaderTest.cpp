// The model loader: the file format read into node trees, the cache by asset
// name with its shared copies, and the refusal of malformed files.
#include <gtest/gtest.h>

#include <android/log.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Model/VXFaceBuffer.h"
#include "Model/VXMaterial.h"
#include "Model/VXModelManager.h"
#include "Model/VXModelNode.h"
#include "Model/VXRigidMesh.h"
#include "Model/VXStaticModelNode.h"
#include "VXLogCapture.h"
#include "VXModelFileWriter.h"

using namespace VorlexaAnimation;
using VorlexaTest::LogCapture;
using VorlexaTest::ModelDescription;
using VorlexaTest::ModelFileWriter;
using VorlexaTest::ModelMaterial;
using VorlexaTest::ModelNodeRecord;

namespace {

VXModelManager* models() { return VXModelManager::getInstance(); }

VXModelNode* load(const std::string& name, bool copy, const std::vector<char>& bytes) {
    return models()->loadModelFile(name, copy, bytes.data(), static_cast<unsigned int>(bytes.size()));
}

VXModelNode* load(const std::string& name, bool copy, const ModelFileWriter& file) {
    return load(name, copy, file.bytes());
}

// The cast is unchecked; it relies on these trees being built by the loader, whose nodes are model
// nodes.
VXModelNode* childAt(const VXSceneNode* node, size_t i) {
    return static_cast<VXModelNode*>(node->getChildren().at(i));
}

// Unchecked as well: it holds for meshes that came out of a model file.
VXRigidMesh* meshOf(const VXModelNode* node, size_t i = 0) {
    return static_cast<VXRigidMesh*>(node->getMeshes().at(i).getPtr());
}

// Looks at both caches, because a refused file may have had its materials read before the fault
// was found, and a texture left behind would show only in the second count.
void expectNoModelCached() {
    EXPECT_EQ(0u, models()->getModelCount());
    EXPECT_EQ(0u, models()->getTextureCount());
}

}  // namespace

// With no records the file is four int32 values: the reserved word, two zero counts and a zero
// root child count. The root node has no record of its own; the loader makes it and names it after
// the asset.
TEST(ModelLoader, EmptyFileLoadsAsAnEmptyCachedModel) {
    const ModelFileWriter file{ModelDescription()};
    ASSERT_EQ(16u, file.size()) << "header and root child count";
    VXModelNode* root = load("empty.vxm", false, file);
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(1, root->getNodeType());
    EXPECT_EQ("empty.vxm", root->getId());
    EXPECT_TRUE(root->getChildren().empty());
    EXPECT_TRUE(root->getMeshes().empty());
    EXPECT_EQ(VXMatrix(), root->getLocalTransform());
    // Without a copy the caller gets the cached object itself, so the pointers are equal and the
    // test must not delete it.
    EXPECT_EQ(root, models()->getModel("empty.vxm").getPtr()) << "the cache holds the root handed out";
}

// The file lists top, group, inner, leaf, leaf. Only the child counts tell that the first leaf
// belongs to inner and the second to group, so a miscounted level would show up as a wrong name or
// parent here.
TEST(ModelLoader, NodeRecordsBecomeATreeInPreOrder) {
    const ModelFileWriter file(VorlexaTest::richModel());
    VXModelNode* root = load("rich.vxm", false, file);
    ASSERT_NE(nullptr, root);
    ASSERT_EQ(2u, root->getChildren().size());

    VXModelNode* top = childAt(root, 0);
    VXModelNode* group = childAt(root, 1);
    EXPECT_EQ("top", top->getId());
    EXPECT_EQ(2, top->getNodeType());
    EXPECT_EQ(1u, top->getMeshes().size());
    EXPECT_EQ("group", group->getId());
    EXPECT_EQ(2, group->getNodeType()) << "a node without a mesh still places its children";
    EXPECT_TRUE(group->getMeshes().empty());
    // The translation sits in elements 12 to 14 of the matrix: x = 10 is read from m[12] here, and
    // the leaf's z = 5 from m[14] below.
    EXPECT_FLOAT_EQ(10.0f, group->getLocalTransform().m[12]);
    ASSERT_EQ(2u, group->getChildren().size());
    VXModelNode* inner = childAt(group, 0);
    VXModelNode* leaf = childAt(group, 1);
    EXPECT_EQ("inner", inner->getId());
    EXPECT_EQ("leaf", leaf->getId());
    ASSERT_EQ(1u, inner->getChildren().size());
    VXModelNode* innerLeaf = childAt(inner, 0);
    EXPECT_EQ("leaf", innerLeaf->getId());
    EXPECT_FLOAT_EQ(5.0f, innerLeaf->getLocalTransform().m[14]);
    EXPECT_EQ(inner, innerLeaf->getParent());

    // Nodes naming one mesh index share that mesh.
    EXPECT_EQ(top->getMeshes()[0].getPtr(), inner->getMeshes()[0].getPtr());
    EXPECT_EQ(leaf->getMeshes()[0].getPtr(), innerLeaf->getMeshes()[0].getPtr());
    // A third holder would mean that something from the parse is still keeping the mesh alive.
    EXPECT_EQ(2, top->getMeshes()[0].getCount()) << "held by its two nodes: the file's mesh list is gone";
}

// Compares the parsed vertices, indices and materials with the values richModel wrote, picking
// elements past the first so that a wrong offset or a swapped array shows.
TEST(ModelLoader, MeshRecordsCarryTheirVerticesGroupsAndMaterials) {
    const ModelFileWriter file(VorlexaTest::richModel());
    VXModelNode* root = load("rich.vxm", false, file);
    ASSERT_NE(nullptr, root);
    VXRigidMesh* quad = meshOf(childAt(root, 0));
    // The path is root, group, then its second child, the leaf that draws mesh 1.
    VXRigidMesh* triangle = meshOf(childAt(childAt(root, 1), 1));

    EXPECT_EQ("twoGroups", quad->getName());
    ASSERT_EQ(4, quad->getVertexCount());
    EXPECT_EQ(VXVector3(1, 0, 1), quad->getPositions()[2]);
    EXPECT_EQ(VXVector3(0, 1, 0), quad->getNormals()[3]);
    EXPECT_FLOAT_EQ(1.0f, quad->getTexcoords()[2].x);
    EXPECT_FLOAT_EQ(1.0f, quad->getTexcoords()[3].y);

    // Two groups of one material index: one material, two groups that refer to it.
    ASSERT_EQ(2u, quad->getFaceBuffers().size());
    // The file has three materials, but both groups of this mesh use index 1, so the mesh lists
    // that one only.
    ASSERT_EQ(1u, quad->getMaterials().size());
    const VXMaterial* textured = quad->getMaterials()[0].getPtr();
    EXPECT_EQ(textured, quad->getFaceBuffers()[0]->mMaterial);
    EXPECT_EQ(textured, quad->getFaceBuffers()[1]->mMaterial);
    EXPECT_EQ(quad, quad->getFaceBuffers()[1]->mMesh);
    EXPECT_EQ(2, quad->getFaceBuffers()[0]->mTriangleCount);
    EXPECT_EQ(1, quad->getFaceBuffers()[1]->mTriangleCount);
    // The group was written as 3, 2, 1, so checking both ends also shows that the order was kept.
    EXPECT_EQ(3, quad->getFaceBuffers()[1]->mIndices[0]);
    EXPECT_EQ(1, quad->getFaceBuffers()[1]->mIndices[2]);
    EXPECT_EQ(1, textured->getType());
    EXPECT_EQ(nullptr, textured->getTexture().getPtr()) << "no texture can be made: drawn untextured";
    EXPECT_FLOAT_EQ(1.0f, textured->r) << "a textured material stays white";

    ASSERT_EQ(1u, triangle->getMaterials().size());
    const VXMaterial* red = triangle->getMaterials()[0].getPtr();
    EXPECT_EQ(0, red->getType());
    EXPECT_FLOAT_EQ(1.0f, red->r);
    EXPECT_FLOAT_EQ(0.0f, red->g);
    EXPECT_FLOAT_EQ(0.5f, red->a);
}

// Puts a record of type 7 in front of a green one. The first takes 4 bytes, so a loader that also
// skipped 16 bytes of colour would read the green record from the wrong place.
TEST(ModelLoader, UnknownMaterialTypeTakesOnlyItsTypeWordAndIsWhite) {
    ModelDescription model = VorlexaTest::quadModel();
    ModelMaterial unknown;
    unknown.type = 7;
    ModelMaterial green;
    green.rgba[0] = 0;
    green.rgba[2] = 0;
    model.materials = {unknown, green};
    // The second group is there only to refer to material 1; a mesh lists the materials its groups
    // use, so without it the green one could not be reached.
    model.meshes[0].groups.push_back(model.meshes[0].groups[0]);
    model.meshes[0].groups[1].material = 1;
    const ModelFileWriter file(model);
    VXModelNode* root = load("unknown.vxm", false, file);
    ASSERT_NE(nullptr, root);
    VXRigidMesh* mesh = meshOf(childAt(root, 0));
    ASSERT_EQ(2u, mesh->getMaterials().size());
    const VXMaterial* white = mesh->getMaterials()[0].getPtr();
    EXPECT_EQ(0, white->getType());
    EXPECT_FLOAT_EQ(1.0f, white->r);
    EXPECT_FLOAT_EQ(1.0f, white->g);
    const VXMaterial* read = mesh->getMaterials()[1].getPtr();
    EXPECT_FLOAT_EQ(0.0f, read->r) << "the next record starts right after the type word";
    EXPECT_FLOAT_EQ(1.0f, read->g);
}

// Loads one name twice with copy set and checks that the file is parsed once, that both results
// are separate trees, and that they hold the cached model's meshes instead of duplicates.
TEST(ModelLoader, CopiesShareEveryMeshWithTheCachedModel) {
    const ModelFileWriter file(VorlexaTest::richModel());
    LogCapture log;
    std::unique_ptr<VXModelNode> first(load("rich.vxm", true, file));
    std::unique_ptr<VXModelNode> second(load("rich.vxm", true, file));
    ASSERT_TRUE(first && second);
    // The two log lines tell the paths apart: the first load parses the bytes, the second finds
    // the name in the cache.
    EXPECT_EQ(1u, log.count(ANDROID_LOG_INFO, "VXModelManager: 'rich.vxm' file first upload"));
    EXPECT_EQ(1u, log.count(ANDROID_LOG_INFO, "VXModelManager: 'rich.vxm' file uploaded"));

    VXSharedPtr<VXModelNode> cached = models()->getModel("rich.vxm");
    ASSERT_NE(nullptr, cached.getPtr());
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(cached.getPtr(), first.get());
    // Each copy's root refers back to the cached root it was made from.
    EXPECT_EQ(cached.getPtr(), first->getSource().getPtr());
    EXPECT_EQ(cached.getPtr(), second->getSource().getPtr());
    EXPECT_EQ("rich.vxm", first->getId());

    // Node by node, the copies hold the cached model's meshes: each mesh is held
    // by its nodes in the cached tree and in both copies.
    const VXModelNode* nodes[3] = {childAt(cached.getPtr(), 0), childAt(first.get(), 0), childAt(second.get(), 0)};
    EXPECT_NE(nodes[0], nodes[1]);
    EXPECT_EQ(2, nodes[1]->getNodeType()) << "a drawable node copies as one";
    for (const VXModelNode* node : nodes) EXPECT_EQ(nodes[0]->getMeshes()[0].getPtr(), node->getMeshes()[0].getPtr());
    // The quad mesh: "top" and "inner" in each of the three trees.
    EXPECT_EQ(6, nodes[0]->getMeshes()[0].getCount());
    // Child 1 of the root is the group and its child 1 is the outer leaf, so this also covers
    // nodes below the first level.
    const VXModelNode* leafCopy = childAt(childAt(second.get(), 1), 1);
    EXPECT_EQ(6, leafCopy->getMeshes()[0].getCount()) << "the triangle: both leaves in each tree";
}

// Follows the quad mesh's count while the copies go. The cached tree and two copies hold it twice
// each, and the handle below makes it 7; dropping one copy leaves 5, and dropping the last also
// takes the cached tree and leaves 1.
TEST(ModelLoader, TheCacheEntryGoesWithTheLastCopy) {
    const ModelFileWriter file(VorlexaTest::richModel());
    std::unique_ptr<VXModelNode> first(load("rich.vxm", true, file));
    std::unique_ptr<VXModelNode> second(load("rich.vxm", true, file));
    ASSERT_TRUE(first && second);
    // Taken by value so that the mesh outlives its trees and its count can still be read at the
    // end.
    VXSharedPtr<VXMesh> quad = childAt(first.get(), 0)->getMeshes()[0];
    // Starts after the loads, so the capture covers only what the releases log.
    LogCapture log;
    first.reset();
    EXPECT_EQ(1u, models()->getModelCount());
    EXPECT_FALSE(log.contains(ANDROID_LOG_INFO, "Remove model data node"));
    EXPECT_EQ(5, quad.getCount()) << "one copy's two nodes let go";
    second.reset();
    EXPECT_EQ(1u, log.count(ANDROID_LOG_INFO, "Remove model data node(rich.vxm)"));
    EXPECT_EQ(0u, models()->getModelCount());
    EXPECT_EQ(1, quad.getCount()) << "the cached tree went with its entry";
}

// The counterpart of the test above: the entry was first handed out without a copy. That caller
// holds a plain pointer which no count can see, so the last copy must not take the entry along.
TEST(ModelLoader, AModelHandedOutItselfStaysCachedWhileCopiesComeAndGo) {
    const ModelFileWriter file(VorlexaTest::quadModel());
    VXModelNode* shared = load("quad.vxm", false, file);
    ASSERT_NE(nullptr, shared);
    // Makes the only copy and drops it at once. If the entry went with it, shared would point to a
    // deleted node.
    delete load("quad.vxm", true, file);
    EXPECT_EQ(shared, models()->getModel("quad.vxm").getPtr()) << "its holder has no reference to count";
    EXPECT_EQ(shared, load("quad.vxm", false, file));
}

// Changes one format word to a value that is refused, stride 24 in place of 32 or index size 4 in
// place of 2. The damage is in mesh 1, so mesh 0 has already been passed and must be let go too.
TEST(ModelLoader, BadStrideOrIndexSizeIsRefusedAndParsedAgainNextTime) {
    const ModelFileWriter file(VorlexaTest::richModel());
    for (const char* label : {"mesh1.stride", "mesh1.indexSize"}) {
        SCOPED_TRACE(label);
        LogCapture log;
        // The label is a C string, so it is wrapped in std::string to compare the text and not the
        // pointers.
        const std::vector<char> bad = file.withInt(label, std::string(label) == "mesh1.stride" ? 24 : 4);
        EXPECT_EQ(nullptr, load("bad.vxm", true, bad));
        EXPECT_EQ(nullptr, load("bad.vxm", true, bad));
        // Two such lines for two loads show that the second one parsed the file again.
        EXPECT_EQ(2u, log.count(ANDROID_LOG_INFO, "'bad.vxm' file first upload")) << "nothing was cached";
        EXPECT_EQ(0u, log.count(ANDROID_LOG_ERROR, ""));
        expectNoModelCached();
    }
}

// Every field that gives a size or an index, set beyond what the file holds or
// what the lists allow; each file must be refused whole.
TEST(ModelLoader, MalformedFilesAreRefusedWhole) {
    // The rich model is used because the rows need a named texture, a second face group and nested
    // nodes to damage.
    const ModelFileWriter file(VorlexaTest::richModel());
    // The largest int32 also tests the arithmetic: 0x7FFFFFFF vertices of 32 bytes need
    // 0xFFFFFFFE0 bytes, which cut to 32 bits would be 0xFFFFFFE0, or -32 when read as signed.
    const int32_t kHuge = 0x7FFFFFFF;
    struct Row {
        const char* proves;
        const char* label;
        int32_t value;
    };
    // Index rows sit right at the edge of the valid range. Three materials allow 0 to 2, so 3 is
    // refused; two meshes allow 0 and 1, and -1 stands for no mesh, so the rows take 2 and -2. A
    // root child count of 3 makes the loader look for a third node record where the file has
    // ended.
    const Row rows[] = {
        {"negative material count", "materialCount", -1},
        {"material count beyond the file", "materialCount", kHuge},
        {"negative mesh count", "meshCount", -1},
        {"mesh count beyond the file", "meshCount", kHuge},
        {"negative texture name length", "material1.nameLength", -1},
        {"texture name longer than the file", "material1.nameLength", kHuge},
        {"mesh name longer than the file", "mesh0.nameLength", 1 << 20},
        {"negative vertex count", "mesh0.vertexCount", -1},
        {"vertex count beyond the file (refused before anything is made)", "mesh0.vertexCount", kHuge},
        {"negative face-group count", "mesh0.groupCount", -1},
        {"face-group count beyond the file", "mesh0.groupCount", kHuge},
        {"material index below the list", "mesh0.group0.material", -1},
        {"material index past the list", "mesh0.group0.material", 3},
        {"negative triangle count", "mesh0.group1.triangleCount", -1},
        {"triangle count beyond the file", "mesh0.group1.triangleCount", kHuge},
        {"root child count negative", "rootChildCount", -1},
        {"root child count beyond the file", "rootChildCount", kHuge},
        {"root child count one too many", "rootChildCount", 3},
        {"mesh index below -1", "node0.meshIndex", -2},
        {"mesh index past the list", "node0.meshIndex", 2},
        {"negative child count", "node1.childCount", -1},
        {"child count beyond the file", "node1.childCount", kHuge},
        {"node name longer than the file", "node1.0.nameLength", 1 << 20},
        {"negative node name length", "node1.0.0.nameLength", -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        // The rows share one asset name on purpose: an entry left by one row would be found by the
        // next load.
        EXPECT_EQ(nullptr, load("bad.vxm", true, file.withInt(row.label, row.value)));
        expectNoModelCached();
    }
    // A vertex index past the vertex arrays would make the draw read beyond them.
    EXPECT_EQ(nullptr, load("bad.vxm", true, file.withUInt16("mesh1.group0.indices", 3)));
    expectNoModelCached();
    // Loads the undamaged file under the same name. It shows that the refusals came from the
    // patched fields and that they left nothing behind to block a good load.
    std::unique_ptr<VXModelNode> good(load("bad.vxm", true, file));
    EXPECT_NE(nullptr, good) << "the writer's file itself is sound";
}

// Each prefix in its own allocation of exactly that size, so that a read past
// the end is a sanitizer fault; nothing may be cached or leak.
TEST(ModelLoader, EveryPrefixOfAValidFileIsRefused) {
    ModelDescription model = VorlexaTest::richModel();
    model.materials[1].texture = "t.png";
    const ModelFileWriter file(model);
    const std::vector<char>& bytes = file.bytes();
    LogCapture log;
    for (size_t length = 0; length < bytes.size(); ++length) {
        // The extra byte only avoids a zero-sized allocation; for length 0 the loader is given a
        // null buffer below.
        std::unique_ptr<char[]> prefix(new char[length == 0 ? 1 : length]);
        std::copy(bytes.begin(), bytes.begin() + static_cast<long>(length), prefix.get());
        const char* buffer = length == 0 ? nullptr : prefix.get();
        VXModelNode* node = models()->loadModelFile("cut.vxm", true, buffer, static_cast<unsigned int>(length));
        EXPECT_EQ(nullptr, node) << "prefix of " << length << " of " << bytes.size() << " bytes";
        // Does nothing for the expected null. Should a prefix be accepted, the failed check above
        // does not end the loop, and this frees the copy.
        delete node;
        // Fatal, unlike the check above: with an entry cached, the longer prefixes would be
        // answered from the cache without being parsed.
        ASSERT_EQ(0u, models()->getModelCount()) << "prefix of " << length;
    }
    // Lengths run from 0 to one less than the file, so there are as many loads as bytes, and each
    // must have reached the parser.
    EXPECT_EQ(bytes.size(), log.count(ANDROID_LOG_INFO, "'cut.vxm' file first upload"));
    std::unique_ptr<VXModelNode> whole(load("cut.vxm", true, bytes));
    EXPECT_NE(nullptr, whole);
}

TEST(ModelLoader, TruncationInsideAPositionArrayIsRefused) {
    const ModelFileWriter file(VorlexaTest::quadModel());
    // Seven floats are 28 bytes: two whole positions and the x of the third, out of the four that
    // the vertex count promises.
    const size_t cut = file.offsetOf("mesh0.positions") + 4 * 7;
    EXPECT_EQ(nullptr, load("cut.vxm", true, std::vector<char>(file.bytes().begin(), file.bytes().begin() + cut)));
    expectNoModelCached();
}

// Tries the deepest tree allowed and one level more. The nodes draw no mesh and the files are
// otherwise well formed, so depth is the only difference between the two.
TEST(ModelLoader, NodeTreesDeeperThanTheBoundAreRefused) {
    auto chain = [](int depth) {
        ModelDescription model;
        ModelNodeRecord node;
        node.name = "n";
        // Builds from the innermost node outwards. The loop wraps it depth - 1 times, so a depth
        // of 3 gives two parents around one leaf.
        for (int i = 1; i < depth; ++i) {
            ModelNodeRecord parent;
            parent.name = "n";
            parent.children.push_back(node);
            node = parent;
        }
        model.nodes.push_back(node);
        return ModelFileWriter(model);
    };
    EXPECT_NE(nullptr, load("deep.vxm", false, chain(VXModelManager::kMaxNodeDepth)));
    EXPECT_EQ(nullptr, load("deeper.vxm", false, chain(VXModelManager::kMaxNodeDepth + 1)));
    // The one entry is deep.vxm, which was loaded without a copy and so stays; the refused tree
    // added none.
    EXPECT_EQ(1u, models()->getModelCount());
}

// Puts a texture in the cache by hand under the name richModel uses, so that the loader finds it
// there instead of having to decode an image. Releasing the only copy then drops the model, its
// mesh, the material and at last the texture's entry.
TEST(ModelLoader, TexturedMaterialsShareTheCachedTextureAndDropItWithTheModel) {
    VXModelTexture* wood = new VXModelTexture();
    wood->mName = "textures/wood.png";
    models()->addTexture("textures/wood.png", VXSharedPtr<VXModelTexture>(wood));
    EXPECT_EQ(2, models()->getTexture("textures/wood.png").getCount()) << "the cache and the handle just returned";

    const ModelFileWriter file(VorlexaTest::richModel());
    std::unique_ptr<VXModelNode> copy(load("rich.vxm", true, file));
    ASSERT_NE(nullptr, copy);
    const VXMaterial* material = meshOf(childAt(copy.get(), 0))->getMaterials()[0].getPtr();
    EXPECT_EQ(wood, material->getTexture().getPtr());
    // Both face groups use the same material object, so they add one reference and not two.
    EXPECT_EQ(2, material->getTexture().getCount()) << "the cache and the one material";

    LogCapture log;
    copy.reset();
    EXPECT_TRUE(log.contains(ANDROID_LOG_INFO, "Remove model data node(rich.vxm)"));
    EXPECT_EQ(1u, log.count(ANDROID_LOG_INFO, "Remove model texture data(textures/wood.png)"));
    EXPECT_EQ(0u, models()->getTextureCount());
}

// Adding under a name already in use succeeds and keeps one entry. The shared pointers own both
// nodes, so the raw pointers serve for comparison only.
TEST(ModelLoader, AddModelReplacesAndRefusesAnEmptyPointer) {
    EXPECT_FALSE(models()->addModel("m", VXSharedPtr<VXModelNode>()));
    EXPECT_EQ(0u, models()->getModelCount());
    VXModelNode* first = new VXModelNode();
    VXModelNode* second = new VXModelNode();
    EXPECT_TRUE(models()->addModel("m", VXSharedPtr<VXModelNode>(first)));
    EXPECT_TRUE(models()->addModel("m", VXSharedPtr<VXModelNode>(second)));
    EXPECT_EQ(second, models()->getModel("m").getPtr());
    EXPECT_EQ(nullptr, models()->getModel("other").getPtr());
    models()->removeModel("m");
    EXPECT_EQ(0u, models()->getModelCount());
}

// Uses the overload that takes a path and reads the file itself; the path then serves as the
// model's name.
TEST(ModelLoader, LoadsAFileByPath) {
    char pattern[] = "/tmp/vxmodel.XXXXXX";
    const int fd = mkstemp(pattern);
    ASSERT_GE(fd, 0);
    const ModelFileWriter file(VorlexaTest::quadModel());
    ASSERT_EQ(static_cast<ssize_t>(file.size()), write(fd, file.data(), file.size()));
    close(fd);
    std::unique_ptr<VXModelNode> copy(models()->loadModelFile(std::string(pattern), true));
    EXPECT_NE(nullptr, copy);
    // The check above does not stop the test, so a null copy must not be dereferenced; the empty
    // string then fails the comparison.
    EXPECT_EQ(pattern, copy ? copy->getId() : std::string());
    unlink(pattern);
    EXPECT_EQ(nullptr, models()->loadModelFile(std::string(pattern) + ".missing", true));
    // On Linux a directory can be opened for reading and fails only when it is read, so the
    // missing file above does not cover this case.
    EXPECT_EQ(nullptr, models()->loadModelFile(std::string("/tmp"), true)) << "a directory";
}

// With no asset manager set, loading a model or a texture from the assets must return null and
// leave both caches empty.
TEST(ModelLoader, NoAssetManagerRefusesAssetLoads) {
    LogCapture log;
    EXPECT_EQ(nullptr, models()->loadModelFileFromAssetManager("model.vxm", true));
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "VXModelManager: AssetManager has not been prepared !!!"));
    EXPECT_EQ(nullptr, models()->createTextureFromAssetManager("t.png"));
    EXPECT_EQ(nullptr, models()->loadModelTexture("t.png").getPtr());
    EXPECT_EQ(nullptr, models()->createTextureFromFile("t.png"));
    expectNoModelCached();
}

// Application threads load copies while others let copies go, as the slide
// loaders and the GL thread do: every copy is sound, and the last one to go
// takes the cache entry with it.
TEST(ModelLoader, ConcurrentLoadsAndReleasesKeepTheCacheSound) {
    // The threads only read this file, and they are joined before it goes out of scope, so
    // capturing it by reference is enough.
    const ModelFileWriter file(VorlexaTest::richModel());
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&file] {
            for (int i = 0; i < 200; ++i) {
                // The copy goes at the end of each pass, so the entry can vanish and be parsed
                // anew many times over the 800 loads while other threads are asking for it.
                std::unique_ptr<VXModelNode> copy(load("shared.vxm", true, file));
                // The rich model's root has two children; another number would mean a copy taken
                // from a tree that was incomplete or already going away.
                if (copy == nullptr || copy->getChildren().size() != 2) {
                    ADD_FAILURE() << "a load failed";
                    return;
                }
            }
        });
    }
    // The count is read only after the joins, when no copy is left and the entry must be gone.
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(0u, models()->getModelCount());
}
