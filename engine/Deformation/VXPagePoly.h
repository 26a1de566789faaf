#ifndef VORLEXA_DEFORMATION_VXPAGEPOLY_H
#define VORLEXA_DEFORMATION_VXPAGEPOLY_H

#include "Deformation/VXCurveSimulator.h"
#include "Deformation/VXKinematicPoly.h"

namespace VorlexaAnimation {

// The page status counter of every page-curl mesh of the process: it runs
// 10, 11, ..., 100 and then from 10 again, one step per page mesh per drawn
// frame. GL thread only.
extern int g_PageStatusCounter;

// A slide turned as a page (deformation type 1): the page-curl engine's
// 15 x 15 grid, stepped once per drawn frame from the slide's deformation
// vector (turn, held height, and z above 0.5 turning the front picture round).
// Each step reports the next page status to the render patch.
class VXPagePoly : public VXKinematicPoly<VXCurveSimulator> {
public:
    VXPagePoly();
    ~VXPagePoly() override;

    void additionalUpdate() override;
    void prepareBackFace() override;
    void prepareFrontFace() override;

    // The counter's value, then advances it (back to 10 after 100).
    static int nextPageStatus();

private:
    void buildFace(bool backFace);
};

}  // namespace VorlexaAnimation

#endif
