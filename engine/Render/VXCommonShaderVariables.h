#ifndef VORLEXA_RENDER_VXCOMMONSHADERVARIABLES_H
#define VORLEXA_RENDER_VXCOMMONSHADERVARIABLES_H

#include "Mathematics/VXVector2.h"

namespace VorlexaAnimation {

// The shader clock and the values that effect shaders share. GL thread only.
class VXCommonShaderVariables {
public:
    static VXCommonShaderVariables* getInstance();
    virtual ~VXCommonShaderVariables() {}
    VXCommonShaderVariables(const VXCommonShaderVariables&) = delete;
    VXCommonShaderVariables& operator=(const VXCommonShaderVariables&) = delete;

    void setScreenSize(float width, float height) { mScreenSize = VXVector2(width, height); }
    const VXVector2& getScreenSize() const { return mScreenSize; }
    // Seconds; real-time effects animate from it.
    void setTime(float time) { mTime = time; }
    void addTimeDelta(float delta) { mTime += delta; }
    float getTime() const { return mTime; }
    void setPosition(const VXVector2& position) { mPosition = position; }
    const VXVector2& getVelocity() const { return mVelocity; }
    // The position in fractions of the screen: (0.5, 0.5) while the screen has no
    // size, (0, 0) while there is no position.
    VXVector2 getNormalizedPosition() const;

private:
    VXCommonShaderVariables() : mTime(0.0f), mScreenSize(1280.0f, 800.0f) {}

    static VXCommonShaderVariables* mInstance;

    float mTime;
    VXVector2 mPosition;
    VXVector2 mVelocity;
    VXVector2 mScreenSize;
};

}  // namespace VorlexaAnimation

#endif
