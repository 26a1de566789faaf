// One frame of each kinematic deformation mesh after its first build: the
// mesh's own step and both faces (what the render patch asks of it per drawn
// frame), and a whole frame of one deformed 200 x 160 slide drawn through the
// renderer on a 256 x 256 frame while its deformation vector moves. Neither
// may allocate: a deformed slide's frame reuses the arrays of its first build.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "BaseType/VXImage.h"
#include "Deformation/VXDeformationPolys.h"
#include "Render/VXPoly.h"
#include "Render/VXRenderPatch.h"
#include "Render/VXRenderer.h"
#include "Slide/VXBaseSlide.h"
#include "Slide/VXBeamedSlide.h"
#include "Slide/VXProjectionSlide.h"
#include "Slide/VXRenderPartManager.h"
#include "Slide/VXSlideOutfit.h"
#include "VXAllocationCounter.h"
#include "VXGLContext.h"

using namespace VorlexaAnimation;

namespace {

class ModelSlide : public VXBaseSlide {
public:
    bool addAnimation(VXAnimation*) override { return false; }
    void removeAnimation() override {}
};

// A deformation vector that sweeps the whole deformation and back, one step per frame.
VXVector3 ratioAt(int64_t frame, int deformType) {
    const int64_t phase = frame % 200;
    const float t = static_cast<float>(phase < 100 ? phase : 200 - phase) / 100.0f;
    // The twist's front crosses the slide with a window of a quarter width.
    if (deformType == VX_DEFORM_TWIST) return VXVector3(t * 1.5f - 0.25f, 0.5f, 0.25f);
    return VXVector3(t, 0.3f, 0.0f);
}

void reportAllocations(benchmark::State& state, uint64_t allocations) {
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    if (allocations != 0) state.SkipWithError("heap allocation during a deformed frame");
}

// The mesh alone: made and built by its render patch, then stepped and written out per frame.
void BM_DeformMeshFrame(benchmark::State& state) {
    const int deformType = static_cast<int>(state.range(0));
    VXDeformationPolys::registerAll();
    VXSlideOutfit outfit;
    outfit.mSize = VXVector3(400, 300, 0);
    outfit.mDeformType = deformType;
    VXRenderPatch patch;
    patch.initialize(&outfit);
    VXPoly* mesh = patch.getPoly();
    if (mesh == nullptr) {
        state.SkipWithError("no mesh for the deformation");
        return;
    }

    int64_t frame = 0;
    const VorlexaTest::AllocationCounter counter;
    for (auto _ : state) {
        outfit.mDeformRatio = ratioAt(frame++, deformType);
        mesh->additionalUpdate();
        mesh->prepareFrontFace();
        if (mesh->hasBackFace()) mesh->prepareBackFace();
        benchmark::DoNotOptimize(mesh->getVertices());
    }
    reportAllocations(state, counter.count());
    state.counters["vertices"] = mesh->getVerticeCount();
}

// The slide drawn through the renderer: the patch steps the mesh, draws both faces, reads the frame back.
void BM_DeformMeshDrawnFrame(benchmark::State& state) {
    const int deformType = static_cast<int>(state.range(0));
    VXDeformationPolys::registerAll();
    VorlexaTest::GLContext context;
    if (!context.create(256, 256)) {
        state.SkipWithError("no GL context");
        return;
    }
    VXRenderer::initialize();
    VXRenderer::resize(256, 256);
    std::vector<uint8_t> pixels(4 * 4 * 4, 0xFF);
    VXImage image;
    image.setWidth(4);
    image.setHeight(4);
    image.setStride(16);
    image.setFormat(VX_IMAGE_FORMAT_RGBA8888);
    image.setPixels(pixels.data());
    {
        ModelSlide model;
        model.setRegion(VXRect(0, 0, 256, 256));
        VXBeamedSlide root;
        root.initialize(nullptr, &model, nullptr, VXBeamedSlide::VX_SLIDE_COLORED);
        model.setRegion(VXRect(28, 48, 200, 160));
        VXBeamedSlide deformed;
        deformed.initialize(&root, &model, &image, VXBeamedSlide::VX_SLIDE_TEXTURED);
        deformed.setDeformType(static_cast<SlideDeformType>(deformType));
        VXRenderPartManager* manager = VXRenderPartManager::getInstance();
        VXRenderer::setRootSlide(root.getProjectionSlide());

        int64_t frame = 0;
        // Programs compiled, the texture uploaded, the patch and its mesh made.
        for (int i = 0; i < 3; ++i) {
            deformed.setDeformRatio(ratioAt(frame++, deformType));
            manager->checkUpdateSlideList();
            manager->clearUpdateSlideList();
            VXRenderer::updateScene(1.0f / 60.0f);
            VXRenderer::renderScene();
        }
        uint64_t allocations = 0;
        for (auto _ : state) {
            // The new vector is recorded and resolved outside the count: that is the slide's, not the mesh's.
            deformed.setDeformRatio(ratioAt(frame++, deformType));
            manager->checkUpdateSlideList();
            manager->clearUpdateSlideList();
            const VorlexaTest::AllocationCounter counter;
            VXRenderer::updateScene(1.0f / 60.0f);
            VXRenderer::renderScene();
            glFinish();
            allocations += counter.count();
        }
        reportAllocations(state, allocations);
        if (glGetError() != GL_NO_ERROR) state.SkipWithError("a GL error in the frame");
        VXRenderer::setRootSlide(nullptr);
    }
    VXRenderer::finalize();
}

}  // namespace

BENCHMARK(BM_DeformMeshFrame)
    ->ArgName("deform")
    ->Arg(VX_DEFORM_PAGE)
    ->Arg(VX_DEFORM_TWIST)
    ->Arg(VX_DEFORM_DRUM)
    ->Arg(VX_DEFORM_EXPLODE)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeformMeshDrawnFrame)
    ->ArgName("deform")
    ->Arg(VX_DEFORM_PAGE)
    ->Arg(VX_DEFORM_TWIST)
    ->Arg(VX_DEFORM_DRUM)
    ->Arg(VX_DEFORM_EXPLODE)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
