// The texture record and the registry, without GL: nothing here uploads.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "BaseType/VXImage.h"
#include "Render/VXTexture.h"
#include "Render/VXTextureManager.h"
#include "Slide/VXSlideTestTrees.h"

using namespace VorlexaAnimation;
using VorlexaTest::CountedImage;

// The numbers come from one count shared by the whole process, so this test holds only when no
// texture was made before it. One made earlier would shift both 27 and 28.
TEST(TextureRecord, FirstTextureOfTheProcessIsNumbered27) {
    VXTexture first;
    VXTexture second;
    EXPECT_EQ(27, first.getId());
    EXPECT_STREQ("UnNamedTexture 27", first.getName());
    EXPECT_EQ(28, second.getId());
    EXPECT_EQ(0u, first.getTextureId());
    // A new record is valid although it has no GL name yet, so valid does not mean uploaded.
    EXPECT_TRUE(first.getValid());
    EXPECT_FALSE(first.getUploaded());
    EXPECT_FALSE(first.getRequestedUpload());
    EXPECT_EQ(0u, first.getWidth());
    EXPECT_EQ(0u, first.getHeight());
}

TEST(TextureRecord, NameKeepsAtMost31Characters) {
    VXTexture texture;
    const std::string longName(40, 'n');
    texture.setName(longName.c_str());
    EXPECT_EQ(std::string(31, 'n'), texture.getName());
    texture.setName("spark");
    EXPECT_STREQ("spark", texture.getName());
    // Null is ignored rather than taken as an empty name, so the last name stays.
    texture.setName(nullptr);
    EXPECT_STREQ("spark", texture.getName());
}

TEST(TextureRecord, ImageAsksForUploadAndSetsFiltering) {
    VXImage image;
    image.setWidth(3);
    image.setHeight(2);
    // 5 is neither 0 nor 1, so reading back 1 below shows that the flag is reduced to on or off
    // and not copied.
    image.setAlphaType(5);
    VXTexture texture;
    texture.setImage(&image);
    EXPECT_TRUE(texture.getRequestedUpload());
    EXPECT_EQ(1, texture.getAlphaType()) << "any non-zero image flag selects nearest filtering";
    EXPECT_EQ(3u, texture.getWidth());
    EXPECT_EQ(2u, texture.getHeight());

    // Its flag is never set, so the texture must fall back from 1 to 0 when the image is swapped.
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
        // The image dies at the end of this pass while the texture lives on, so it is taken out
        // first. Otherwise the texture would be left pointing at a destroyed image.
        texture.setImage(nullptr);
    }
}

TEST(TextureRecord, UploadWithoutImageFailsAndUnloadOfNothingIsHarmless) {
    VXTexture texture;
    // With nothing uploaded, unload still reports success, while upload without an image reports
    // failure.
    EXPECT_TRUE(texture.unload());
    EXPECT_FALSE(texture.upload());
    EXPECT_FALSE(texture.getUploaded());
}

TEST(TextureRecord, UploadWithoutPixelsStopsAsking) {
    VXImage image;
    image.setWidth(4);
    image.setHeight(4);
    // Four pixels of 4 bytes make the 16-byte row, so the description is consistent and only the
    // pixels are absent.
    image.setStride(16);
    image.setFormat(VX_IMAGE_FORMAT_RGBA8888);
    VXTexture texture;
    texture.setImage(&image);
    EXPECT_FALSE(texture.upload());
    // The failed try also withdraws the request that setImage made, so code that looks at the
    // request does not try this image again.
    EXPECT_FALSE(texture.getRequestedUpload());
    EXPECT_FALSE(texture.getUploaded());
}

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
    // The cast picks the lookup by name, since a bare nullptr would fit the lookup by pointer as
    // well.
    EXPECT_EQ(nullptr, VXTextureManager::find(static_cast<const char*>(nullptr)));

    // One remove takes the only entry: the second add did not register it again.
    VXTextureManager::remove(&a);
    EXPECT_EQ(nullptr, VXTextureManager::find(&a));
    EXPECT_EQ(nullptr, VXTextureManager::find("alpha"));
    VXTextureManager::remove(&a);  // not registered: nothing happens
    // The registry is shared by the process and b lives on the stack, so it is taken out before
    // the test returns.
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
    // Removing only unregisters the texture. The caller deletes it afterwards, in this order, so
    // the registry is not left with a freed pointer.
    VXTextureManager::remove(texture);
    delete texture;
}

TEST(TextureRegistry, FirstLoadStaysFalseWhileNothingIsRegistered) {
    VXTextureManager::initialize();
    // However often it is updated, an empty registry does not count as a finished first load.
    for (int frame = 0; frame < 5; ++frame) {
        VXTextureManager::update();
    }
    EXPECT_FALSE(VXTextureManager::getFirstLoadFinished());
}

TEST(TextureRegistry, AFreedImageLeavesBorrowersAtOnceAndIsDeletedAfterItsLastHolder) {
    // Who shows the image when it is freed: borrowing textures let go of it at
    // once; it is deleted at once or when the last holding texture leaves.
    struct Row {
        const char* name;
        int borrowers;
        int holders;
    };
    const Row rows[] = {
        {"shown by nothing", 0, 0},
        {"shown by a borrowing texture", 1, 0},
        {"shown by a holding texture", 0, 1},
        {"shown by two holders and a borrower", 1, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int deletions = 0;
        // Made with new because the registry may delete it. The count is declared anew for each
        // row, so it starts at 0.
        VXImage* image = new CountedImage(&deletions);
        VXImage other;
        // These two arrays fit the largest row, one borrower and two holders. A row with more
        // needs them enlarged.
        VXTexture borrowers[1];
        VXTexture holders[2];
        // A holder of another image does not keep this one.
        VXTexture unrelated;
        unrelated.setHoldsImage(true);
        unrelated.setImage(&other);
        VXTextureManager::add(&unrelated);
        for (int i = 0; i < row.borrowers; ++i) {
            // Holding is not switched on here, so the texture only borrows the image.
            borrowers[i].setImage(image);
            VXTextureManager::add(&borrowers[i]);
        }
        for (int i = 0; i < row.holders; ++i) {
            holders[i].setHoldsImage(true);
            holders[i].setImage(image);
            VXTextureManager::add(&holders[i]);
        }

        // From here the image belongs to the registry and may already be gone, so below its
        // pointer is only compared, not followed.
        VXTextureManager::releaseImage(image);
        for (int i = 0; i < row.borrowers; ++i) {
            EXPECT_EQ(nullptr, borrowers[i].getImage()) << "a borrower never keeps a freed image";
        }
        EXPECT_EQ(&other, unrelated.getImage());
        EXPECT_EQ(row.holders == 0 ? 1 : 0, deletions);
        // With two holders the count is still 0 on the second pass, because the first has left but
        // the second still shows the image. It becomes 1 once that one leaves too.
        for (int i = 0; i < row.holders; ++i) {
            EXPECT_EQ(image, holders[i].getImage()) << "a holder keeps showing it";
            EXPECT_EQ(0, deletions) << "deleted before its last holder left";
            // As a texture container deletes its texture.
            holders[i].setImage(nullptr);
            VXTextureManager::remove(&holders[i]);
        }
        EXPECT_EQ(1, deletions) << "deleted exactly once";
        for (int i = 0; i < row.borrowers; ++i) VXTextureManager::remove(&borrowers[i]);
        VXTextureManager::remove(&unrelated);
        // The unrelated texture held an image that lives on the stack and was not released, so its
        // removal must delete nothing.
        EXPECT_EQ(1, deletions);
    }
}
