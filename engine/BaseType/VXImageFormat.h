#ifndef VORLEXA_BASETYPE_VXIMAGEFORMAT_H
#define VORLEXA_BASETYPE_VXIMAGEFORMAT_H

namespace VorlexaAnimation {

// Pixel layouts of an image, with the Android bitmap format each comes from. The int
// base makes any code from outside a valid value, which bytesPerPixel then refuses.
enum VXImageFormat : int {
    VX_IMAGE_FORMAT_NONE = 0,      // no pixels
    VX_IMAGE_FORMAT_RGB565 = 1,    // 16-bit RGB 5-6-5, from RGB_565 (4)
    VX_IMAGE_FORMAT_RGBA8888 = 2,  // 32-bit RGBA, from RGBA_8888 (1)
    VX_IMAGE_FORMAT_RGBA4444 = 3,  // 16-bit RGBA 4-4-4-4, from RGBA_4444 (7)
    VX_IMAGE_FORMAT_A8 = 4         // 8-bit single channel, from A_8 (8)
};

}  // namespace VorlexaAnimation

#endif
