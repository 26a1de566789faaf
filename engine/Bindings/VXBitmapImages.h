#ifndef VORLEXA_BINDINGS_VXBITMAPIMAGES_H
#define VORLEXA_BINDINGS_VXBITMAPIMAGES_H

#include <jni.h>

namespace VorlexaAnimation {

class VXImage;

// Images made from Java bitmaps. An image made here borrows the bitmap's
// pixels (the Java bitmap must outlive it); a slide that is given one as its
// own image frees it (VXSlide::setOwnImage).
class VXBitmapImages {
public:
    // A new image of the bitmap's size, stride, format and pixels; null for a null
    // bitmap, a format other than RGBA_8888, RGB_565, RGBA_4444 and A_8, pixels
    // that cannot be locked, or no memory.
    static VXImage* create(JNIEnv* env, jobject bitmap);

    // The image takes the bitmap's size, stride, format and pixels; false, with
    // the image unchanged, for a null bitmap, another format or pixels that
    // cannot be locked.
    static bool fill(JNIEnv* env, jobject bitmap, VXImage* image);

private:
    VXBitmapImages() = delete;
};

}  // namespace VorlexaAnimation

#endif
