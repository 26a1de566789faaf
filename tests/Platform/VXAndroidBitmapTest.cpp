// The bitmap interface read from real host bitmaps in an embedded JVM.
#include <android/bitmap.h>

#include "VXJvmFixture.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

using VorlexaTest::JvmFixture;

// Each row gives the arguments for creating a bitmap and the shape the native side must report for
// it; pixelSize is in bytes.
struct BitmapCase {
    const char* name;
    const char* config;  // Bitmap.Config constant
    int32_t format;
    uint32_t pixelSize;
    uint32_t width;
    uint32_t height;
    uint32_t stride;  // 0: packed
};

// The padded rows have a stride above width times pixel size: 16 against 12, 10 against 6, 5
// against 3. Code that ignores the stride passes the packed rows but not these.
const BitmapCase kBitmapCases[] = {
    {"rgba8888_packed", "ARGB_8888", ANDROID_BITMAP_FORMAT_RGBA_8888, 4, 3, 2, 0},
    {"rgba8888_padded_rows", "ARGB_8888", ANDROID_BITMAP_FORMAT_RGBA_8888, 4, 3, 2, 16},
    {"rgb565_packed", "RGB_565", ANDROID_BITMAP_FORMAT_RGB_565, 2, 5, 3, 0},
    {"rgb565_padded_rows", "RGB_565", ANDROID_BITMAP_FORMAT_RGB_565, 2, 3, 3, 10},
    {"rgba4444_packed", "ARGB_4444", ANDROID_BITMAP_FORMAT_RGBA_4444, 2, 4, 2, 0},
    {"a8_odd_width_padded", "ALPHA_8", ANDROID_BITMAP_FORMAT_A_8, 1, 3, 4, 5},
    {"a8_single_pixel", "ALPHA_8", ANDROID_BITMAP_FORMAT_A_8, 1, 1, 1, 0},
};

// A colour of its own for every pixel, so a wrong offset shows.
uint32_t colourAt(uint32_t x, uint32_t y) {
    // The factor spreads one number over red, green and blue with different weights. The last term
    // adds 0x11 to alpha per row, so rows differ in ALPHA_8 too, where only alpha is stored. Pixel
    // (1, 0) is 0x802a7f26 and (0, 1) is 0x9151f537.
    return 0x80000000u + (x * 0x2a + y * 0x51) * 0x010307u + y * 0x11000000u;
}

// The bytes a pixel of that colour has in memory, as Android lays them out.
std::string expectedBytes(int32_t format, uint32_t argb) {
    // Assigning to uint8_t keeps the low 8 bits, so the shifts need no masks.
    const uint8_t a = argb >> 24, r = argb >> 16, g = argb >> 8, b = argb;
    switch (format) {
        case ANDROID_BITMAP_FORMAT_RGBA_8888:
            // Memory order is R, G, B, A, unlike the integer with alpha on top: 0x802a7f26 becomes
            // 2a 7f 26 80.
            return std::string{static_cast<char>(r), static_cast<char>(g), static_cast<char>(b),
                               static_cast<char>(a)};
        case ANDROID_BITMAP_FORMAT_RGB_565: {
            // Keeps the top 5, 6 and 5 bits: 0x802a7f26 gives 5, 31 and 4, packed as 0x2be4. The
            // low byte comes first, so the string holds e4 2b.
            const uint16_t v = ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3);
            return std::string{static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
        }
        case ANDROID_BITMAP_FORMAT_RGBA_4444: {
            // Keeps the top 4 bits of each channel, red highest and alpha lowest: 0x802a7f26 gives
            // 0x2728, stored as 28 27.
            const uint16_t v = ((r >> 4) << 12) | ((g >> 4) << 8) | ((b >> 4) << 4) | (a >> 4);
            return std::string{static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
        }
        // ALPHA_8 lands here and yields one byte. So would a format not listed above, so a new one
        // needs its own case.
        default:
            return std::string{static_cast<char>(a)};
    }
}

class AndroidBitmapTest : public JvmFixture {
protected:
    void SetUp() override {
        JvmFixture::SetUp();
        // An ASSERT in the base SetUp returns from that function alone; without this check the
        // lookups below would run after a failed start.
        if (HasFatalFailure()) return;
        mBitmapClass = findClass("android/graphics/Bitmap");
        mConfigClass = findClass("android/graphics/Bitmap$Config");
        ASSERT_TRUE(mBitmapClass && mConfigClass);
        // The two createBitmap overloads are told apart by signature: the one with three ints
        // takes the stride as its third.
        mCreatePacked = env()->GetStaticMethodID(mBitmapClass, "createBitmap",
            "(IILandroid/graphics/Bitmap$Config;)Landroid/graphics/Bitmap;");
        mCreateStrided = env()->GetStaticMethodID(mBitmapClass, "createBitmap",
            "(IIILandroid/graphics/Bitmap$Config;)Landroid/graphics/Bitmap;");
        mSetPixel = env()->GetMethodID(mBitmapClass, "setPixel", "(III)V");
        mGetPixel = env()->GetMethodID(mBitmapClass, "getPixel", "(II)I");
        mRecycle = env()->GetMethodID(mBitmapClass, "recycle", "()V");
        ASSERT_TRUE(noPendingException("Bitmap method lookup"));
    }

    // stride 0 makes a packed bitmap.
    jobject newBitmap(const char* config, int width, int height, int stride = 0) {
        jfieldID field = env()->GetStaticFieldID(mConfigClass, config, "Landroid/graphics/Bitmap$Config;");
        // GetStaticFieldID throws for an unknown constant name and returns null; reading a field
        // with that null ID would be invalid.
        if (!noPendingException(config)) return nullptr;
        jobject value = env()->GetStaticObjectField(mConfigClass, field);
        jobject bitmap = stride == 0
            ? env()->CallStaticObjectMethod(mBitmapClass, mCreatePacked, width, height, value)
            : env()->CallStaticObjectMethod(mBitmapClass, mCreateStrided, width, height, stride, value);
        noPendingException("createBitmap");
        return bitmap;
    }

    void setPixel(jobject bitmap, int x, int y, uint32_t argb) {
        // Java takes a signed int; the cast carries the bit pattern of colours with alpha 0x80 or
        // more over unchanged.
        env()->CallVoidMethod(bitmap, mSetPixel, x, y, static_cast<jint>(argb));
        noPendingException("setPixel");
    }

    uint32_t getPixel(jobject bitmap, int x, int y) {
        const jint argb = env()->CallIntMethod(bitmap, mGetPixel, x, y);
        noPendingException("getPixel");
        return static_cast<uint32_t>(argb);
    }

    void recycle(jobject bitmap) {
        env()->CallVoidMethod(bitmap, mRecycle);
        noPendingException("recycle");
    }

    jclass mBitmapClass = nullptr;
    jclass mConfigClass = nullptr;
    jmethodID mCreatePacked = nullptr;
    jmethodID mCreateStrided = nullptr;
    jmethodID mSetPixel = nullptr;
    jmethodID mGetPixel = nullptr;
    jmethodID mRecycle = nullptr;
};

TEST_F(AndroidBitmapTest, EachFormatReportsItsShapeAndPixelsInPlace) {
    for (const BitmapCase& c : kBitmapCases) {
        SCOPED_TRACE(c.name);
        jobject bitmap = newBitmap(c.config, c.width, c.height, c.stride);
        ASSERT_NE(bitmap, nullptr);
        // A packed bitmap is expected to have no gap at all: five RGB_565 pixels make a stride of
        // 10, not 12.
        const uint32_t stride = c.stride != 0 ? c.stride : c.width * c.pixelSize;
        for (uint32_t y = 0; y < c.height; ++y) {
            // Written through Java and read back natively below, so both sides must agree on
            // offsets and byte order.
            for (uint32_t x = 0; x < c.width; ++x) setPixel(bitmap, x, y, colourAt(x, y));
        }

        AndroidBitmapInfo info;
        // Filled with 0xee so that a field getInfo leaves unwritten shows up; flags is expected to
        // be 0 and would pass unnoticed on zeroed memory.
        std::memset(&info, 0xee, sizeof info);
        ASSERT_EQ(AndroidBitmap_getInfo(env(), bitmap, &info), ANDROID_BITMAP_RESULT_SUCCESS);
        EXPECT_EQ(info.width, c.width);
        EXPECT_EQ(info.height, c.height);
        EXPECT_EQ(info.stride, stride);
        EXPECT_EQ(info.format, c.format);
        EXPECT_EQ(info.flags, 0u);

        void* address = nullptr;
        ASSERT_EQ(AndroidBitmap_lockPixels(env(), bitmap, &address), ANDROID_BITMAP_RESULT_SUCCESS);
        ASSERT_NE(address, nullptr);
        const auto* bytes = static_cast<const unsigned char*>(address);
        for (uint32_t y = 0; y < c.height; ++y) {
            const unsigned char* row = bytes + y * stride;
            for (uint32_t x = 0; x < c.width; ++x) {
                const std::string expected = expectedBytes(c.format, colourAt(x, y));
                // The length is passed explicitly, so zero bytes inside a pixel do not cut the
                // comparison short.
                EXPECT_EQ(std::string(reinterpret_cast<const char*>(row + x * c.pixelSize), c.pixelSize),
                          expected) << "pixel " << x << ", " << y;
            }
            // For the padded RGB_565 bitmap this covers bytes 6 to 9 of each row, where a pixel
            // written with a wrong offset could land. Packed bitmaps skip the loop.
            for (uint32_t pad = c.width * c.pixelSize; pad < stride; ++pad) {
                EXPECT_EQ(row[pad], 0) << "padding byte " << pad << " of row " << y;
            }
        }
        EXPECT_EQ(AndroidBitmap_unlockPixels(env(), bitmap), ANDROID_BITMAP_RESULT_SUCCESS);
        // Released at once, so local references do not pile up over the cases.
        env()->DeleteLocalRef(bitmap);
    }
}

TEST_F(AndroidBitmapTest, LockedAddressIsTheBitmapsOwnMemory) {
    jobject bitmap = newBitmap("ARGB_8888", 2, 2);
    ASSERT_NE(bitmap, nullptr);
    void* first = nullptr;
    ASSERT_EQ(AndroidBitmap_lockPixels(env(), bitmap, &first), ANDROID_BITMAP_RESULT_SUCCESS);
    ASSERT_EQ(AndroidBitmap_unlockPixels(env(), bitmap), ANDROID_BITMAP_RESULT_SUCCESS);
    // Written through the address after the unlock: Java sees it, no copy.
    const unsigned char rgba[4] = {0x10, 0x20, 0x30, 0x40};
    // Pixel (1, 1) in rows of two packed 4-byte pixels is number 1 * 2 + 1 = 3, at byte 12.
    std::memcpy(static_cast<unsigned char*>(first) + 4 * 3, rgba, 4);
    // Memory holds R, G, B, A, while getPixel returns alpha on top, so 10 20 30 40 reads as
    // 0x40102030.
    EXPECT_EQ(getPixel(bitmap, 1, 1), 0x40102030u);

    void* second = nullptr;
    ASSERT_EQ(AndroidBitmap_lockPixels(env(), bitmap, &second), ANDROID_BITMAP_RESULT_SUCCESS);
    EXPECT_EQ(second, first) << "the pixels must not move between locks";
    EXPECT_EQ(AndroidBitmap_unlockPixels(env(), bitmap), ANDROID_BITMAP_RESULT_SUCCESS);
}

TEST_F(AndroidBitmapTest, FormatOutsideTheFourIsReportedAsItIs) {
    // The engine takes only RGBA_8888, RGB_565, RGBA_4444 and A_8; it must be
    // able to see any other format to refuse it.
    jobject bitmap = newBitmap("RGBA_F16", 3, 2);
    ASSERT_NE(bitmap, nullptr);
    AndroidBitmapInfo info{};
    ASSERT_EQ(AndroidBitmap_getInfo(env(), bitmap, &info), ANDROID_BITMAP_RESULT_SUCCESS);
    EXPECT_EQ(info.format, ANDROID_BITMAP_FORMAT_RGBA_F16);
    // Three pixels of 8 bytes, with four 16-bit channels each.
    EXPECT_EQ(info.stride, 24u);
}

TEST_F(AndroidBitmapTest, NullOutputPointersAreAllowed) {
    jobject bitmap = newBitmap("RGB_565", 2, 2);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(AndroidBitmap_getInfo(env(), bitmap, nullptr), ANDROID_BITMAP_RESULT_SUCCESS);
    // A lock without an output pointer still succeeds and is paired with an unlock like any other.
    EXPECT_EQ(AndroidBitmap_lockPixels(env(), bitmap, nullptr), ANDROID_BITMAP_RESULT_SUCCESS);
    EXPECT_EQ(AndroidBitmap_unlockPixels(env(), bitmap), ANDROID_BITMAP_RESULT_SUCCESS);
}

TEST_F(AndroidBitmapTest, RecycledBitmapCannotBeLocked) {
    jobject bitmap = newBitmap("ARGB_8888", 4, 4);
    ASSERT_NE(bitmap, nullptr);
    recycle(bitmap);
    // Starts as its own address, a non-null marker: if the failed lock wrote anything, even null,
    // the comparison below would see it.
    void* address = &address;
    EXPECT_EQ(AndroidBitmap_lockPixels(env(), bitmap, &address), ANDROID_BITMAP_RESULT_BAD_PARAMETER);
    EXPECT_EQ(address, &address) << "a failed lock must not hand out an address";
    // Its shape is still known, as on Android.
    AndroidBitmapInfo info{};
    EXPECT_EQ(AndroidBitmap_getInfo(env(), bitmap, &info), ANDROID_BITMAP_RESULT_SUCCESS);
    EXPECT_EQ(info.width, 4u);
}

TEST_F(AndroidBitmapTest, MissingOrWrongArgumentsAreBadParameters) {
    // A real bitmap, so that in the null env row the env is the only thing wrong.
    jobject bitmap = newBitmap("ARGB_8888", 1, 1);
    jstring notABitmap = env()->NewStringUTF("not a bitmap");
    ASSERT_TRUE(bitmap && notABitmap);
    struct Row {
        const char* name;
        JNIEnv* env;
        jobject object;
    };
    const Row rows[] = {
        {"null bitmap", env(), nullptr},
        {"null env", nullptr, bitmap},
        {"object of another class", env(), notABitmap},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AndroidBitmapInfo info{};
        void* address = nullptr;
        EXPECT_EQ(AndroidBitmap_getInfo(row.env, row.object, &info), ANDROID_BITMAP_RESULT_BAD_PARAMETER);
        EXPECT_EQ(AndroidBitmap_lockPixels(row.env, row.object, &address), ANDROID_BITMAP_RESULT_BAD_PARAMETER);
        EXPECT_EQ(address, nullptr);
        EXPECT_EQ(AndroidBitmap_unlockPixels(row.env, row.object), ANDROID_BITMAP_RESULT_BAD_PARAMETER);
        // The failed field lookup on the wrong class must not leave its error behind.
        EXPECT_TRUE(noPendingException(row.name));
    }
    // The wrong object did not spoil the lookups for real bitmaps.
    EXPECT_EQ(AndroidBitmap_getInfo(env(), bitmap, nullptr), ANDROID_BITMAP_RESULT_SUCCESS);
}

TEST_F(AndroidBitmapTest, CallerPendingExceptionIsLeftAlone) {
    jobject bitmap = newBitmap("ARGB_8888", 1, 1);
    ASSERT_NE(bitmap, nullptr);
    jclass error = findClass("java/lang/IllegalStateException");
    ASSERT_NE(error, nullptr);
    // ThrowNew returns 0 on success. The exception is then pending on this thread, a state in
    // which JNI forbids most calls.
    ASSERT_EQ(env()->ThrowNew(error, "pending before the call"), 0);
    void* address = nullptr;
    EXPECT_EQ(AndroidBitmap_lockPixels(env(), bitmap, &address), ANDROID_BITMAP_RESULT_JNI_EXCEPTION);
    EXPECT_TRUE(env()->ExceptionCheck()) << "the caller's exception is the caller's to clear";
    // Cleared here so that the teardown starts with no exception pending.
    env()->ExceptionClear();
}

}  // namespace
