#ifndef VORLEXA_BINDINGS_VXBITMAPIMAGES_H
#define VORLEXA_BINDINGS_VXBITMAPIMAGES_H

#include <jni.h>

namespace VorlexaAnimation {

class VXImage;
class VXSlide;

// Images made from Java bitmaps, and the ones of them that belong to a slide.
//
// An image made here borrows the bitmap's pixels (the Java bitmap must outlive
// it). The images that the slide natives make for a slide belong to that slide:
// when the slide is given another image, or is destroyed, its own image is freed
// on the GL thread through the image-free message, which the message queue
// applies after the message that replaced it. A transition's copy of the old
// look that still shows the image keeps it until the transition is deleted.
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

    // Any thread: the image is deleted on the GL thread, by the image-free
    // message, after every message posted before it. Null is ignored.
    static void freeOnGLThread(VXImage* image);

    // Any thread, after the slide was given its new image: image (null for one
    // the slide does not own) becomes the slide's own, and the own image it had
    // before is freed.
    static void replaceOwned(VXSlide* slide, VXImage* image);

    // Any thread, after the slide's destruction was posted: its own image is freed.
    static void releaseOwned(VXSlide* slide);

private:
    VXBitmapImages() = delete;
};

}  // namespace VorlexaAnimation

#endif
