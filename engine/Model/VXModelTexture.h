#ifndef VORLEXA_MODEL_VXMODELTEXTURE_H
#define VORLEXA_MODEL_VXMODELTEXTURE_H

#include <cstdint>
#include <string>

#include "BaseType/VXBuffer.h"

namespace VorlexaAnimation {

// The image of a textured material: RGBA pixels, 8 bits per channel, rows from
// the first one in the array, and the GL texture made from them on the first
// draw that needs it. Shared through VXSharedPtr and cached by asset name.
class VXModelTexture {
public:
    VXModelTexture() {}
    // Frees the pixels; a GL texture leaves through the texture manager's
    // deletion queue, so it is deleted on the GL thread whichever thread lets go.
    ~VXModelTexture();
    VXModelTexture(const VXModelTexture&) = delete;
    VXModelTexture& operator=(const VXModelTexture&) = delete;

    // Takes ownership of width x height x 4 bytes made with new[] (null for none).
    void setPixels(uint8_t* pixels, int width, int height);

    uint32_t mTextureId = 0;  // 0 while not uploaded
    std::string mName;        // the asset name
    int mWidth = 0;
    int mHeight = 0;
    VXBuffer<uint8_t> mPixels;
};

}  // namespace VorlexaAnimation

#endif
