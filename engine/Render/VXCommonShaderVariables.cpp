/*
 * Creates the one shared set of shader values on first use and turns its position into fractions
 * of the screen size.
 */
#include "Render/VXCommonShaderVariables.h"

namespace VorlexaAnimation {

VXCommonShaderVariables* VXCommonShaderVariables::mInstance = nullptr;

VXCommonShaderVariables* VXCommonShaderVariables::getInstance() {
    if (mInstance == nullptr) {
        mInstance = new VXCommonShaderVariables();
    }
    return mInstance;
}

VXVector2 VXCommonShaderVariables::getNormalizedPosition() const {
    if (mScreenSize.x == 0.0f || mScreenSize.y == 0.0f) {
        return VXVector2(0.5f, 0.5f);
    }
    if (mPosition.x == 0.0f && mPosition.y == 0.0f) {
        return VXVector2(0.0f, 0.0f);
    }
    // On the default 1280 x 800 screen, (640, 200) gives (0.5, 0.25).
    return VXVector2(mPosition.x / mScreenSize.x, mPosition.y / mScreenSize.y);
}

}  // namespace VorlexaAnimation
