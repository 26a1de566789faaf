// The page status counter that every page-curl mesh of the process draws
// from: 10 to 100 and round again, one step per page mesh per frame, reported
// to the mesh's render patch. Each case runs in its own process, so the
// counter starts at 10.
#include <gtest/gtest.h>

#include <memory>

#include "Deformation/VXDrumPoly.h"
#include "Deformation/VXExplodePoly.h"
#include "Deformation/VXPagePoly.h"
#include "Deformation/VXTwistPoly.h"
#include "Render/VXRenderPatch.h"

using namespace VorlexaAnimation;

TEST(PolyPageStatus, RunsFromTenToOneHundredAndStartsAgain) {
    EXPECT_EQ(10, g_PageStatusCounter);
    VXRenderPatch patch;
    VXPagePoly page;
    page.setRenderPatch(&patch);
    struct Step {
        const char* proves;
        int step;
        int status;
    } steps[] = {
        {"the first step reports 10", 1, 10},
        {"the second 11", 2, 11},
        {"the 91st reports 100", 91, 100},
        {"the 92nd starts again at 10", 92, 10},
        {"and counts on", 93, 11},
        {"round after round", 182, 100},
        {"", 183, 10},
    };
    int done = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.proves);
        while (done < s.step) {
            page.additionalUpdate();
            ++done;
        }
        EXPECT_EQ(s.status, patch.getPageStatus());
    }
}

TEST(PolyPageStatus, PageMeshesShareOneCounter) {
    VXRenderPatch first;
    VXRenderPatch second;
    VXPagePoly a;
    VXPagePoly b;
    a.setRenderPatch(&first);
    b.setRenderPatch(&second);
    for (int frame = 0; frame < 60; ++frame) {
        a.additionalUpdate();
        b.additionalUpdate();
        // Two page slides drawn in one frame report consecutive values, across the wrap too.
        const int expectedFirst = 10 + (2 * frame) % 91;
        ASSERT_EQ(expectedFirst, first.getPageStatus()) << "frame " << frame;
        ASSERT_EQ(10 + (2 * frame + 1) % 91, second.getPageStatus()) << "frame " << frame;
    }
    // A mesh made later goes on from where the others left the counter.
    VXRenderPatch third;
    std::unique_ptr<VXPagePoly> late(new VXPagePoly());
    late->setRenderPatch(&third);
    late->additionalUpdate();
    EXPECT_EQ(10 + 120 % 91, third.getPageStatus());
}

TEST(PolyPageStatus, OnlyPageMeshesWithAPatchStepTheCounter) {
    VXRenderPatch patch;
    VXTwistPoly twist;
    VXDrumPoly drum;
    VXExplodePoly explode;
    VXPoly* others[] = {&twist, &drum, &explode};
    for (VXPoly* poly : others) {
        poly->setRenderPatch(&patch);
        for (int frame = 0; frame < 5; ++frame) poly->additionalUpdate();
    }
    EXPECT_EQ(-1, patch.getPageStatus()) << "twist, drum and explode report no page status";
    EXPECT_EQ(10, g_PageStatusCounter);

    // A page mesh outside any patch has nowhere to report to and takes no value.
    VXPagePoly detached;
    detached.additionalUpdate();
    EXPECT_EQ(10, g_PageStatusCounter);
    detached.setRenderPatch(&patch);
    detached.additionalUpdate();
    EXPECT_EQ(10, patch.getPageStatus());
}
