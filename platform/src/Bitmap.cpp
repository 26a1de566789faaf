// The bitmap interface over the host's android.graphics.Bitmap: its shape
// lives in int fields and its pixels in a direct ByteBuffer, whose address is
// what lockPixels hands out.
#include <android/bitmap.h>

#include "JavaFields.h"

#include <cstdint>

namespace {

enum BitmapField { kWidth, kHeight, kStride, kFormat, kBuffer, kFieldCount };

const VorlexaPlatform::FieldDescription kBitmapFields[kFieldCount] = {
    {"mWidth", "I"},
    {"mHeight", "I"},
    {"mStride", "I"},
    {"mFormat", "I"},
    {"mBuffer", "Ljava/nio/ByteBuffer;"},
};

VorlexaPlatform::JavaFields<kFieldCount>& bitmapFields() {
    // Never destroyed: bitmaps may be read during process exit.
    static auto* fields = new VorlexaPlatform::JavaFields<kFieldCount>(kBitmapFields);
    return *fields;
}

// Bytes per pixel of a format; 0 for one the stand-in does not know.
uint32_t pixelSize(int32_t format) {
    switch (format) {
        case ANDROID_BITMAP_FORMAT_RGBA_8888: return 4;
        case ANDROID_BITMAP_FORMAT_RGB_565: return 2;
        case ANDROID_BITMAP_FORMAT_RGBA_4444: return 2;
        case ANDROID_BITMAP_FORMAT_A_8: return 1;
        case ANDROID_BITMAP_FORMAT_RGBA_F16: return 8;
        default: return 0;
    }
}

struct BitmapShape {
    AndroidBitmapInfo info;
    jfieldID ids[kFieldCount];
};

// Reads and checks the shape: positive sizes and a stride that holds a row,
// so that stride times height bounds every pixel a reader may touch.
int readShape(JNIEnv* env, jobject bitmap, BitmapShape* shape) {
    if (env == nullptr || bitmap == nullptr) return ANDROID_BITMAP_RESULT_BAD_PARAMETER;
    // A pending exception is the caller's; no JNI call may be made over it.
    if (env->ExceptionCheck()) return ANDROID_BITMAP_RESULT_JNI_EXCEPTION;
    if (!bitmapFields().lookup(env, bitmap, shape->ids)) return ANDROID_BITMAP_RESULT_BAD_PARAMETER;
    const jint width = env->GetIntField(bitmap, shape->ids[kWidth]);
    const jint height = env->GetIntField(bitmap, shape->ids[kHeight]);
    const jint stride = env->GetIntField(bitmap, shape->ids[kStride]);
    const jint format = env->GetIntField(bitmap, shape->ids[kFormat]);
    if (width <= 0 || height <= 0 || stride <= 0) return ANDROID_BITMAP_RESULT_BAD_PARAMETER;
    const uint32_t size = pixelSize(format);
    if (size != 0 && static_cast<uint64_t>(width) * size > static_cast<uint64_t>(stride)) {
        return ANDROID_BITMAP_RESULT_BAD_PARAMETER;
    }
    shape->info.width = static_cast<uint32_t>(width);
    shape->info.height = static_cast<uint32_t>(height);
    shape->info.stride = static_cast<uint32_t>(stride);
    shape->info.format = format;
    shape->info.flags = ANDROID_BITMAP_FLAGS_ALPHA_PREMUL;
    return ANDROID_BITMAP_RESULT_SUCCESS;
}

}  // namespace

extern "C" int AndroidBitmap_getInfo(JNIEnv* env, jobject jbitmap, AndroidBitmapInfo* info) {
    BitmapShape shape;
    const int result = readShape(env, jbitmap, &shape);
    if (result == ANDROID_BITMAP_RESULT_SUCCESS && info != nullptr) *info = shape.info;
    return result;
}

extern "C" int AndroidBitmap_lockPixels(JNIEnv* env, jobject jbitmap, void** addrPtr) {
    BitmapShape shape;
    const int result = readShape(env, jbitmap, &shape);
    if (result != ANDROID_BITMAP_RESULT_SUCCESS) return result;
    // recycle() drops the buffer.
    jobject buffer = env->GetObjectField(jbitmap, shape.ids[kBuffer]);
    if (buffer == nullptr) return ANDROID_BITMAP_RESULT_BAD_PARAMETER;
    void* pixels = env->GetDirectBufferAddress(buffer);
    const jlong capacity = env->GetDirectBufferCapacity(buffer);
    env->DeleteLocalRef(buffer);
    const uint64_t needed = static_cast<uint64_t>(shape.info.stride) * shape.info.height;
    if (pixels == nullptr || capacity < 0 || static_cast<uint64_t>(capacity) < needed) {
        return ANDROID_BITMAP_RESULT_BAD_PARAMETER;
    }
    if (addrPtr != nullptr) *addrPtr = pixels;
    return ANDROID_BITMAP_RESULT_SUCCESS;
}

extern "C" int AndroidBitmap_unlockPixels(JNIEnv* env, jobject jbitmap) {
    // The pixels never move, so there is nothing to release; the check keeps
    // unlock answering like lock for an object that is no bitmap.
    BitmapShape shape;
    return readShape(env, jbitmap, &shape);
}
