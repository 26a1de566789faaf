// What a model file may cost: the loader's time grows with the file, a file
// that claims more than it holds is refused before anything is made for it, and
// running out of memory anywhere fails the load without a throw or a leak.
#include <gtest/gtest.h>

#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Model/VXFaceBuffer.h"
#include "Model/VXModelManager.h"
#include "Model/VXModelNode.h"
#include "Model/VXRigidMesh.h"
#include "VXAllocationCounter.h"
#include "VXModelFileWriter.h"

using namespace VorlexaAnimation;
using VorlexaTest::AllocationCounter;
using VorlexaTest::ModelFileWriter;

namespace {

VXModelManager* models() { return VXModelManager::getInstance(); }

// Bulk files, written straight as bytes: the labelled writer keeps a label per
// field, too much for a million records.
class BulkFile {
public:
    void putInt(int32_t value) {
        const uint32_t bits = static_cast<uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) mBytes.push_back(static_cast<char>((bits >> shift) & 0xFF));
    }
    void putFloat(float value) {
        uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        putInt(static_cast<int32_t>(bits));
    }
    void putIndex(uint16_t index) {
        mBytes.push_back(static_cast<char>(index & 0xFF));
        mBytes.push_back(static_cast<char>(index >> 8));
    }
    void putZeros(size_t count) { mBytes.insert(mBytes.end(), count, '\0'); }
    // The reserved word and the two counts the file claims.
    void putHeader(int32_t materials, int32_t meshes) {
        putInt(0);
        putInt(materials);
        putInt(meshes);
    }
    // A node record without a name: identity matrix, mesh index, child count.
    void putNode(int32_t mesh, int32_t children) {
        putInt(0);
        for (int i = 0; i < 16; ++i) putFloat(i % 5 == 0 ? 1.0f : 0.0f);
        putInt(mesh);
        putInt(children);
    }
    // Materials of unknown type: four bytes each, the smallest record there is.
    void putWhiteMaterials(int32_t count) {
        for (int32_t i = 0; i < count; ++i) putInt(7);
    }
    // A mesh header with its vertex arrays left zero.
    void putMeshHead(int32_t vertices, int32_t groups) {
        putInt(1);
        mBytes.push_back('m');
        putInt(vertices);
        putInt(groups);
        putInt(32);
        putInt(2);
        putZeros(32 * static_cast<size_t>(vertices));
    }
    const std::vector<char>& bytes() const { return mBytes; }

private:
    std::vector<char> mBytes;
};

// One mesh of three vertices with one triangle per group; group g uses material
// materialOf(g) out of groups white materials; one node draws it.
template <typename MaterialOf>
BulkFile faceGroupFile(int32_t groups, MaterialOf materialOf) {
    BulkFile file;
    file.putHeader(groups, 1);
    file.putWhiteMaterials(groups);
    file.putMeshHead(3, groups);
    for (int32_t g = 0; g < groups; ++g) {
        file.putInt(materialOf(g));
        file.putInt(1);
        for (uint16_t i = 0; i < 3; ++i) file.putIndex(i);
    }
    file.putInt(1);
    file.putNode(0, 0);
    return file;
}

// groups nodes under the root, each with leaves children of its own; with
// groups 1 and leaves 0 the root itself takes every node.
BulkFile nodeFile(int32_t groups, int32_t leaves) {
    BulkFile file;
    file.putHeader(0, 0);
    file.putInt(groups);
    for (int32_t g = 0; g < groups; ++g) {
        file.putNode(-1, leaves);
        for (int32_t l = 0; l < leaves; ++l) file.putNode(-1, 0);
    }
    return file;
}

double threadSeconds() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// The least processor time of three loads of a copy (parse, copy and the copy's
// deletion), each from an empty cache; the tree's node count through nodes.
double loadSeconds(const BulkFile& file, size_t* nodes) {
    double least = 1e9;
    for (int run = 0; run < 3; ++run) {
        const double start = threadSeconds();
        std::unique_ptr<VXModelNode> copy(
            models()->loadModelFile("bulk.vxm", true, file.bytes().data(), static_cast<unsigned int>(file.bytes().size())));
        if (copy == nullptr) {
            ADD_FAILURE() << "the bulk file was refused";
            return 0;
        }
        *nodes = copy->getChildren().size();
        copy.reset();
        least = std::min(least, threadSeconds() - start);
        EXPECT_EQ(0u, models()->getModelCount());
    }
    return least;
}

}  // namespace

// A mesh lists each material once, in the order of first use. With every group
// on a material of its own, a scan of that list per group made 100,000 groups
// cost seconds; the same groups on one material are the linear reference.
TEST(ModelLoaderCost, FaceGroupsOfDistinctMaterialsCostAboutAsMuchAsOfOne) {
    const int32_t kGroups = 100000;
    size_t nodes = 0;
    const double one = loadSeconds(faceGroupFile(kGroups, [](int32_t) { return 0; }), &nodes);
    const double distinct = loadSeconds(faceGroupFile(kGroups, [](int32_t g) { return g; }), &nodes);
    EXPECT_LT(distinct, 3 * one + 0.05) << "one material: " << one << " s, distinct materials: " << distinct << " s";

    const BulkFile file = faceGroupFile(kGroups, [](int32_t g) { return g / 2; });
    std::unique_ptr<VXModelNode> copy(
        models()->loadModelFile("pairs.vxm", true, file.bytes().data(), static_cast<unsigned int>(file.bytes().size())));
    ASSERT_NE(nullptr, copy);
    const VXRigidMesh* mesh = static_cast<VXRigidMesh*>(
        static_cast<VXModelNode*>(copy->getChildren().at(0))->getMeshes().at(0).getPtr());
    ASSERT_EQ(static_cast<size_t>(kGroups / 2), mesh->getMaterials().size()) << "each material listed once";
    EXPECT_EQ(mesh->getMaterials()[1].getPtr(), mesh->getFaceBuffers()[3]->mMaterial);
}

// A child list holds a node once. A scan of the siblings per node, at parse and
// again at copy, made 200,000 nodes under one parent cost seconds; the same
// nodes in groups of 100 are the linear reference.
TEST(ModelLoaderCost, ManySiblingsCostAboutAsMuchAsSmallGroups) {
    size_t grouped = 0;
    size_t flat = 0;
    const double small = loadSeconds(nodeFile(2000, 100), &grouped);
    const double wide = loadSeconds(nodeFile(200000, 0), &flat);
    EXPECT_EQ(2000u, grouped);
    EXPECT_EQ(200000u, flat);
    EXPECT_LT(wide, 3 * small + 0.05) << "groups of 100: " << small << " s, 200,000 siblings: " << wide << " s";
}

// Each file claims records that its bytes cannot hold, yet passes the check of
// its counts against the smallest record: the loader must find that out before
// it makes anything, whatever the claim would cost.
TEST(ModelLoaderMemory, AFileClaimingMoreThanItHoldsIsRefusedBeforeAnythingIsMade) {
    struct Row {
        const char* proves = nullptr;
        BulkFile file;
    };
    std::vector<Row> rows(4);
    // A million four-byte materials claimed; one is there, then a mesh of 4 MB.
    rows[0].proves = "a million materials in a file of one";
    rows[0].file.putHeader(1000000, 1);
    rows[0].file.putWhiteMaterials(1);
    rows[0].file.putMeshHead(131072, 0);
    rows[0].file.putInt(0);
    // 100,000 meshes claimed; one is there.
    rows[1].proves = "100,000 meshes in a file of one";
    rows[1].file.putHeader(0, 100000);
    rows[1].file.putMeshHead(65536, 0);
    rows[1].file.putInt(0);
    // The vertices are there, the face groups claimed after them are not.
    rows[2].proves = "face groups missing after 2 MB of vertices";
    rows[2].file.putHeader(1, 1);
    rows[2].file.putWhiteMaterials(1);
    rows[2].file.putMeshHead(65536, 3);
    rows[2].file.putZeros(20);
    // 50,000 root children claimed; 49,999 are there.
    rows[3].proves = "a node short at the end of 50,000";
    rows[3].file.putHeader(0, 0);
    rows[3].file.putInt(50000);
    for (int i = 0; i < 49999; ++i) rows[3].file.putNode(-1, 0);
    rows[3].file.putZeros(60);
    // The manager and the log exist before anything is counted.
    EXPECT_EQ(nullptr, models()->loadModelFile("none.vxm", true, nullptr, 0));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        const std::vector<char>& bytes = row.file.bytes();
        const AllocationCounter counter;
        const int64_t liveBefore = counter.read().live;
        VXModelNode* node = models()->loadModelFile("claims.vxm", true, bytes.data(), static_cast<unsigned int>(bytes.size()));
        const VorlexaTest::AllocationCount after = counter.read();
        EXPECT_EQ(nullptr, node);
        delete node;
        EXPECT_EQ(0u, after.count) << "the largest allocation took " << after.largest << " bytes";
        EXPECT_EQ(liveBefore, after.live);
        EXPECT_EQ(0u, models()->getModelCount());
    }
}

// Whichever allocation of a load fails, the load returns null (or the whole
// model, when the failure was one the loader can do without), nothing is left
// in the cache and nothing of the load stays allocated.
TEST(ModelLoaderMemory, RunningOutOfMemoryAnywhereFailsTheLoadWithoutALeak) {
    const ModelFileWriter file(VorlexaTest::richModel());
    // The first load also makes what lives for the process (the manager, the log).
    delete models()->loadModelFile("rich.vxm", true, file.data(), file.size());
    const AllocationCounter counter;
    delete models()->loadModelFile("rich.vxm", true, file.data(), file.size());
    const uint64_t allocations = counter.count();
    ASSERT_GT(allocations, 20u);
    size_t failed = 0;
    for (uint64_t n = 1; n <= allocations; ++n) {
        SCOPED_TRACE("allocation " + std::to_string(n) + " of " + std::to_string(allocations) + " fails");
        const int64_t liveBefore = AllocationCounter::liveAllocations();
        VorlexaTest::failAllocation(n);
        VXModelNode* copy = nullptr;
        try {
            copy = models()->loadModelFile("rich.vxm", true, file.data(), file.size());
        } catch (...) {
            ADD_FAILURE() << "an exception left the loader";
        }
        const bool hit = VorlexaTest::allocationFailed();
        VorlexaTest::failAllocation(0);
        EXPECT_TRUE(hit);
        if (copy != nullptr) {
            EXPECT_EQ(2u, copy->getChildren().size()) << "a model that loads is whole";
            delete copy;
        } else {
            ++failed;
        }
        EXPECT_EQ(0u, models()->getModelCount());
        EXPECT_EQ(liveBefore, AllocationCounter::liveAllocations());
    }
    EXPECT_GT(failed, allocations / 2);
}
