#ifndef VORLEXA_MODEL_VX3DFREECAMERA_H
#define VORLEXA_MODEL_VX3DFREECAMERA_H

#include "Model/VX3DCamera.h"

namespace VorlexaAnimation {

// The camera of a 3D scene, placed by its view mode: a perspective view from
// (100, 100, -100) at the origin, or an orthographic view from the top, the side
// or the front. Its input turns it about the point at the forward offset and
// moves it along its own axes; nothing in the engine sets the input, so every
// update normally sees none.
class VX3DFreeCamera : public VX3DCamera {
public:
    enum ViewMode {
        VIEW_PERSPECTIVE = 0,
        VIEW_ORTHO_TOP = 1,
        VIEW_ORTHO_SIDE = 2,
        VIEW_ORTHO_FRONT = 3,
        // No mode: what the constructor stores before it selects mode 0.
        VIEW_NONE = 4
    };

    // Zero at construction and after every update.
    struct Input {
        float yaw = 0.0f;
        // The zoom of the window in the orthographic modes.
        float pitch = 0.0f;
        float moveUp = 0.0f;
        float moveForward = 0.0f;
        float moveRight = 0.0f;
    };

    VX3DFreeCamera();
    ~VX3DFreeCamera() override {}

    // Nothing when the mode is the current one; a value outside 0..3 is stored
    // and changes nothing else.
    void setViewMode(int mode);
    int getViewMode() const { return mViewMode; }

    // Follows the projection type: perspective or orthographic; nothing for any other.
    void updateCamera(float aspect, float fovX, float zNear, float zFar);
    void updateCameraForPerspective(float aspect, float fovX, float zNear, float zFar);
    // The window keeps its width (changed by the zoom, never below 1) and takes the aspect.
    void updateCameraForOrtho(float aspect);
    void resetInput() { mInput = Input(); }
    Input& getInput() { return mInput; }

    // Shared by every free camera.
    static float m_BaseSpeed;
    // Radians per unit of yaw or pitch input.
    static float m_RotationSpeed;
    // World units per unit of move or zoom input.
    static float m_MoveSpeed;

private:
    bool hasInput() const;
    // Turns about the pivot (perspective only) and moves along the camera's axes.
    void applyInput(bool turn);

    Input mInput;
    int mViewMode;
};

}  // namespace VorlexaAnimation

#endif
