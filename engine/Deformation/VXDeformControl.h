#ifndef VORLEXA_DEFORMATION_VXDEFORMCONTROL_H
#define VORLEXA_DEFORMATION_VXDEFORMCONTROL_H

#include "Mathematics/VXVector2.h"
#include "Mathematics/VXVector3.h"

namespace VorlexaAnimation {

struct VXSlideOutfit;

// What the kinematic deformation meshes take from their slide's render state
// each frame: the control vector of their shape engine and the direction
// flags. A mesh without a render state (one driven by hand) follows the
// renderer's touch position, unmirrored and untransposed.
class VXDeformControl {
public:
    // Where the touch position is read. The renderer sits above the meshes and
    // installs its own when it initialises; until then the touch rests at (1, 0),
    // where the renderer's starts.
    typedef const VXVector2& (*TouchPositionSource)();
    static void setTouchPositionSource(TouchPositionSource source);
    // The slide's deformation vector, or (x, y, 0) of the touch position.
    static VXVector3 controlTarget(const VXSlideOutfit* outfit);
    // Deformation direction 1 or 3: x and y of the shape exchanged.
    static bool isTransposed(const VXSlideOutfit* outfit);
    // Deformation direction 2 or 3: the shape lies on the other side of the pivot.
    static bool isMirrored(const VXSlideOutfit* outfit);
    // Where the engine's unit square starts so that the undeformed shape
    // covers the slide around its pivot: (-px * W, -py * H, depth).
    static VXVector3 pivotOffset(const VXVector3& size, const VXVector3& pivot, float depth);
};

}  // namespace VorlexaAnimation

#endif
