// Benchmarks of the render hot paths: building a rounded anti-aliased slide
// mesh (a rebuild happens whenever a slide's size, radius or border changes)
// and choosing a program from a drawer's element list (every pass of every
// slide, every frame).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "Render/VXProgram.h"
#include "Render/VXProgramManager.h"
#include "Render/VXProgramParams.h"
#include "Render/VXQuadPolyExt.h"
#include "Render/VXRoundPolyExt.h"
#include "VXAllocationCounter.h"
#include "VXGLContext.h"

using namespace VorlexaAnimation;

namespace {

template <typename Mesh>
void setUpSlide(Mesh& mesh, float width, float border) {
    mesh.releaseUpdate();
    mesh.setSize(VXVector3(width, 100, 0));
    mesh.setPivot(VXVector3(0.5f, 0.5f, 0));
    mesh.setScale(VXVector3(1, 1, 0));
    mesh.setBorderWidth(border);
}

void setUpRound(VXRoundPolyExt& mesh, float width, float border) {
    setUpSlide(mesh, width, border);
    mesh.setRoundRadius(20);
    mesh.setRoundLevel(10);
}

// A 200 x 100 slide, radius 20, level 10, alternating its width by one pixel so
// that every build runs in full; the arrays are reused.
void BM_RoundPolyExtRebuild(benchmark::State& state) {
    const float border = static_cast<float>(state.range(0));
    VXRoundPolyExt mesh;
    setUpRound(mesh, 200, border);
    mesh.build();
    float width = 200;
    uint64_t allocations = 0;
    for (auto _ : state) {
        width = width == 200 ? 201 : 200;
        setUpRound(mesh, width, border);
        const VorlexaTest::AllocationCounter counter;
        benchmark::DoNotOptimize(mesh.build());
        allocations += counter.count();
        benchmark::DoNotOptimize(mesh.getVertices());
    }
    state.counters["allocs_per_build"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["vertices"] = mesh.getVerticeCount() + mesh.getBorderVerticeCount();
    if (allocations != 0) {
        state.SkipWithError("a rebuild of the same shape allocated");
    }
}
BENCHMARK(BM_RoundPolyExtRebuild)->Arg(0)->Arg(4);

// A new mesh's first build: making the arrays too (a slide turning rounded).
void BM_RoundPolyExtFirstBuild(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<VXRoundPolyExt> mesh(new VXRoundPolyExt());
        setUpRound(*mesh, 200, 4);
        benchmark::DoNotOptimize(mesh->build());
    }
}
BENCHMARK(BM_RoundPolyExtFirstBuild);

void BM_QuadPolyExtRebuild(benchmark::State& state) {
    VXQuadPolyExt mesh;
    setUpSlide(mesh, 200, 4);
    mesh.build();
    float width = 200;
    for (auto _ : state) {
        width = width == 200 ? 201 : 200;
        setUpSlide(mesh, width, 4);
        benchmark::DoNotOptimize(mesh.build());
    }
}
BENCHMARK(BM_QuadPolyExtRebuild);

// The element lists a frame's slides produce: plain, lit, fitted, shadowed,
// deformed and effect passes.
const VXProgramElementType kLists[][5] = {
    {VX_ELEMENT_TEXTURE, VX_ELEMENT_TEXTURE, VX_ELEMENT_TEX_MLT, VX_ELEMENT_TEX_MLT, VX_ELEMENT_TEX_MLT},
    {VX_ELEMENT_COLOR, VX_ELEMENT_COLOR, VX_ELEMENT_LT_SPOT, VX_ELEMENT_TEX_MLT, VX_ELEMENT_TEX_MLT},
    {VX_ELEMENT_TEXTURE_FIT, VX_ELEMENT_TEXTURE_FIT, VX_ELEMENT_LT_LINEAR, VX_ELEMENT_TEX_ADD, VX_ELEMENT_TEX_ADD},
    {VX_ELEMENT_SHADOW, VX_ELEMENT_TEX_MLT, VX_ELEMENT_TEXTURE, VX_ELEMENT_TEXTURE, VX_ELEMENT_TEXTURE},
    {VX_ELEMENT_TEXTURE, VX_ELEMENT_TEXTURE, VX_ELEMENT_TEX_MLT, VX_ELEMENT_PHYSICS_DEFORM, VX_ELEMENT_AA},
    {VX_ELEMENT_TEXTURE, VX_ELEMENT_RT_ZOOMBLUR, VX_ELEMENT_TEX_MLT, VX_ELEMENT_TEX_MLT, VX_ELEMENT_TEX_MLT},
};
const int kListCount = sizeof(kLists) / sizeof(kLists[0]);

// Filling the params as the render patch does for one pass, and mapping them to a type.
void BM_ProgramChoice(benchmark::State& state) {
    int list = 0;
    for (auto _ : state) {
        VXProgramParams params;
        for (VXProgramElementType element : kLists[list]) {
            params.addElement(element);
        }
        benchmark::DoNotOptimize(params.getProgram());
        list = list + 1 == kListCount ? 0 : list + 1;
    }
}
BENCHMARK(BM_ProgramChoice);

// The same through the manager on a live GL context, programs already built:
// the cost of getProgram on the frame path.
void BM_ProgramManagerLookup(benchmark::State& state) {
    VorlexaTest::GLContext context;
    if (!context.create(16, 16)) {
        state.SkipWithError("no GL context");
        return;
    }
    VXProgramManager* manager = VXProgramManager::getInstance();
    manager->create();
    // The effect programs come later; the other lists' programs are built first.
    const int lists = kListCount - 1;
    for (int i = 0; i < lists; ++i) {
        VXProgramParams params;
        for (VXProgramElementType element : kLists[i]) params.addElement(element);
        manager->getProgram(params);
    }
    int list = 0;
    uint64_t allocations = 0;
    for (auto _ : state) {
        VXProgramParams params;
        for (VXProgramElementType element : kLists[list]) {
            params.addElement(element);
        }
        const VorlexaTest::AllocationCounter counter;
        benchmark::DoNotOptimize(manager->getProgram(params));
        allocations += counter.count();
        list = list + 1 == lists ? 0 : list + 1;
    }
    state.counters["allocs_per_lookup"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ProgramManagerLookup);

}  // namespace
