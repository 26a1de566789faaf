// One frame of the slide tree drawn through the renderer on Mesa: trees of 1,
// 100 and 1,000 slides (square, rounded, bordered and textured, in groups of
// ten of which every fifth clips its members). The frame is 16 x 16 pixels, so
// the rasterizer's share is small and the figure is the engine's own work per
// frame (traversal, z sort, patch draws, program choice, uniforms and GL state)
// plus the driver's call overhead. A steady frame re-initialises no patch; a
// frame after a rebuild request re-initialises every drawn one.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "BaseType/VXImage.h"
#include "Render/VXRenderer.h"
#include "Slide/VXBaseSlide.h"
#include "Slide/VXBeamedSlide.h"
#include "Slide/VXProjectionSlide.h"
#include "Slide/VXRenderPartManager.h"
#include "VXAllocationCounter.h"
#include "VXGLContext.h"

using namespace VorlexaAnimation;

namespace {

// Serves only to carry a region and a colour into VXBeamedSlide::initialize; it takes no
// animations.
class ModelSlide : public VXBaseSlide {
public:
    bool addAnimation(VXAnimation*) override { return false; }
    void removeAnimation() override {}
};

// Owns a complete slide tree and its shared image, and is the renderer's root for as long as it
// lives. Create it after VXRenderer::initialize and destroy it before finalize.
class DrawnTree {
public:
    // 4 x 4 pixels of 4 bytes, all 0xFF: opaque white. The root is made in addition to the
    // requested number of slides.
    explicit DrawnTree(int slides) : mPixels(4 * 4 * 4, 0xFF) {
        mImage.setWidth(4);
        mImage.setHeight(4);
        mImage.setStride(16);
        mImage.setFormat(VX_IMAGE_FORMAT_RGBA8888);
        mImage.setPixels(mPixels.data());
        mRoot = make(nullptr, 0, 16, VXColor(0, 0, 0, 1), false);
        VXBeamedSlide* group = mRoot;
        for (int i = 0; i < slides; ++i) {
            // Slides 0, 10, 20 and so on hang under the root, and the nine after each hang under
            // it. Slide 0 is a head, so group is replaced before a member uses it.
            const bool head = i % 10 == 0;
            VXBeamedSlide* parent = head ? mRoot : group;
            const float offset = static_cast<float>(i % 7);
            // The remainder by 4 picks the kind: 0 plain, 1 rounded, 2 textured, 3 bordered. Heads
            // follow it too, so slide 10 is textured.
            VXBeamedSlide* s = make(parent, offset, 6, VXColor(0.1f * (i % 10), 0.5f, 0.2f, 1), i % 4 == 2);
            switch (i % 4) {
                case 1:
                    s->setCornerRadius(2);
                    break;
                case 3:
                    s->setBorderWidth(1);
                    break;
                default:
                    break;
            }
            // Remainder 5 by 8 implies remainder 1 by 4, so this hits every second rounded slide:
            // 5, 13, 21.
            if (i % 8 == 5) s->setAntiAliasing(true);
            // Members 1 to 9 get depths 1, 2, 0, 1, 2, 0, 1, 2, 0, so the z sort meets siblings
            // both out of order and tied.
            s->setZPosition(static_cast<float>(i % 3));
            if (head) {
                // Heads 0, 50, 100 and so on clip: two of the ten groups in a tree of 100 slides.
                if ((i / 10) % 5 == 0) s->setClipSubSlide(true);
                group = s;
            }
        }
        VXRenderPartManager::getInstance()->checkUpdateSlideList();
        VXRenderPartManager::getInstance()->clearUpdateSlideList();
        VXRenderer::setRootSlide(mRoot->getProjectionSlide());
    }

    ~DrawnTree() {
        // The renderer must let go of the root's projection slide before the slides are deleted.
        VXRenderer::setRootSlide(nullptr);
        // A parent is always made before its children, so deleting backwards removes children
        // first and the root last.
        for (auto it = mSlides.rbegin(); it != mSlides.rend(); ++it) delete *it;
    }

    DrawnTree(const DrawnTree&) = delete;
    DrawnTree& operator=(const DrawnTree&) = delete;

private:
    VXBeamedSlide* make(VXBeamedSlide* parent, float offset, float size, const VXColor& color, bool textured) {
        ModelSlide model;
        model.setRegion(VXRect(offset, offset, size, size));
        model.setBgColor(color);
        VXBeamedSlide* slide = new VXBeamedSlide();
        slide->initialize(parent, &model, textured ? &mImage : nullptr,
                          textured ? VXBeamedSlide::VX_SLIDE_TEXTURED : VXBeamedSlide::VX_SLIDE_COLORED);
        mSlides.push_back(slide);
        return slide;
    }

    std::vector<uint8_t> mPixels;
    VXImage mImage;
    std::vector<VXBeamedSlide*> mSlides;
    // Also the first entry of mSlides, which is where it gets deleted.
    VXBeamedSlide* mRoot = nullptr;
};

void drawFrame() {
    VXRenderer::updateScene(1.0f / 60.0f);
    VXRenderer::renderScene();
    // Waits for the GL commands to complete, so the driver's work falls inside the frame that
    // caused it.
    glFinish();
}

void runFrames(benchmark::State& state, bool rebuild) {
    VorlexaTest::GLContext context;
    if (!context.create(16, 16)) {
        state.SkipWithError("no GL context");
        return;
    }
    VXRenderer::initialize();
    VXRenderer::resize(16, 16);
    const int slides = static_cast<int>(state.range(0));
    {
        // The inner block ends the tree's life before finalize, while the context still exists.
        DrawnTree tree(slides);
        // Programs compiled, textures uploaded, patches made.
        drawFrame();
        drawFrame();
        uint64_t allocations = 0;
        for (auto _ : state) {
            // The request is timed with the frame, but its own allocations fall before the counter
            // and are left out.
            if (rebuild) VXRenderer::requestRender();
            const VorlexaTest::AllocationCounter counter;
            drawFrame();
            allocations += counter.count();
        }
        state.counters["slides"] = slides;
        // Inverted, the rate reads as time per slide and frame: 100 slides in a 200 microsecond
        // frame give 2 microseconds.
        state.counters["per_slide"] = benchmark::Counter(static_cast<double>(slides),
                                                         benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
        state.counters["allocs_per_frame"] =
            static_cast<double>(allocations) / static_cast<double>(state.iterations());
        // GL keeps an error flag until it is read, so this one check also covers set-up and the
        // warm-up frames.
        if (glGetError() != GL_NO_ERROR) state.SkipWithError("a GL error in the frame");
    }
    VXRenderer::finalize();
}

void BM_DrawSteadyFrame(benchmark::State& state) { runFrames(state, false); }
void BM_DrawFrameAfterRebuild(benchmark::State& state) { runFrames(state, true); }

}  // namespace

// Wall time also covers driver work on other threads, which the main thread's CPU time would miss.
BENCHMARK(BM_DrawSteadyFrame)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_DrawFrameAfterRebuild)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();
