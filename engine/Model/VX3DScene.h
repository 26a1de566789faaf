#ifndef VORLEXA_MODEL_VX3DSCENE_H
#define VORLEXA_MODEL_VX3DSCENE_H

#include "BaseType/VXSize.h"

namespace VorlexaAnimation {

class VX3DFreeCamera;
class VXSceneNode;
class VXSlide;

// The 3D scene a slide shows: a free camera and a plain root node whose children
// are the loaded models. The slide's projection slide owns it; the slide's
// capture draws it into the slide's texture. GL thread only.
class VX3DScene {
public:
    // Size of the target in pixels.
    VX3DScene(float width, float height);
    // Sized to the renderer's view.
    VX3DScene();
    // Deletes the camera and the root node with every model under it.
    virtual ~VX3DScene();
    VX3DScene(const VX3DScene&) = delete;
    VX3DScene& operator=(const VX3DScene&) = delete;

    void setSize(float width, float height);
    const VXSize& getSize() const { return mSize; }
    void setParent(VXSlide* parent) { mParent = parent; }
    VXSlide* getParent() const { return mParent; }
    const char* getName() const { return mName; }
    VXSceneNode* getRootSceneNode() const { return mRoot; }
    VX3DFreeCamera* getCamera() const { return mCamera; }
    // The scene owns the node from here on.
    void addSceneNode(VXSceneNode* node);

    // dt is not used: the camera alone is updated.
    void update(float dt);
    void updateCamera();
    // Draws into the framebuffer that is bound, which the caller has cleared.
    void render();
    void run(float dt);

    void initialize() {}
    void reset() {}
    void finalize() {}

private:
    VXSize mSize;
    char mName[64];
    VX3DFreeCamera* mCamera;
    VXSceneNode* mRoot;
    VXSlide* mParent;  // not owned
};

}  // namespace VorlexaAnimation

#endif
