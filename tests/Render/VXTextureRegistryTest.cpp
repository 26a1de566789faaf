// The texture record and the registry, without GL: nothing here uploads.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "BaseType/VXImage.h"
#include "Render/VXTexture.h"
#include "Render/VXTextureManager.h"

using namespace VorlexaAnimation;

// The ids come from a counter that runs on through the process, so this holds only while no
// earlier code has constructed a VXTexture. A test that makes textures and runs before this one
// would shift both numbers.
TEST(TextureRecord, FirstTextureOfTheProcessIsNumbered27) {
    VXTexture first;
    VXTexture second;
    EXPECT_EQ(27, first.getId());
    EXPECT_STREQ("UnNamedTexture 27", first.getName());
    EXPECT_EQ(28, second.getId());
    EXPECT_EQ(0u, first.getTextureId());
    EXPECT_TRUE(first.getValid());
    EXPECT_FALSE(first.getUploaded());
    EXPECT_FALSE(first.getRequestedUpload());
    EXPECT_EQ(0u, first.getWidth());
    EXPECT_EQ(0u, first.getHeight());
}

// A 40 character name is cut to 31, not refused, and a null name leaves the previous one in place.
TEST(TextureRecord, NameKeepsAtMost31Characters) {
    VXTexture texture;
    const std::string longName(40, 'n');
    texture.setName(longName.c_str());
    EXPECT_EQ(std::string(31, 'n'), texture.getName());
    texture.setName("spark");
    EXPECT_STREQ("spark", texture.getName());
    texture.setName(nullptr);
    EXPECT_STREQ("spark", texture.getName());
}

// The size and the filter flag are taken over when the image is set, before any upload. The
// image's 5 becomes 1 in the texture.
TEST(TextureRecord, ImageAsksForUploadAndSetsFiltering) {
    VXImage image;
    image.setWidth(3);
    image.setHeight(2);
    image.setAlphaType(5);
    VXTexture texture;
    texture.setImage(&image);
    EXPECT_TRUE(texture.getRequestedUpload());
    EXPECT_EQ(1, texture.getAlphaType()) << "any non-zero image flag selects nearest filtering";
    EXPECT_EQ(3u, texture.getWidth());
    EXPECT_EQ(2u, texture.getHeight());

    // A fresh image without the flag shows that the value is worked out anew for each image and
    // does not stick from the last one.
    VXImage linear;
    texture.setImage(&linear);
    EXPECT_EQ(0, texture.getAlphaType());
}

TEST(TextureRecord, AlphaFollowsTheFormat) {
    struct Case {
        VXImageFormat format;
        bool hasAlpha;
    } cases[] = {
        {VX_IMAGE_FORMAT_NONE, false},     {VX_IMAGE_FORMAT_RGB565, false}, {VX_IMAGE_FORMAT_RGBA8888, true},
        {VX_IMAGE_FORMAT_RGBA4444, true}, {VX_IMAGE_FORMAT_A8, true},
    };
    VXTexture texture;
    EXPECT_FALSE(texture.getHasAlpha()) << "no image";
    for (const Case& c : cases) {
        VXImage image;
        image.setFormat(c.format);
        texture.setImage(&image);
        EXPECT_EQ(c.hasAlpha, texture.getHasAlpha()) << "format " << c.format;
        // The texture outlives the image of this round, so it must let go of the pointer before
        // the image is destroyed.
        texture.setImage(nullptr);
    }
}

// With nothing uploaded, unload() still reports success, while upload() reports failure because it
// has no image to work from.
TEST(TextureRecord, UploadWithoutImageFailsAndUnloadOfNothingIsHarmless) {
    VXTexture texture;
    EXPECT_TRUE(texture.unload());
    EXPECT_FALSE(texture.upload());
    EXPECT_FALSE(texture.getUploaded());
}

// Size, format and stride (4 pixels * 4 bytes = 16) all fit together, so the missing pixels are
// the one reason to refuse. The request is cleared along with the refusal.
TEST(TextureRecord, UploadWithoutPixelsStopsAsking) {
    VXImage image;
    image.setWidth(4);
    image.setHeight(4);
    image.setStride(16);
    image.setFormat(VX_IMAGE_FORMAT_RGBA8888);
    VXTexture texture;
    texture.setImage(&image);
    EXPECT_FALSE(texture.upload());
    EXPECT_FALSE(texture.getRequestedUpload());
    EXPECT_FALSE(texture.getUploaded());
}

// The registry is static and holds plain pointers to these stack textures, so both must be removed
// before the test returns or later tests would meet dangling entries.
TEST(TextureRegistry, AddRegistersOnceAndFindsByPointerAndName) {
    VXTexture a;
    VXTexture b;
    a.setName("alpha");
    b.setName("beta");
    VXTextureManager::add(&a);
    VXTextureManager::add(&a);
    VXTextureManager::add(&b);
    EXPECT_EQ(&a, VXTextureManager::find(&a));
    EXPECT_EQ(&b, VXTextureManager::find("beta"));
    EXPECT_EQ(nullptr, VXTextureManager::find("gamma"));
    // The cast picks the overload that looks up by name; a bare nullptr would fit the pointer
    // overload just as well and not compile.
    EXPECT_EQ(nullptr, VXTextureManager::find(static_cast<const char*>(nullptr)));

    // One remove takes the only entry: the second add did not register it again.
    VXTextureManager::remove(&a);
    EXPECT_EQ(nullptr, VXTextureManager::find(&a));
    EXPECT_EQ(nullptr, VXTextureManager::find("alpha"));
    VXTextureManager::remove(&a);  // not registered: nothing happens
    VXTextureManager::remove(&b);
    VXTextureManager::add(static_cast<VXTexture*>(nullptr));
    EXPECT_EQ(nullptr, VXTextureManager::find(static_cast<VXTexture*>(nullptr)));
}

TEST(TextureRegistry, NamedAddMakesAnOwnedTextureWithTheImage) {
    VXImage image;
    VXTexture* texture = VXTextureManager::add("particle", &image);
    ASSERT_NE(nullptr, texture);
    EXPECT_EQ(texture, VXTextureManager::find("particle"));
    EXPECT_EQ(&image, texture->getImage());
    EXPECT_TRUE(texture->getRequestedUpload());
    // remove() only takes the entry off the registry. The texture still exists afterwards and the
    // caller has to delete it, in this order, so that the registry never holds a freed pointer.
    VXTextureManager::remove(texture);
    delete texture;
}

// An update() that finds no textures does not count as a finished load, however many frames pass.
// The test needs a registry left empty by the tests before it.
TEST(TextureRegistry, FirstLoadStaysFalseWhileNothingIsRegistered) {
    VXTextureManager::initialize();
    for (int frame = 0; frame < 5; ++frame) {
        VXTextureManager::update();
    }
    EXPECT_FALSE(VXTextureManager::getFirstLoadFinished());
}
