#ifndef VORLEXA_DEFORMATION_VXDRUMPOLY_H
#define VORLEXA_DEFORMATION_VXDRUMPOLY_H

#include "Deformation/VXDrumSimulator.h"
#include "Deformation/VXKinematicPoly.h"

namespace VorlexaAnimation {

// A slide rolled into a drum (deformation type 3): the drum engine's 20 x 20
// grid, blended from flat to a closed cylinder of the slide's width by the x
// of the slide's deformation vector as each face is written out, and moved
// back by half that depth so that the closed drum's axis lies in the slide's
// plane.
class VXDrumPoly : public VXKinematicPoly<VXDrumSimulator> {
public:
    VXDrumPoly();
    ~VXDrumPoly() override;

    // Hands the engine the control vector; the drum blends as it is written out.
    void additionalUpdate() override;
    void prepareBackFace() override;
    void prepareFrontFace() override;

private:
    void buildFace(bool backFace);
};

}  // namespace VorlexaAnimation

#endif
