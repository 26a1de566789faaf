#ifndef VORLEXA_BINDINGS_VXSCENENODEHANDLES_H
#define VORLEXA_BINDINGS_VXSCENENODEHANDLES_H

#include <cstdint>

namespace VorlexaAnimation {

class VXSceneNode;
class VXSlide;

// The handles of the scene nodes Java is given. Every node is entered in the
// handle table as VXSceneNode*.
//
// A slide's model belongs to the slide's 3D scene, so its id lives no longer
// than the scene: it is retired when the slide gets another model, loses its
// scene or is destroyed. A shared model stays cached for the life of the
// process and keeps one id however often it is asked for.
class VXSceneNodeHandles {
public:
    // A new id for a model about to be given to a slide; -1 when the table is full.
    static int32_t addSlideModel(VXSceneNode* node);
    // The slide now shows the model of that id (0: none); the id of the model it
    // showed before is retired. Under "RenderPartMainLock", together with the
    // change of the slide's scene, so that the ids follow the scenes exactly.
    static void setSlideModel(VXSlide* slide, int32_t id);
    // The slide is destroyed: the id of its model is retired.
    static void releaseSlideModel(VXSlide* slide) { setSlideModel(slide, 0); }
    // The one id of a cached model handed out itself; -1 when the table is full.
    static int32_t addSharedModel(VXSceneNode* root);

private:
    VXSceneNodeHandles() = delete;
};

}  // namespace VorlexaAnimation

#endif
