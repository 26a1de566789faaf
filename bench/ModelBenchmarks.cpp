// Benchmarks of the 3D model paths: one scene frame of a model whose nodes share
// a mesh (what a slide's capture runs every frame while the scene shows), and the
// deep copy a slide takes of a cached model.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <cstdint>
#include <memory>

#include "Model/VX3DScene.h"
#include "Model/VXFaceBuffer.h"
#include "Model/VXMaterial.h"
#include "Model/VXModelManager.h"
#include "Model/VXModelNode.h"
#include "Model/VXRigidMesh.h"
#include "Model/VXStaticModelNode.h"
#include "Render/VXProgramManager.h"
#include "VXAllocationCounter.h"
#include "VXGLContext.h"

using namespace VorlexaAnimation;

namespace {

// A grid of side x side squares in the ground plane, 100 units across, one colour group.
VXSharedPtr<VXMesh> gridMesh(int side) {
    VXRigidMesh* mesh = new VXRigidMesh();
    const int row = side + 1;
    mesh->allocateVertices(row * row);
    for (int z = 0; z < row; ++z) {
        for (int x = 0; x < row; ++x) {
            const int v = z * row + x;
            mesh->getPositions()[v] = VXVector3(100.0f * x / side - 50, 0, 100.0f * z / side - 50);
            mesh->getNormals()[v] = VXVector3(0, 1, 0);
            mesh->getTexcoords()[v] = VXVector2(static_cast<float>(x) / side, static_cast<float>(z) / side);
        }
    }
    VXFaceBuffer* group = new VXFaceBuffer();
    group->mTriangleCount = 2 * side * side;
    group->mIndices.allocate(3 * group->mTriangleCount);
    uint16_t* index = group->mIndices.data();
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x) {
            const uint16_t a = static_cast<uint16_t>(z * row + x);
            const uint16_t b = static_cast<uint16_t>(a + 1);
            const uint16_t c = static_cast<uint16_t>(a + row);
            const uint16_t d = static_cast<uint16_t>(c + 1);
            *index++ = a;
            *index++ = c;
            *index++ = b;
            *index++ = b;
            *index++ = c;
            *index++ = d;
        }
    }
    group->mMaterial = mesh->addMaterial(VXSharedPtr<VXMaterial>(new VXMaterial()));
    mesh->addFaceBuffer(group);
    return VXSharedPtr<VXMesh>(mesh);
}

// A model root with nodes drawable nodes that share one grid mesh, each a little higher.
VXModelNode* model(int nodes, const VXSharedPtr<VXMesh>& mesh) {
    VXModelNode* root = new VXModelNode();
    root->setId("bench.vxm");
    for (int i = 0; i < nodes; ++i) {
        VXStaticModelNode* node = new VXStaticModelNode();
        node->addMesh(mesh);
        VXMatrix local;
        local.setPosition(VXVector3(0, static_cast<float>(i), 0));
        node->setLocalTransform(local);
        root->addChild(node);
    }
    return root;
}

void BM_ModelSceneFrame(benchmark::State& state) {
    VorlexaTest::GLContext context;
    if (!context.create(256, 256)) {
        state.SkipWithError("no GL context");
        return;
    }
    VXProgramManager::getInstance()->create();
    VX3DScene scene(256, 256);
    scene.addSceneNode(model(static_cast<int>(state.range(0)), gridMesh(32)));
    scene.run(1.0f / 60);
    glFinish();
    uint64_t allocations = 0;
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        const VorlexaTest::AllocationCounter counter;
        scene.run(1.0f / 60);
        allocations += counter.count();
        glFinish();
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["triangles"] = static_cast<double>(state.range(0) * 2 * 32 * 32);
}
BENCHMARK(BM_ModelSceneFrame)->Arg(1)->Arg(16);

void BM_ModelDeepCopy(benchmark::State& state) {
    VXModelManager* models = VXModelManager::getInstance();
    const VXSharedPtr<VXModelNode> cached(model(static_cast<int>(state.range(0)), gridMesh(1)));
    models->addModel("bench.vxm", cached);
    for (auto _ : state) {
        // Cached: the buffer is not read.
        std::unique_ptr<VXModelNode> copy(models->loadModelFile("bench.vxm", true, nullptr, 0));
        benchmark::DoNotOptimize(copy.get());
    }
    state.counters["nodes"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ModelDeepCopy)->Arg(64);

}  // namespace
