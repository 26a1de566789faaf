// The table of effector makers, beside the effector classes: the base class
// declares createEffector but knows none of its subclasses.
#include <new>

#include "Transition/VXBlindEffector.h"
#include "Transition/VXBreakEffector.h"
#include "Transition/VXCurtainEffector.h"
#include "Transition/VXDominoFlipEffector.h"
#include "Transition/VXExploidEffector.h"
#include "Transition/VXFlipEffector.h"
#include "Transition/VXOnePageTurnEffector.h"
#include "Transition/VXRotateCubeEffector.h"
#include "Transition/VXRotateEffector.h"
#include "Transition/VXScaleEffector.h"
#include "Transition/VXSideWindowEffector.h"
#include "Transition/VXSlideEffector.h"
#include "Transition/VXSmoothEffector.h"
#include "Transition/VXSnailEffector.h"
#include "Transition/VXThroughEffector.h"
#include "Transition/VXTornadoEffector.h"
#include "Transition/VXTransitionAnimation.h"
#include "Transition/VXTransitionEffector.h"
#include "Transition/VXTumbleEffector.h"
#include "Transition/VXTwistEffector.h"
#include "Transition/VXTwoPageTurnEffector.h"
#include "Transition/VXWaveEffector.h"
#include "Transition/VXWizzleEffector.h"
#include "Transition/VXZoomINEffector.h"

namespace VorlexaAnimation {

namespace {

// Each instantiation is a plain function with one shared signature, so constructors of unrelated
// effectors fit in a single array of function pointers. Converting the result to the base pointer
// needs the complete class, hence the include of every effector header.
template <typename Effector>
VXTransitionEffector* makeEffector() {
    // When memory runs out this yields null instead of throwing, and the constructor does not run.
    // The table keeps no reference to the new object.
    return new (std::nothrow) Effector();
}

// The effector classes in TransitionType order.
VXTransitionEffector* (*const kEffectorMakers[])() = {
    makeEffector<VXFlipEffector>,        makeEffector<VXRotateEffector>,      makeEffector<VXRotateCubeEffector>,
    makeEffector<VXScaleEffector>,       makeEffector<VXSlideEffector>,       makeEffector<VXSmoothEffector>,
    makeEffector<VXTumbleEffector>,      makeEffector<VXCurtainEffector>,     makeEffector<VXDominoFlipEffector>,
    makeEffector<VXSideWindowEffector>,  makeEffector<VXSnailEffector>,       makeEffector<VXThroughEffector>,
    makeEffector<VXExploidEffector>,     makeEffector<VXWaveEffector>,        makeEffector<VXWizzleEffector>,
    makeEffector<VXZoomINEffector>,      makeEffector<VXBlindEffector>,       makeEffector<VXOnePageTurnEffector>,
    makeEffector<VXTwoPageTurnEffector>, makeEffector<VXTwistEffector>,       makeEffector<VXBreakEffector>,
    makeEffector<VXTornadoEffector>,
};
// Taken from the array itself, so the range test in createEffector follows when a maker is added
// or removed.
constexpr int kEffectorCount = static_cast<int>(sizeof(kEffectorMakers) / sizeof(kEffectorMakers[0]));
// This compares counts only: two swapped entries still compile, but each type then creates the
// other's effect. A new type needs its maker at the index equal to its value.
static_assert(kEffectorCount == VXTransitionAnimation::TRANSITION_TYPE_COUNT, "one effector per transition type");

}  // namespace

// The type is used directly as the table index: 0 makes a VXFlipEffector, 18 a
// VXTwoPageTurnEffector, 21 a VXTornadoEffector, while -1 and 22 give null.
VXTransitionEffector* VXTransitionEffector::createEffector(int transitionType) {
    if (transitionType < 0 || transitionType >= kEffectorCount) return nullptr;
    // Null here means a failed allocation, which a caller cannot tell from a type out of range.
    // The effector returned is only constructed and holds no cells until initialize builds them.
    return kEffectorMakers[transitionType]();
}

}  // namespace VorlexaAnimation
