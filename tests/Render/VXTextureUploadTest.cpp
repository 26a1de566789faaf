// Texture uploads on the real GL context: texels, GL state, refusals, deferred
// deletion, restore after a context loss, and the registry under concurrency.
#include <GLES2/gl2.h>
#include <android/log.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BaseType/VXImage.h"
#include "Render/VXTexture.h"
#include "Render/VXTextureManager.h"
#include "VXGLTest.h"
#include "VXLogCapture.h"
#include "VXTexelReader.h"

using namespace VorlexaAnimation;
using VorlexaTest::LogCapture;
using VorlexaTest::Rgba;

namespace {

// An image and the pixel memory it borrows, as Java would hold them.
struct TestBitmap {
    // The image points straight into this vector, so the vector must not be resized after
    // construction. It is declared first and therefore outlives the image. The 0xEE fill makes row
    // padding stand out if it is ever read as texels.
    std::vector<uint8_t> bytes;
    VXImage image;

    TestBitmap(VXImageFormat format, uint32_t width, uint32_t height, uint32_t stride) : bytes(stride * height, 0xEE) {
        image.setFormat(format);
        image.setWidth(width);
        image.setHeight(height);
        image.setStride(stride);
        image.setPixels(bytes.data());
    }
    // Rows are stepped by the stride in bytes, not by the width, so padded bitmaps are filled
    // correctly.
    uint8_t* row(uint32_t y) { return bytes.data() + y * image.getStride(); }
    // memcpy stores the value in native byte order, which is how GL reads packed 16 bit texels,
    // and does not depend on the address being aligned.
    void put16(uint32_t x, uint32_t y, uint16_t value) { memcpy(row(y) + 2 * x, &value, 2); }
};

// Every texel distinct, so a swapped row or column shows.
Rgba rgbaTexel(uint32_t x, uint32_t y) {
    // Texel (2, 1) gives (90, 80, 140, 205). The values stay within a byte up to x = 6 and y = 3;
    // a larger bitmap would wrap and could repeat colours.
    return Rgba{static_cast<uint8_t>(40 * x + 10), static_cast<uint8_t>(60 * y + 20),
                static_cast<uint8_t>(200 - 30 * x), static_cast<uint8_t>(255 - 50 * y)};
}

// Scales a channel of fewer bits to 0..255, rounding to nearest. A 5 bit 11 gives (11 * 255 + 15)
// / 31 = 90, a 4 bit 5 gives 85.
uint8_t expand(uint32_t value, uint32_t maxValue) {
    return static_cast<uint8_t>((value * 255 + maxValue / 2) / maxValue);
}

// Gives each test a 64 x 64 frame, a texel reader and an initialized registry. A texture read
// through texels() has to fit into that frame, because it is drawn at one pixel per texel.
class TextureUploadTest : public VorlexaTest::GLTest {
protected:
    TextureUploadTest() : GLTest(64, 64) {}
    // The base class goes first because reader.init() compiles shaders and needs a current
    // context. initialize() comes last and puts the registry back to its start, so that a test can
    // expect getFirstLoadFinished() to be false.
    void SetUp() override {
        GLTest::SetUp();
        ASSERT_TRUE(reader.init());
        VXTextureManager::initialize();
    }

    // Reads the texture's texels through the frame; row 0 is the top.
    std::vector<Rgba> texels(const VXTexture& texture) {
        // Clearing to transparent black keeps pixels of an earlier draw from passing for texels
        // when the quad does not cover them.
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        reader.draw(texture.getTextureId(), texture.getWidth(), texture.getHeight(), width(), height());
        // Filled row by row, the order expectTexels() relies on to turn an index back into a
        // position.
        std::vector<Rgba> result;
        for (uint32_t y = 0; y < texture.getHeight(); ++y) {
            for (uint32_t x = 0; x < texture.getWidth(); ++x) {
                result.push_back(context().pixel(x, y));
            }
        }
        return result;
    }

    RenderTest::TexelReader reader;
};

std::string describe(const Rgba& c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

// Allows a difference of 1 per channel for rounding on the way through the sampler and the frame.
// Neighbouring texels from rgbaTexel() differ by 30 or more in some channel, so a swapped row or
// column still fails. For width 3, index 4 is reported as texel (1, 1).
void expectTexels(const std::vector<Rgba>& expected, const std::vector<Rgba>& actual, uint32_t width,
                  const char* what) {
    // Returns from this helper only, but that is enough to keep the loop from indexing past the
    // shorter list.
    ASSERT_EQ(expected.size(), actual.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) {
        const Rgba& e = expected[i];
        const Rgba& a = actual[i];
        const bool near = std::abs(e.r - a.r) <= 1 && std::abs(e.g - a.g) <= 1 && std::abs(e.b - a.b) <= 1 &&
                          std::abs(e.a - a.a) <= 1;
        EXPECT_TRUE(near) << what << ": texel (" << i % width << ", " << i / width << ") is " << describe(a)
                          << ", expected " << describe(e);
    }
}

}  // namespace

// Fills a bitmap per format, works out what GL should sample from it, then uploads and compares.
// Tight and padded strides are both covered: a 3 pixel RGBA row needs 12 bytes, so a stride of 20
// leaves 8 bytes of 0xEE that must not reach the texture.
TEST_F(TextureUploadTest, EveryFormatReadsBackWithBitmapRowZeroAtTheTop) {
    struct Case {
        const char* what;
        VXImageFormat format;
        uint32_t width, height, stride;
        // The unpack alignment expected after upload. A tight 5 byte A8 row needs 1, since with 4
        // GL would step 8 bytes per row and shear the picture.
        GLint alignment;
    } cases[] = {
        {"RGBA 8888 tight", VX_IMAGE_FORMAT_RGBA8888, 3, 2, 12, 4},
        {"RGBA 8888 padded rows", VX_IMAGE_FORMAT_RGBA8888, 3, 2, 20, 4},
        {"RGB 565 odd width tight", VX_IMAGE_FORMAT_RGB565, 3, 3, 6, 1},
        {"RGB 565 odd width padded", VX_IMAGE_FORMAT_RGB565, 3, 3, 8, 1},
        {"RGBA 4444", VX_IMAGE_FORMAT_RGBA4444, 2, 3, 4, 1},
        {"A8 odd width tight", VX_IMAGE_FORMAT_A8, 5, 2, 5, 1},
        {"A8 padded rows", VX_IMAGE_FORMAT_A8, 5, 2, 7, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestBitmap bitmap(c.format, c.width, c.height, c.stride);
        std::vector<Rgba> expected;
        for (uint32_t y = 0; y < c.height; ++y) {
            for (uint32_t x = 0; x < c.width; ++x) {
                const Rgba t = rgbaTexel(x, y);
                switch (c.format) {
                    case VX_IMAGE_FORMAT_RGBA8888:
                        memcpy(bitmap.row(y) + 4 * x, &t, 4);
                        expected.push_back(t);
                        break;
                    case VX_IMAGE_FORMAT_RGB565: {
                        // Keeps the top bits of each channel. Texel (1, 0) is (50, 20, 170), which
                        // packs as 6, 5 and 21 and should read back as (49, 20, 173). The format
                        // has no alpha, so 255 is expected.
                        const uint32_t r = t.r >> 3, g = t.g >> 2, b = t.b >> 3;
                        bitmap.put16(x, y, static_cast<uint16_t>(r << 11 | g << 5 | b));
                        expected.push_back(Rgba{expand(r, 31), expand(g, 63), expand(b, 31), 255});
                        break;
                    }
                    case VX_IMAGE_FORMAT_RGBA4444: {
                        // Texel (1, 2) is (50, 140, 170, 155), packed as 0x38A9 and expected back
                        // as (51, 136, 170, 153).
                        const uint32_t r = t.r >> 4, g = t.g >> 4, b = t.b >> 4, a = t.a >> 4;
                        bitmap.put16(x, y, static_cast<uint16_t>(r << 12 | g << 8 | b << 4 | a));
                        expected.push_back(Rgba{expand(r, 15), expand(g, 15), expand(b, 15), expand(a, 15)});
                        break;
                    }
                    default:  // A8 is uploaded as luminance
                        bitmap.row(y)[x] = t.r;
                        // Luminance is sampled into red, green and blue with full alpha. An upload
                        // as GL_ALPHA would read back as black with the value in alpha instead.
                        expected.push_back(Rgba{t.r, t.r, t.r, 255});
                        break;
                }
            }
        }
        VXTexture texture;
        texture.setImage(&bitmap.image);
        ASSERT_TRUE(texture.upload());
        EXPECT_TRUE(texture.getUploaded());
        EXPECT_FALSE(texture.getRequestedUpload());
        EXPECT_NE(0u, texture.getTextureId());
        GLint alignment = 0;
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
        EXPECT_EQ(c.alignment, alignment);
        EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
        expectTexels(expected, texels(texture), c.width, c.what);
        texture.setImage(nullptr);
    }
}

// Asks GL for the parameters rather than drawing, because the texel reader sets the filter to
// nearest itself and would hide the difference. Clamping matters beyond the edges: core GLES 2
// samples textures whose size is not a power of two only with clamped wrapping and a filter
// without mipmaps.
TEST_F(TextureUploadTest, ImageFlagSelectsNearestFilteringAndEdgesClamp) {
    struct Case {
        int imageAlphaType;
        GLint filter;
    } cases[] = {{0, GL_LINEAR}, {1, GL_NEAREST}};
    for (const Case& c : cases) {
        TestBitmap bitmap(VX_IMAGE_FORMAT_RGBA8888, 2, 2, 8);
        bitmap.image.setAlphaType(c.imageAlphaType);
        VXTexture texture;
        texture.setImage(&bitmap.image);
        ASSERT_TRUE(texture.upload());
        // glGetTexParameteriv answers for the texture bound to the active unit, so the one under
        // test is bound explicitly.
        glBindTexture(GL_TEXTURE_2D, texture.getTextureId());
        GLint minFilter = 0, magFilter = 0, wrapS = 0, wrapT = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrapS);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrapT);
        EXPECT_EQ(c.filter, minFilter) << "image flag " << c.imageAlphaType;
        EXPECT_EQ(c.filter, magFilter) << "image flag " << c.imageAlphaType;
        EXPECT_EQ(GL_CLAMP_TO_EDGE, wrapS);
        EXPECT_EQ(GL_CLAMP_TO_EDGE, wrapT);
    }
}

// Each case breaks one rule and must fail before GL sees it. An RGB 565 row of 3 needs 6 bytes and
// gets 5; an RGBA row of 4 needs 16 and gets 15. The oversized cases use A8 with a single row or
// column, so they cost only one byte more than the GL limit.
TEST_F(TextureUploadTest, UnusableImagesAreRefusedNotReportedAsUploaded) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    ASSERT_GT(maxSize, 0);
    const uint32_t tooWide = static_cast<uint32_t>(maxSize) + 1;
    struct Case {
        const char* what;
        VXImageFormat format;
        uint32_t width, height, stride;
        const char* logged;
    } cases[] = {
        {"stride below the row", VX_IMAGE_FORMAT_RGB565, 3, 2, 5, "not an uploadable image"},
        {"RGBA stride one byte short", VX_IMAGE_FORMAT_RGBA8888, 4, 1, 15, "not an uploadable image"},
        {"format none", VX_IMAGE_FORMAT_NONE, 4, 4, 16, "not an uploadable image"},
        {"wider than GL_MAX_TEXTURE_SIZE", VX_IMAGE_FORMAT_A8, tooWide, 1, tooWide, "maximum texture size"},
        {"taller than GL_MAX_TEXTURE_SIZE", VX_IMAGE_FORMAT_A8, 1, tooWide, 1, "maximum texture size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestBitmap bitmap(c.format, c.width, c.height, c.stride);
        VXTexture texture;
        texture.setImage(&bitmap.image);
        // Starts here so that only messages from this upload are counted; exactly one error per
        // refusal is expected.
        LogCapture log;
        EXPECT_FALSE(texture.upload());
        EXPECT_FALSE(texture.getUploaded());
        EXPECT_EQ(0u, texture.getTextureId());
        EXPECT_FALSE(texture.getRequestedUpload()) << "trying again every frame cannot help";
        EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, c.logged));
        // GL itself would raise GL_INVALID_VALUE for an oversized texture, so a clear error state
        // shows the size was checked beforehand.
        EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
    }
}

// Follows texture names through the deletion queue: replacing an image or unloading only queues
// the name, and the GL object lives until update() runs.
TEST_F(TextureUploadTest, DeferredDeletionIsGoneAfterTheNextUpdate) {
    TestBitmap bitmap(VX_IMAGE_FORMAT_RGBA8888, 2, 2, 8);
    VXTexture texture;
    texture.setImage(&bitmap.image);
    VXTextureManager::add(&texture);
    EXPECT_FALSE(VXTextureManager::getFirstLoadFinished());
    VXTextureManager::update();
    ASSERT_TRUE(texture.getUploaded());
    EXPECT_TRUE(VXTextureManager::getFirstLoadFinished());
    // Kept in a local because setImage() resets the texture's own id to 0 at once.
    const GLuint name = texture.getTextureId();
    ASSERT_TRUE(glIsTexture(name));

    // A new image queues the old name; the next update deletes it and uploads again.
    TestBitmap other(VX_IMAGE_FORMAT_RGBA8888, 1, 1, 4);
    texture.setImage(&other.image);
    EXPECT_EQ(0u, texture.getTextureId());
    EXPECT_TRUE(glIsTexture(name)) << "nothing is deleted outside the frame's pass";
    VXTextureManager::update();
    EXPECT_FALSE(glIsTexture(name));
    ASSERT_TRUE(texture.getUploaded());
    const GLuint second = texture.getTextureId();

    // A texture deleted by its owner leaves through the queue as well.
    VXTextureManager::remove(&texture);
    {
        // Uploaded directly and never registered. It stays alive across the update() below, which
        // shows that the pass deletes queued names and leaves other textures alone.
        VXTexture doomed;
        doomed.setImage(&bitmap.image);
        ASSERT_TRUE(doomed.upload());
        const GLuint doomedName = doomed.getTextureId();
        texture.unload();
        EXPECT_TRUE(glIsTexture(second));
        VXTextureManager::update();
        EXPECT_FALSE(glIsTexture(second));
        EXPECT_TRUE(glIsTexture(doomedName));
    }
    VXTextureManager::update();
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
}

// After a context loss the old ids mean nothing, yet the same numbers may belong to new objects.
// restore() therefore has to forget ids and queued deletions without calling GL on them, and ask
// for a new upload of each registered texture that has an image.
TEST_F(TextureUploadTest, RestoreInARecreatedContextReuploadsEverythingAndDeletesNothing) {
    TestBitmap colour(VX_IMAGE_FORMAT_RGBA8888, 2, 1, 8);
    memcpy(colour.row(0), "\x10\x20\x30\xff\x40\x50\x60\xff", 8);
    TestBitmap mask(VX_IMAGE_FORMAT_A8, 3, 1, 3);
    memcpy(mask.row(0), "\x11\x22\x33", 3);
    VXTexture a, b, imageless, queued;
    a.setImage(&colour.image);
    b.setImage(&mask.image);
    queued.setImage(&mask.image);
    VXTextureManager::add(&a);
    VXTextureManager::add(&b);
    VXTextureManager::add(&imageless);
    VXTextureManager::add(&queued);
    VXTextureManager::update();
    ASSERT_TRUE(a.getUploaded() && b.getUploaded() && queued.getUploaded());
    // Removed first, so that restore() does not bring it back; what remains of it is a stale name
    // in the deletion queue.
    VXTextureManager::remove(&queued);
    queued.unload();  // its name waits in the queue when the context goes

    ASSERT_TRUE(context().recreate()) << context().lastError();
    // The reader's program went with the old context, so it is built again here.
    ASSERT_TRUE(reader.init());
    // Names restart in the new context: live objects now carry the old numbers.
    GLuint live[4] = {0, 0, 0, 0};
    // Three textures had been uploaded before the loss, so four fresh names are enough to cover
    // their numbers when numbering restarts.
    glGenTextures(4, live);
    for (GLuint name : live) {
        // A generated name becomes a texture object only once it is bound; without this
        // glIsTexture() would be false for all four.
        glBindTexture(GL_TEXTURE_2D, name);
    }

    VXTextureManager::restore();
    EXPECT_FALSE(VXTextureManager::getFirstLoadFinished());
    EXPECT_TRUE(a.getRequestedUpload());
    EXPECT_FALSE(imageless.getRequestedUpload()) << "a texture without an image has nothing to upload";
    VXTextureManager::update();
    for (GLuint name : live) {
        EXPECT_TRUE(glIsTexture(name)) << "live texture " << name << " was deleted";
    }
    ASSERT_TRUE(a.getUploaded());
    ASSERT_TRUE(b.getUploaded());
    EXPECT_FALSE(imageless.getUploaded());
    // The texture without an image does not hold back the finished state.
    EXPECT_TRUE(VXTextureManager::getFirstLoadFinished());
    expectTexels({Rgba{0x10, 0x20, 0x30, 0xff}, Rgba{0x40, 0x50, 0x60, 0xff}}, texels(a), 2, "colour");
    expectTexels({Rgba{0x11, 0x11, 0x11, 0xff}, Rgba{0x22, 0x22, 0x22, 0xff}, Rgba{0x33, 0x33, 0x33, 0xff}},
                 texels(b), 3, "mask");
    // The registry would otherwise keep pointers to textures on this stack frame.
    VXTextureManager::remove(&a);
    VXTextureManager::remove(&b);
    VXTextureManager::remove(&imageless);
    glDeleteTextures(4, live);
}

// Java threads register and drop textures while the GL thread runs its frames.
TEST_F(TextureUploadTest, StressConcurrentAddRemoveWhileUpdating) {
    // Four workers each register, look up, remove and delete two textures per round, while this
    // thread alone makes the GL calls through update(). The names of textures deleted on a worker
    // must therefore wait for a later pass here.
    const int kWorkers = 4;
    const int kRounds = 150;
    // Filled completely before the first thread starts, so the vector does not move while workers
    // index it. Each worker uses only its own bitmap, shared by its two textures.
    std::vector<std::unique_ptr<TestBitmap>> bitmaps;
    for (int i = 0; i < kWorkers; ++i) {
        bitmaps.emplace_back(new TestBitmap(VX_IMAGE_FORMAT_RGBA8888, 4, 4, 16));
    }
    std::atomic<int> running(kWorkers);
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([w, &bitmaps, &running]() {
            VXImage* image = &bitmaps[w]->image;
            for (int round = 0; round < kRounds; ++round) {
                VXTexture* own = new VXTexture();
                own->setImage(image);
                VXTextureManager::add(own);
                char name[32];
                // At most 18 characters, as in "worker 3 round 149", so the 31 character limit on
                // names does not cut it and find() looks for the full name.
                snprintf(name, sizeof(name), "worker %d round %d", w, round);
                VXTexture* owned = VXTextureManager::add(name, image);
                // The results of these calls are not checked; they are here to read the registry
                // while update() and the other workers change it.
                VXTextureManager::getFirstLoadFinished();
                VXTextureManager::find(own);
                VXTextureManager::find(name);
                // Java rewrites the pixels under the image's lock.
                image->lock();
                image->unLock();
                std::this_thread::yield();
                // Removal has to come before the delete, or update() on the GL thread could reach
                // a texture that is already freed.
                VXTextureManager::remove(own);
                delete own;
                VXTextureManager::remove(owned);
                delete owned;
            }
            // The last step of a worker, so a count of 0 means that every round is done and the
            // frame loop can end.
            running.fetch_sub(1);
        });
    }
    int frames = 0;
    while (running.load() > 0) {
        VXTextureManager::update();
        ++frames;
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    VXTextureManager::update();  // the last queued names
    // At least one pass began while a worker was still counted as running, so the test did not
    // merely run the two sides one after the other.
    EXPECT_GT(frames, 0);
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
}
