#ifndef VORLEXA_DEFORMATION_VXTWISTPOLY_H
#define VORLEXA_DEFORMATION_VXTWISTPOLY_H

#include "Deformation/VXKinematicPoly.h"
#include "Deformation/VXTwistSimulator.h"

namespace VorlexaAnimation {

// A slide twisted about its horizontal middle (deformation type 2): the twist
// engine's 20 x 20 grid, stepped once per drawn frame from the slide's
// deformation vector (front position, column half-length, window half-width).
class VXTwistPoly : public VXKinematicPoly<VXTwistSimulator> {
public:
    VXTwistPoly();
    ~VXTwistPoly() override;

    void additionalUpdate() override;
    void prepareBackFace() override;
    void prepareFrontFace() override;

private:
    void buildFace(bool backFace);
};

}  // namespace VorlexaAnimation

#endif
