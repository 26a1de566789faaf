// PNG files of RGBA8 pixels, row 0 at the top, through libpng.
#ifndef VORLEXA_TESTHOST_VXPNG_H
#define VORLEXA_TESTHOST_VXPNG_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "VXRgbaImage.h"

namespace VorlexaTest {

// stride is the distance between rows in bytes (width * 4 when 0). Straight
// (not premultiplied) RGBA is stored as given. Failures are printed to stderr
// and return false.
bool writePng(const std::string& path, int width, int height, const uint8_t* rgba, size_t stride = 0);
bool writePng(const std::string& path, const RgbaImage& image);

// Any PNG, converted to RGBA8; empty on failure (printed to stderr).
RgbaImage readPng(const std::string& path);

}  // namespace VorlexaTest

#endif
