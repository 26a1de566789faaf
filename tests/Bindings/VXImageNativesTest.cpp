// The image natives with a real JVM and host bitmaps: what a bitmap makes of an
// image that already describes one, the alpha switch, the image's own lock, and
// deletion on the GL thread.
#include <android/log.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <future>
#include <thread>

#include "BaseType/VXImage.h"
#include "Render/VXTexture.h"
#include "Slide/VXBeamedSlide.h"
#include "Slide/VXMessage.h"
#include "Slide/VXMessageHandler.h"
#include "Slide/VXProjectionSlide.h"
#include "Slide/VXSlide.h"
#include "Slide/VXSlideTextureContainer.h"
#include "VXBindingsFixture.h"
#include "VXLogCapture.h"
#include "VXNatives.h"

using namespace VorlexaAnimation;
using VorlexaTest::LogCapture;

namespace {

// The helpers call the exported natives as plain functions, past the JVM. Those handed a null
// environment and class work only as long as the native touches neither; a native that starts to
// use its environment needs env() here, as setBitmap already passes it.
class ImageNatives : public VorlexaTest::SlideBindingsTest {
protected:
    static jint newImage() { return Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeCreateVXImage(nullptr, nullptr); }
    // Looks the handle up as an IMAGE and yields null once the handle is released. The raw pointer
    // is not tied to the handle: tests that delete the handle first fetch the pointer and may use
    // it until the free message is applied.
    static VXImage* imageOf(jint handle) { return table()->get<VXImage>(handle, VXHandleTable::IMAGE, "test"); }
    void setBitmap(jint handle, jobject bitmap) {
        Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeSetBitmap(env(), nullptr, handle, bitmap);
    }
    static void setAlphaType(jint handle, jint type) {
        Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeSetAlphaType(nullptr, nullptr, handle, type);
    }
    static void deleteImage(jint handle) {
        Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeDeleteVXImage(nullptr, nullptr, handle);
    }
};

// What the tests compare of an image. The stride is in bytes, and pixels says just whether the
// pixel pointer is set, since its address differs from run to run.
struct Description {
    uint32_t width;
    uint32_t height;
    uint32_t stride;
    int format;
    bool pixels;
};

struct SetBitmapCase {
    const char* name;
    const char* config;  // null: no bitmap
    // For 10 pixels a row, ARGB_4444 needs 20 bytes and gets 22, ALPHA_8 needs 10 and gets 11,
    // RGB_565 needs 20 and gets 24, ARGB_8888 needs 40 and gets 48. A stride computed from the
    // width would miss each of these.
    int stride;  // padded past the row, so the image shows it took the bitmap's own
    Description expected;
};

// Every case starts from an image of a 4 x 4 ARGB_8888 bitmap, rows of 16 bytes.
const Description kBefore = {4, 4, 16, VX_IMAGE_FORMAT_RGBA8888, true};

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores. The two rows that keep 4 x 4 differ in the pixels: an unsupported format keeps
// them, a null bitmap drops them.
const SetBitmapCase kSetBitmapCases[] = {
    {"rgba4444_gives_format_3", "ARGB_4444", 22, {10, 6, 22, VX_IMAGE_FORMAT_RGBA4444, true}},
    {"a8_gives_format_4", "ALPHA_8", 11, {10, 6, 11, VX_IMAGE_FORMAT_A8, true}},
    {"rgb565_gives_format_1", "RGB_565", 24, {10, 6, 24, VX_IMAGE_FORMAT_RGB565, true}},
    {"rgba8888_gives_format_2", "ARGB_8888", 48, {10, 6, 48, VX_IMAGE_FORMAT_RGBA8888, true}},
    {"another_format_leaves_the_image_unchanged", "RGBA_F16", 80, kBefore},
    {"a_null_bitmap_clears_only_the_pixels", nullptr, 0, {4, 4, 16, VX_IMAGE_FORMAT_RGBA8888, false}},
};

class SetBitmapCases : public ImageNatives, public testing::WithParamInterface<SetBitmapCase> {};

}  // namespace

TEST_P(SetBitmapCases, TheImageDescribesTheBitmapOrStaysAsItWas) {
    const SetBitmapCase& c = GetParam();
    const jint handle = newImage();
    ASSERT_GT(handle, 0);
    jobject before = bitmap("ARGB_8888", 4, 4, 16);
    setBitmap(handle, before);
    // A new image has alpha type 0, so the test stores 1 first; a bitmap that reset the type would
    // otherwise go unnoticed.
    setAlphaType(handle, 1);
    VXImage* image = imageOf(handle);
    ASSERT_NE(nullptr, image);
    // Taken before the second bitmap, as it is the one proof that a refused format left the
    // pointer alone and did not swap it for the new bitmap's pixels.
    void* const earlierPixels = image->getPixels();
    ASSERT_NE(nullptr, earlierPixels);

    // A null config stands for a null bitmap. The size 10 x 6 shares neither side with the earlier
    // 4 x 4, so a field left over from the first call shows.
    setBitmap(handle, c.config != nullptr ? bitmap(c.config, 10, 6, c.stride) : nullptr);
    EXPECT_EQ(c.expected.width, image->getWidth());
    EXPECT_EQ(c.expected.height, image->getHeight());
    EXPECT_EQ(c.expected.stride, image->getStride());
    EXPECT_EQ(c.expected.format, image->getFormat());
    EXPECT_EQ(c.expected.pixels, image->getPixels() != nullptr);
    // Left unchanged, the image still points at the earlier bitmap's pixels.
    if (c.expected.pixels && c.expected.width == kBefore.width) {
        // Of the table's rows just the RGBA_F16 one gets here: the four accepted formats expect
        // width 10, and the null bitmap expects width 4 but no pixels.
        EXPECT_EQ(earlierPixels, image->getPixels());
    }
    EXPECT_EQ(1, image->getAlphaType()) << "a bitmap never changes the alpha type";
    deleteImage(handle);
}

INSTANTIATE_TEST_SUITE_P(Formats, SetBitmapCases, testing::ValuesIn(kSetBitmapCases),
                         [](const testing::TestParamInfo<SetBitmapCase>& info) { return info.param.name; });

TEST_F(ImageNatives, ANewImageIsEmpty) {
    const jint handle = newImage();
    // Created while the first is still registered, so equal handles would mean two live images
    // share one.
    const jint other = newImage();
    ASSERT_GT(handle, 0);
    EXPECT_NE(handle, other);
    const VXImage* image = imageOf(handle);
    ASSERT_NE(nullptr, image);
    EXPECT_EQ(VX_IMAGE_FORMAT_NONE, image->getFormat());
    EXPECT_EQ(0u, image->getWidth());
    EXPECT_EQ(0u, image->getHeight());
    EXPECT_EQ(nullptr, image->getPixels());
    EXPECT_EQ(0, image->getAlphaType());
    deleteImage(handle);
    deleteImage(other);
}

TEST_F(ImageNatives, AnyAlphaTypeButZeroStoresOne) {
    const jint handle = newImage();
    // Zero follows a non-zero value both times, after 5 and after -3, so each zero has a stored 1
    // to take back and cannot pass merely because nothing was stored before.
    const struct {
        jint given;
        int stored;
    } cases[] = {{5, 1}, {0, 0}, {1, 1}, {-3, 1}, {0, 0}};
    for (const auto& c : cases) {
        setAlphaType(handle, c.given);
        EXPECT_EQ(c.stored, imageOf(handle)->getAlphaType()) << "alpha type " << c.given;
    }
    deleteImage(handle);
}

// Java holds the image's own lock while it rewrites the pixels, so a texture
// upload on another thread cannot read them meanwhile.
TEST_F(ImageNatives, LockAndUnlockHoldTheImagesOwnLock) {
    const jint handle = newImage();
    VXImage* image = imageOf(handle);
    Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeLock(nullptr, nullptr, handle);
    // The lock is tried from a second thread because a recursive lock would let its own holder in
    // again. The async policy forces that thread; a deferred call would run here in get(). Waiting
    // for the result also ends the probe before the unlock.
    const int whileLocked =
        std::async(std::launch::async, [image] { return image->getLock()->tryLock(); }).get();
    EXPECT_EQ(EBUSY, whileLocked);
    Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeUnlock(nullptr, nullptr, handle);
    const int afterUnlock = std::async(std::launch::async, [image] {
                                const int result = image->getLock()->tryLock();
                                // A successful try takes the lock, and the thread that took it has
                                // to give it back, so the release happens inside the probe. Left
                                // held, it would block later users of the image.
                                if (result == 0) image->unLock();
                                return result;
                            }).get();
    EXPECT_EQ(0, afterUnlock);
    deleteImage(handle);
}

// Another thread may delete the image while Java holds its lock: the image
// stays until the unlock, which still finds it, so it is never freed locked (a
// texture upload waiting for the lock would wait for ever).
TEST_F(ImageNatives, AnImageDeletedWhileLockedGoesAfterTheUnlock) {
    const jint handle = newImage();
    VXImage* image = imageOf(handle);
    // Looks for a free message for this very image among those posted but not yet applied. It
    // compares addresses, so messages about other objects do not count.
    auto freesImage = [image] {
        for (const VXMessage& message : VXMessageHandler::getInstance()->getIncomingQueue()) {
            if (message.mMessage == SM_FREE_IMAGE && message.argPointer<VXImage>() == image) return true;
        }
        return false;
    };
    Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeLock(nullptr, nullptr, handle);
    // Deletes from another thread while this one holds the lock. The join comes back only if the
    // delete does not wait for that lock, as the unlock follows further down on this thread.
    std::thread([handle] { deleteImage(handle); }).join();
    EXPECT_FALSE(freesImage()) << "freed while Java holds its lock";

    LogCapture log;
    setAlphaType(handle, 1);
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "unknown or released handle " + std::to_string(handle)))
        << "the deleted handle is refused";
    // Drops the line about the refused handle, so that the check after the unlock sees what the
    // unlock itself logged.
    log.clear();
    // The handle was just refused for setAlphaType, yet the unlock must still reach the image by
    // it. This call also posts the free message that the delete held back.
    Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeUnlock(nullptr, nullptr, handle);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(freesImage());
    // The free message is queued but not applied, so the image still exists and its lock may be
    // tried. A result of 0 shows the unlock really released it and did not merely post the free.
    EXPECT_EQ(0, std::async(std::launch::async,
                            [image] {
                                const int result = image->getLock()->tryLock();
                                if (result == 0) image->unLock();
                                return result;
                            })
                     .get())
        << "unlocked before it goes";
    // A second unlock finds nothing to let go of.
    Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeUnlock(nullptr, nullptr, handle);
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "unknown or released handle " + std::to_string(handle)));
}

TEST_F(ImageNatives, HandleZeroAndStaleHandlesAreRefusedWithALine) {
    const jint stale = newImage();
    deleteImage(stale);
    struct Case {
        const char* name;
        // A common signature lets one loop drive all five natives. The lambdas capture nothing and
        // so convert to plain function pointers; of them just set_bitmap passes the environment
        // on.
        void (*call)(JNIEnv*, jint);
        const char* zeroLine;
    };
    const Case cases[] = {
        {"delete", [](JNIEnv*, jint h) { Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeDeleteVXImage(nullptr, nullptr, h); },
         "VXImage_nativeDeleteVXImage : imageHandle is null. error!!"},
        {"lock", [](JNIEnv*, jint h) { Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeLock(nullptr, nullptr, h); },
         "VXImage_nativeLock : imageHandle is null. error!!"},
        {"unlock", [](JNIEnv*, jint h) { Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeUnlock(nullptr, nullptr, h); },
         "VXImage_nativeUnlock : imageHandle is null. error!!"},
        {"set_bitmap", [](JNIEnv* e, jint h) { Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeSetBitmap(e, nullptr, h, nullptr); },
         "VXImage_nativeSetBitmap : imageHandle is null. error!!"},
        {"set_alpha_type", [](JNIEnv*, jint h) { Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeSetAlphaType(nullptr, nullptr, h, 1); },
         "VXImage_nativeSetAlphaType : imageHandle is null. error!!"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each native keeps its counts apart from the others. It stays open
        // over both calls, so the count goes from 1 after handle 0 to 2 after the stale handle:
        // one line for each refusal.
        LogCapture log;
        c.call(env(), 0);
        EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "")) << c.name;
        EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, c.zeroLine)) << c.name;
        c.call(env(), stale);
        EXPECT_EQ(2u, log.count(ANDROID_LOG_ERROR, "")) << c.name;
        EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "unknown or released handle " + std::to_string(stale))) << c.name;
    }
}

namespace {

// Records the thread that deletes it.
class WatchedImage : public VXImage {
public:
    // The promise is borrowed and must outlive the image, because the destructor still writes to
    // it. It can be set once, so one promise serves one image.
    explicit WatchedImage(std::promise<std::thread::id>* deletedOn) : mDeletedOn(deletedOn) {}
    ~WatchedImage() override { mDeletedOn->set_value(std::this_thread::get_id()); }

private:
    std::promise<std::thread::id>* mDeletedOn;
};

}  // namespace

// The handle dies at once; the image lives until the GL thread applies the
// image-free message, as a frame may still be drawing it.
TEST_F(ImageNatives, ADeletedImageIsFreedOnTheGLThread) {
    std::promise<std::thread::id> deletedOn;
    std::future<std::thread::id> deleted = deletedOn.get_future();
    VXImage* image = new WatchedImage(&deletedOn);
    // Registered by hand instead of through the create native, so that the table holds the watched
    // subclass and its destructor can report.
    const jint handle = table()->add(image, VXHandleTable::IMAGE);
    ASSERT_GT(handle, 0);

    deleteImage(handle);
    EXPECT_EQ(nullptr, table()->get<VXImage>(handle, VXHandleTable::IMAGE, "test"));
    // Waiting zero milliseconds only polls: a timeout means the destructor has not run yet, though
    // the handle is already gone.
    EXPECT_EQ(std::future_status::timeout, deleted.wait_for(std::chrono::milliseconds(0)));
    const std::vector<VXMessage> queue = VXMessageHandler::getInstance()->getIncomingQueue();
    // Exactly one message is expected, which also needs a queue that was empty when the test
    // began. A leftover message would fail here before queue[0] is read.
    ASSERT_EQ(1u, queue.size());
    EXPECT_EQ(SM_FREE_IMAGE, queue[0].mMessage);
    EXPECT_EQ(nullptr, queue[0].mSlide);
    EXPECT_EQ(image, queue[0].argPointer<VXImage>());

    // A second delete finds no image: nothing is freed twice.
    LogCapture log;
    deleteImage(handle);
    EXPECT_EQ(1u, VXMessageHandler::getInstance()->getIncomingQueue().size());
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "unknown or released handle"));

    // Plays the GL thread for one round. The swap has to come first: it hands the posted messages
    // over to handleMessage, which then applies them and so deletes the image.
    std::thread glThread([] {
        VXMessageHandler::getInstance()->swapMessage();
        VXMessageHandler::getInstance()->handleMessage();
    });
    // Read before the join, since a joined std::thread reports the id that stands for no thread.
    const std::thread::id glThreadId = glThread.get_id();
    glThread.join();
    // Asserted before get(), which would block for ever if the destructor had not run.
    ASSERT_EQ(std::future_status::ready, deleted.wait_for(std::chrono::milliseconds(0)));
    EXPECT_EQ(glThreadId, deleted.get());
}

namespace {

// What a slide shows of its images, model and drawn copy.
struct Shown {
    VXImage* image;
    VXImage* backFaceImage;
    VXImage* drawn;
    VXImage* drawnBackFace;
    VXRect textureRegion;
    VXRect scaleFitRegion;
    VXRect backFaceRegion;
};

// A face without a texture counts as showing no image, so that cleared and never-filled faces
// compare alike.
VXImage* imageOfTexture(const VXTexture* texture) { return texture != nullptr ? texture->getImage() : nullptr; }

Shown shownBy(VXSlide* slide) {
    const VXBeamedSlide* beamed = slide->getBeamedSlide();
    const VXSlideTextureContainer* container = beamed->getProjectionSlide()->getTextureContainer();
    // The values are matched to the fields of Shown by position. Several neighbours share a type,
    // so a changed order would compile and compare the wrong things.
    return {slide->getImage(),
            slide->getBackFaceImage(),
            imageOfTexture(container->getTexture()),
            imageOfTexture(container->getBackFaceTexture()),
            beamed->getTextureRegion(),
            beamed->getTextureScaleFitRegion(),
            beamed->getBackFaceTextureRegion()};
}

void expectSameLook(const Shown& expected, const Shown& actual, const char* when) {
    EXPECT_EQ(expected.image, actual.image) << when;
    EXPECT_EQ(expected.backFaceImage, actual.backFaceImage) << when;
    EXPECT_EQ(expected.drawn, actual.drawn) << when;
    EXPECT_EQ(expected.drawnBackFace, actual.drawnBackFace) << when;
    EXPECT_TRUE(expected.textureRegion == actual.textureRegion) << when;
    EXPECT_TRUE(expected.scaleFitRegion == actual.scaleFitRegion) << when;
    EXPECT_TRUE(expected.backFaceRegion == actual.backFaceRegion) << when;
}

// Does the GL thread's work on the test thread. Until it runs, what the natives posted has not
// reached the drawn copies.
void applyPosted() {
    VXMessageHandler::getInstance()->swapMessage();
    VXMessageHandler::getInstance()->handleMessage();
}

}  // namespace

// Java deletes an image that a slide shows on both faces: once the free is
// applied, the slide holds it nowhere, model or drawn copy, and looks like a
// twin whose images were cleared with image 0. A set-image message of the slide
// applied after the free without a new model value (as one whose setter raced
// with another thread's) finds no image either.
TEST_F(ImageNatives, ADeletedImageLeavesTheSlidesThatShowItAsImageZeroDoes) {
    const jint slide = newSlide();
    const jint twin = newSlide();
    const jint handle = newImage();
    setBitmap(handle, bitmap("ARGB_8888", 8, 4, 32));
    VXImage* image = imageOf(handle);
    for (jint shown : {slide, twin}) {
        Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetImageVXSlide(nullptr, nullptr, shown, handle);
        Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBackFaceImageVXSlide(nullptr, nullptr, shown,
                                                                                          handle);
    }
    applyPosted();
    // Makes sure the image really was drawn on both faces; without this the nulls expected later
    // could mean it never arrived.
    ASSERT_EQ(image, shownBy(slideOf(slide)).drawn);
    ASSERT_EQ(image, shownBy(slideOf(slide)).drawnBackFace);

    // The twin is cleared before the delete, and both go into the same round below. Its look
    // afterwards is the reference, so no region values need to be written down here.
    Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetImageVXSlide(nullptr, nullptr, twin, 0);
    Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBackFaceImageVXSlide(nullptr, nullptr, twin, 0);
    deleteImage(handle);
    applyPosted();
    const Shown cleared = shownBy(slideOf(twin));
    // Checks the reference itself, as two slides that both kept the image would also look the
    // same.
    EXPECT_EQ(nullptr, cleared.drawn);
    expectSameLook(cleared, shownBy(slideOf(slide)), "after the free");

    // These messages name the slide and the property but bring no image. If the free had left the
    // old pointer in the model, applying them could put a deleted image back on the slide.
    for (int code : {SM_SET_IMAGE, SM_SET_BACKFACE_IMAGE}) {
        VXMessage late(slideOf(slide), code);
        VXMessageHandler::getInstance()->sendMessage(late);
    }
    applyPosted();
    expectSameLook(cleared, shownBy(slideOf(slide)), "after late set-image messages");
    destroy(slide);
    destroy(twin);
}
