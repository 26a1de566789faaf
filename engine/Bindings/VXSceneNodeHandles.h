#ifndef VORLEXA_BINDINGS_VXSCENENODEHANDLES_H
#define VORLEXA_BINDINGS_VXSCENENODEHANDLES_H

#include <cstdint>

#include "Bindings/VXHandleTable.h"
#include "Slide/VXSlide.h"

namespace VorlexaAnimation {

class VXSceneNode;

// The handles of the scene nodes Java is given. Every node is entered in the
// handle table as VXSceneNode*.
//
// A slide's model belongs to the slide's 3D scene, so its id lives no longer
// than the scene: it is retired when the slide gets another model, loses its
// scene or is destroyed. A shared model stays cached for the life of the
// process and keeps one id however often it is asked for.
class VXSceneNodeHandles {
public:
    // The ids of one change of a slide's 3D scene (VXSlide::load3DModel or
    // remove3DModel): the model about to be shown gets a new id, and the id of
    // the one shown before is retired with the change of the scene, under
    // "RenderPartMainLock", so that the ids follow the scenes exactly.
    class SlideModel final : public VXSlide::ModelListener {
    public:
        // False when the table is full.
        bool admit(VXSceneNode* model) override;
        void shown(VXSlide* slide, VXSceneNode* model) override;
        // The id of the admitted model; -1 when none was admitted.
        int32_t id() const { return mId; }

    private:
        int32_t mId = VXHandleTable::FAILED_HANDLE;
    };

    // The slide is destroyed: the id of its model is retired.
    static void releaseSlideModel(VXSlide* slide) { setSlideModel(slide, VXHandleTable::NO_HANDLE); }
    // The one id of a cached model handed out itself; -1 when the table is full.
    static int32_t addSharedModel(VXSceneNode* root);

private:
    VXSceneNodeHandles() = delete;
    // The slide now shows the model of that id (0: none); the id of the model it
    // showed before is retired.
    static void setSlideModel(VXSlide* slide, int32_t id);
};

}  // namespace VorlexaAnimation

#endif
