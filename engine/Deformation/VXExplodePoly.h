#ifndef VORLEXA_DEFORMATION_VXEXPLODEPOLY_H
#define VORLEXA_DEFORMATION_VXEXPLODEPOLY_H

#include "Deformation/VXExplodeSimulator.h"
#include "Deformation/VXKinematicPoly.h"

namespace VorlexaAnimation {

// A slide blown into 40 x 40 flying tiles (deformation type 4): the explode
// engine's tiles, moved by the x of the slide's deformation vector and spun a
// step on every drawn frame, each drawn as one flat-coloured lit quad. The
// tiles have no back face.
class VXExplodePoly : public VXKinematicPoly<VXExplodeSimulator> {
public:
    VXExplodePoly();
    ~VXExplodePoly() override;

    void additionalUpdate() override;
    void prepareBackFace() override {}
    void prepareFrontFace() override;
};

}  // namespace VorlexaAnimation

#endif
