// The physical page's sheet and the analytic page's bend model, as a frame
// runs them on the GL thread: neither may allocate once set up.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "Deformation/MPaperModel.h"
#include "Deformation/VXBezierSurfaceCached.h"
#include "Deformation/VXPaper.h"
#include "VXAllocationCounter.h"

using VorlexaAnimation::MPaperModel;
using VorlexaAnimation::PageInfo;
using VorlexaAnimation::VXVector3;
using VorlexaAnimation::vec2T;

namespace {

void countAllocations(benchmark::State& state, const VorlexaTest::AllocationCounter& counter) {
    const uint64_t allocations = counter.count();
    state.counters["allocs_per_iteration"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    if (allocations != 0) {
        state.SkipWithError("heap allocation while the page moves");
    }
}

// A page grabbed at its free edge and flung leftwards, then turning on its
// own: the finger force and the auto-move both act.  Rebuilt in place (as
// every touch-down does) now and then so that it never settles.
void grab(VXPaper& paper) {
    paper.AddSoftPatch(0, 0, 0, 400, 400, 5, 5);
    paper.SetRelativePointOfForce(VXVector3(390, -210, 0));
    paper.SetApplyLastForce(true);
    paper.SetDragDeltaX(-6.0f);
    paper.SetFrameDelta(32);
}

// One step of the sheet, with the finger's force.
void BM_PaperSheetStep(benchmark::State& state) {
    VXPaper paper;
    grab(paper);
    int step = 0;
    const VorlexaTest::AllocationCounter counter;
    for (auto _ : state) {
        if (++step == 400) {
            grab(paper);
            step = 0;
        }
        paper.MovePage(VXVector3(-20.0f * static_cast<float>(step % 7), 0, 0));
        paper.StepSimulation();
        benchmark::DoNotOptimize(paper.GetPointersToPositionFloat()[1]);
    }
    countAllocations(state, counter);
}

BENCHMARK(BM_PaperSheetStep);

// The physical page's frame: five steps, then the sheet smoothed through the
// cached Bezier surface into positions and normals.
void BM_PaperPageFrame(benchmark::State& state) {
    VXPaper paper;
    grab(paper);
    VXBezierSurfaceCached bezier;
    bezier.InitParams(400, 400, 4, 4, 4, 4);
    VXVector3 control[25];
    VXVector3 points[25];
    VXVector3 normals[25];
    bezier.InitPoints(control, points, normals);
    int frame = 0;
    const VorlexaTest::AllocationCounter counter;
    for (auto _ : state) {
        if (++frame == 80) {
            grab(paper);
            frame = 0;
        }
        paper.MovePage(VXVector3(-60, 0, 0));
        for (int i = 0; i < 5; ++i) paper.StepSimulation();
        const float* floats = paper.GetPointersToPositionFloat();
        for (int i = 0; i < 25; ++i) control[i] = VXVector3(floats + 3 * i);
        bezier.Interpolate();
        benchmark::DoNotOptimize(normals[12].z);
    }
    countAllocations(state, counter);
}

BENCHMARK(BM_PaperPageFrame);

PageInfo drag(float progress, int animation) {
    PageInfo info;
    info.finger1 = vec2T<float>(1.5f, 0.4f);
    info.finger2 = vec2T<float>(1.5f - 0.9f * progress, 0.45f);
    info.deformationMode = MPaperModel::D_DRAG1FINGER;
    info.animationMode = animation;
    info.progress = progress;
    info.flag = true;
    return info;
}

// One frame of the analytic page: the 17 x 17 model recomputed for a finger
// that moves a little each frame (arg 0), or for the drop animation (arg 1).
void BM_PaperModelRecalc(benchmark::State& state) {
    MPaperModel model;
    model.initialize(17, 17, 1.0f, MPaperModel::PROFILE_DEFAULT, 30);
    model.setParams(150, 10, 3, 0.05f, 0.01f, 1.5f, 0.8f, 0.55f, 0.7f, 10, 5, 0.0025f, 0.05f, 0.05f)
        ->setFingerAdjustment(1.25f);
    const int animation = state.range(0) == 0 ? MPaperModel::A_USERMODE : MPaperModel::A_PAGEDROP;
    int frame = 0;
    const VorlexaTest::AllocationCounter counter;
    for (auto _ : state) {
        frame = (frame + 1) % 60;
        const MPaperModel::CalcStatus status = model.recalc(drag(0.2f + frame / 100.0f, animation));
        benchmark::DoNotOptimize(status);
        benchmark::DoNotOptimize(model.getNormal(8, 8).z);
    }
    countAllocations(state, counter);
}

BENCHMARK(BM_PaperModelRecalc)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
