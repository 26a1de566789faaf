// One frame of the physical page (single and double) and of the analytic page
// after their first build: the mesh's step and both faces, as the render patch
// asks per drawn frame, while a finger comes down, drags, lets go and the page
// moves on by itself (or, for the analytic page, an animation plays).  Then a
// whole frame of such a slide drawn through the renderer.  No frame may
// allocate: touch-downs rebuild the sheet in place.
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

const int kCycle = 96;

// The touch of frame `frame` of a repeating gesture: down, 40 moves, up, then
// frames without a touch.  For the analytic page the last part plays the
// slow turn instead.  `changed` is false for frames without a new touch.
VXVector3 gesture(int64_t frame, int deformType, bool& changed) {
    const int phase = static_cast<int>(frame % kCycle);
    const bool analytic = deformType == VX_DEFORM_MATH_PAGE || deformType == VX_DEFORM_MATH_BOOK;
    changed = true;
    if (phase == 0) return analytic ? VXVector3(0.1f, 0.5f, 0) : VXVector3(1.0f, 0.5f, 0);
    if (phase <= 40) {
        const float t = static_cast<float>(phase) / 40.0f;
        return analytic ? VXVector3(0.1f + 0.3f * t, 0.5f - 0.1f * t, 1) : VXVector3(1.0f - t, 0.5f, 1);
    }
    if (analytic) return VXVector3(0, 0, 4.0f + static_cast<float>(phase - 41) / (kCycle - 41));
    if (phase == 41) return VXVector3(0.0f, 0.5f, 3);
    changed = false;
    return VXVector3();
}

void reportAllocations(benchmark::State& state, uint64_t allocations) {
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    if (allocations != 0) state.SkipWithError("heap allocation during a page frame");
}

void BM_PhysPageFrame(benchmark::State& state) {
    const int deformType = static_cast<int>(state.range(0));
    VXDeformationPolys::registerAll();
    VXSlideOutfit outfit;
    outfit.mSize = VXVector3(400, 300, 0);
    outfit.mPivot = VXVector3(0.5f, 0.5f, 0);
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
        bool changed = false;
        const VXVector3 touch = gesture(frame++, deformType, changed);
        if (changed) {
            outfit.mDeformRatio = touch;
            outfit.mDeformRatioChanged = true;
        }
        mesh->additionalUpdate();
        mesh->prepareFrontFace();
        mesh->prepareBackFace();
        benchmark::DoNotOptimize(mesh->getVertices()[12].z);
    }
    reportAllocations(state, counter.count());
    state.counters["vertices"] = mesh->getVerticeCount();
}

class ModelSlide : public VXBaseSlide {
public:
    bool addAnimation(VXAnimation*) override { return false; }
    void removeAnimation() override {}
};

// The slide drawn through the renderer on a 256 x 256 frame; the new touch is
// recorded and resolved outside the count (that is the slide's, not the page's).
void BM_PhysPageDrawnFrame(benchmark::State& state) {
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
        VXBeamedSlide page;
        page.initialize(&root, &model, &image, VXBeamedSlide::VX_SLIDE_TEXTURED);
        page.setDeformType(static_cast<SlideDeformType>(deformType));
        VXRenderPartManager* manager = VXRenderPartManager::getInstance();
        VXRenderer::setRootSlide(root.getProjectionSlide());
        const auto frame = [&](int64_t index, uint64_t* allocations) {
            bool changed = false;
            const VXVector3 touch = gesture(index, deformType, changed);
            if (changed) page.setDeformRatio(touch);
            manager->checkUpdateSlideList();
            manager->clearUpdateSlideList();
            const VorlexaTest::AllocationCounter counter;
            VXRenderer::updateScene(1.0f / 60.0f);
            VXRenderer::renderScene();
            glFinish();
            if (allocations != nullptr) *allocations += counter.count();
        };
        int64_t index = 0;
        // Programs compiled, the texture uploaded, the patch and its mesh made.
        while (index < 3) frame(index++, nullptr);
        uint64_t allocations = 0;
        for (auto _ : state) frame(index++, &allocations);
        reportAllocations(state, allocations);
        if (glGetError() != GL_NO_ERROR) state.SkipWithError("a GL error in the frame");
        VXRenderer::setRootSlide(nullptr);
    }
    VXRenderer::finalize();
}

}  // namespace

BENCHMARK(BM_PhysPageFrame)
    ->ArgName("deform")
    ->Arg(VX_DEFORM_PHYS_PAGE)
    ->Arg(VX_DEFORM_PHYS_PAGE_DOUBLE)
    ->Arg(VX_DEFORM_MATH_PAGE)
    ->Arg(VX_DEFORM_MATH_BOOK)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysPageDrawnFrame)
    ->ArgName("deform")
    ->Arg(VX_DEFORM_PHYS_PAGE)
    ->Arg(VX_DEFORM_PHYS_PAGE_DOUBLE)
    ->Arg(VX_DEFORM_MATH_PAGE)
    ->Arg(VX_DEFORM_MATH_BOOK)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
