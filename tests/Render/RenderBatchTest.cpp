// Batches of plain quad slides: a mixed tree draws the same frames, bit for
// bit, batched and slide by slide; a run of compatible slides is one draw, and
// each thing a batch cannot hold (another texture, blend or clip depth, a
// border, a tilt out of the screen plane, ...) ends it; a batch larger than
// one draw's indices goes on in a second draw; and a new context builds the
// batch programs again.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

// Every GL entry point of this program counts its calls and forwards them.
#include "VXGLCallCounter.h"
#include "DrawTestSupport.h"
#include "Render/VXGLState.h"
#include "Render/VXRenderBatch.h"
#include "Render/VXSlideCapture.h"
#include "Render/VXTexture.h"
#include "Slide/VXSlideTextureContainer.h"
#include "VXAllocationCounter.h"

using namespace VorlexaAnimation;
using namespace DrawTest;

namespace {

VXRenderBatch* batch() { return VXRenderBatch::getInstance(); }

// The slide's rotation quaternion for a turn about one axis (0 x, 1 y, 2 z).
VXVector4 turn(int axis, float degrees) {
    const float half = degrees * 3.14159265f / 360.0f;
    VXVector4 q(0, 0, 0, std::cos(half));
    (axis == 0 ? q.x : axis == 1 ? q.y : q.z) = std::sin(half);
    return q;
}

// A tree of four slides whose second is made as make says, and the batches
// (and the slides in them) a frame of it draws. shared: the four show one texture.
struct BatchCase {
    const char* name;
    std::function<void(VXBeamedSlide* second)> make;
    uint64_t batches;
    uint64_t batchedSlides;
    bool shared = false;
};

struct FrameCounts {
    uint64_t glDraws = 0;
    uint64_t batches = 0;
    uint64_t batchedSlides = 0;
};

class RenderBatchTest : public DrawFixture {
protected:
    RenderBatchTest() : mNoPixels(2, 2) { mNoPixels.dropPixels(); }

    void TearDown() override {
        batch()->setEnabled(true);
        keepFrameOnFailure();
        DrawFixture::TearDown();
    }

    // A colour with three channels from the index, never a round fraction.
    static VXColor colorOf(int i, float alpha = 1.0f) {
        return VXColor(static_cast<float>((i * 37) % 101) / 100.0f, static_cast<float>((i * 53) % 97) / 96.0f,
                       static_cast<float>((i * 71) % 89) / 88.0f, alpha);
    }

    // Runs that batch (opaque and translucent colour, turned in the screen
    // plane, placed between pixels, lifted in z, orthogonal, textured with
    // regions, added with opacity, inside clips and inside a captured subtree)
    // between everything that draws on its own.
    void buildMixedTree() {
        slide(nullptr, VXRect(0, 0, 320, 240), VXColor(0.2f, 0.3f, 0.4f, 1));
        for (int i = 0; i < 12; ++i) {
            slide(nullptr, VXRect(5.0f + static_cast<float>(i) * 9.3f, 4.6f, 8.2f, 8.7f), colorOf(i));
        }
        for (int i = 0; i < 12; ++i) {
            VXBeamedSlide* s = slide(nullptr, VXRect(5.0f + static_cast<float>(i) * 9.0f, 16, 12, 10), colorOf(i + 20));
            s->setOpacity(0.3f + static_cast<float>(i) * 0.05f);
        }
        for (int i = 0; i < 10; ++i) {
            VXBeamedSlide* s = slide(nullptr, VXRect(120.0f + static_cast<float>(i) * 15.0f, 8, 14, 9),
                                     colorOf(i + 40, 0.5f + static_cast<float>(i) * 0.04f));
            s->setRotation(turn(2, static_cast<float>(i) * 17.0f - 40.0f));
            if (i % 3 == 0) s->setZPosition(static_cast<float>(i) * 12.0f - 30.0f);
            // Slides are orthogonal unless told otherwise.
            if (i % 4 != 1) s->setOrthogonal(false);
            if (i % 5 == 2) s->setScale(VXVector3(1.3f, 0.7f, 1));
        }
        // Tilted out of the screen plane: in perspective each draws on its own
        // between batched neighbours; orthogonal, a tilt batches.
        for (int i = 0; i < 6; ++i) {
            VXBeamedSlide* flat = slide(
                nullptr, VXRect(275.0f + static_cast<float>(i % 2) * 20.0f, 4.0f + static_cast<float>(i / 2) * 9.0f, 16, 8),
                colorOf(i + 60));
            flat->setOrthogonal(i % 2 == 0);
            VXBeamedSlide* tilted = slide(nullptr, VXRect(280, 30, 30, 20), colorOf(i + 64, 0.8f));
            tilted->setRotation(turn(i % 3, 25.0f + static_cast<float>(i) * 10.0f));
            tilted->setOrthogonal(i >= 4);
        }
        for (int i = 0; i < 8; ++i) {
            VXBeamedSlide* s = slide(nullptr, VXRect(5.0f + static_cast<float>(i) * 19.5f, 30, 18, 15),
                                     i % 2 == 0 ? kWhite : colorOf(i + 80), mQuadrants.image());
            if (i % 3 == 1) s->setTextureRegion(VXRect(0, 0, 1, 2));
            if (i % 3 == 2) s->setOpacity(0.6f);
        }
        for (int i = 0; i < 6; ++i) {
            VXBeamedSlide* s = slide(nullptr, VXRect(165.0f + static_cast<float>(i) * 18.0f, 30, 16, 16),
                                     colorOf(i + 90, 0.5f + static_cast<float>(i) * 0.08f), mTranslucent.image());
            s->setBlendType(VX_BLEND_ADD);
            s->setOpacity(0.4f + static_cast<float>(i) * 0.1f);
            s->setRotation(turn(2, static_cast<float>(i) * 11.0f));
        }
        // Alternating images, so each textured slide is a batch of its own.
        for (int i = 0; i < 6; ++i) {
            slide(nullptr, VXRect(5.0f + static_cast<float>(i) * 14.0f, 52, 12, 12), kWhite,
                  i % 2 == 0 ? mQuadrants.image() : mOther.image());
        }
        // A texture that never uploads draws nothing, between batched slides.
        slide(nullptr, VXRect(90, 52, 12, 12), kWhite);
        slide(nullptr, VXRect(104, 52, 12, 12), kRed, mNoPixels.image());
        slide(nullptr, VXRect(118, 52, 12, 12), kGreen);

        VXBeamedSlide* bordered = slide(nullptr, VXRect(140, 52, 40, 20), VXColor(0, 0.6f, 0.2f, 1));
        bordered->setBorderWidth(3);
        bordered->setBorderColor(VXColor(1, 1, 1, 0.7f));
        slide(nullptr, VXRect(150, 58, 10, 10), kBlue);
        VXBeamedSlide* rounded = slide(nullptr, VXRect(185, 52, 40, 20), kRed);
        rounded->setCornerRadius(6);
        slide(nullptr, VXRect(195, 58, 10, 10), kGreen);
        VXBeamedSlide* smooth = slide(nullptr, VXRect(230, 52, 30, 20), kBlue);
        smooth->setAntiAliasing(true);
        smooth->setRotation(turn(2, 20));
        giveShadow(slide(nullptr, VXRect(270, 52, 40, 20), kWhite), 8, VXPoint(4, 4), VXColor(0, 0, 0, 0.6f));
        giveSpotLight(slide(nullptr, VXRect(5, 80, 50, 30), VXColor(0.3f, 0.3f, 0.3f, 1)));

        // Clips two deep, with batched children at each depth and after them.
        VXBeamedSlide* clip = slide(nullptr, VXRect(60, 80, 90, 70), VXColor(0, 0, 0, 0.5f));
        clip->setClipSubSlide(true);
        for (int i = 0; i < 6; ++i) {
            slide(clip, VXRect(-10.0f + static_cast<float>(i) * 17.0f, -8, 20, 20), colorOf(i + 100, 0.7f));
        }
        VXBeamedSlide* inner = slide(clip, VXRect(20, 20, 50, 40), VXColor(1, 1, 0, 1));
        inner->setClipSubSlide(true);
        for (int i = 0; i < 5; ++i) {
            slide(inner, VXRect(-15.0f + static_cast<float>(i) * 16.0f, 10, 14, 40), colorOf(i + 110));
        }
        slide(clip, VXRect(70, 50, 40, 40), colorOf(120, 0.6f));
        slide(nullptr, VXRect(140, 140, 12, 12), colorOf(121));

        // A captured subtree, drawn through its capture.
        mCaptured = slide(nullptr, VXRect(160, 80, 90, 60), kRed);
        for (int i = 0; i < 6; ++i) {
            slide(mCaptured, VXRect(5.0f + static_cast<float>(i) * 14.0f, 5, 12, 30), colorOf(i + 130, 0.9f));
        }
        slide(mCaptured, VXRect(10, 40, 70, 15), kWhite, mQuadrants.image());
        mCaptured->setCapture(true);

        VXBeamedSlide* page = slide(nullptr, VXRect(255, 80, 60, 50), kWhite, mQuadrants.image());
        page->setBackFaceImage(mOther.image());
        page->setDeformType(VX_DEFORM_PAGE);
        page->setDeformRatio(VXVector3(0.5f, 0.5f, 0));
        for (int i = 0; i < 5; ++i) {
            slide(nullptr, VXRect(255.0f + static_cast<float>(i) * 12.0f, 135, 10, 10), colorOf(i + 140, 0.5f));
        }
        // Many slides of one kind over the rest of the frame.
        for (int i = 0; i < 200; ++i) {
            mMoving.push_back(slide(nullptr,
                                    VXRect(5.0f + static_cast<float>(i % 40) * 7.7f,
                                           160.0f + static_cast<float>(i / 40) * 15.3f, 7, 13),
                                    colorOf(i + 150, 0.25f + static_cast<float>(i % 4) * 0.25f)));
        }
    }

    // A frame, and what it drew.
    VorlexaTest::RgbaImage frame(bool batched, FrameCounts* counts = nullptr) {
        batch()->setEnabled(batched);
        if (mCaptured != nullptr) VXSlideCapture::getInstance()->start(mCaptured->getProjectionSlide());
        const VorlexaTest::GLCallCount before = VorlexaTest::glCallCount();
        const uint64_t batches = batch()->getDrawCount();
        const uint64_t slides = batch()->getQuadCount();
        drawFrame();
        if (counts != nullptr) {
            counts->glDraws = VorlexaTest::glCallCount().draws - before.draws;
            counts->batches = batch()->getDrawCount() - batches;
            counts->batchedSlides = batch()->getQuadCount() - slides;
        }
        return context().readPixels();
    }

    // The counts of a steady frame, batched.
    FrameCounts steadyFrame() {
        frame(true);
        FrameCounts counts;
        frame(true, &counts);
        return counts;
    }

    // A steady frame of the tree makes that many batches of that many slides
    // in all, and the pixels of the frame drawn slide by slide.
    void expectBatches(uint64_t batches, uint64_t batchedSlides) {
        const VorlexaTest::RgbaImage single = frame(false);
        const FrameCounts counts = steadyFrame();
        EXPECT_EQ(batches, counts.batches);
        EXPECT_EQ(batchedSlides, counts.batchedSlides);
        EXPECT_TRUE(sameFrame(single, frame(true)));
    }

    SampleImages mImages;
    PixelImage& mQuadrants = mImages.quadrants;
    PixelImage& mTranslucent = mImages.translucent;
    PixelImage& mOther = mImages.other;
    PixelImage mNoPixels;
    VXBeamedSlide* mCaptured = nullptr;
    std::vector<VXBeamedSlide*> mMoving;
};

}  // namespace

TEST_F(RenderBatchTest, MixedTreeDrawsTheSameFramesBatchedAndUnbatched) {
    buildMixedTree();
    // Frames in both orders, and after slides moved, turned and faded between frames.
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const VorlexaTest::RgbaImage single = frame(false);
        FrameCounts counts;
        const VorlexaTest::RgbaImage batched = frame(true, &counts);
        EXPECT_TRUE(sameFrame(single, batched));
        EXPECT_TRUE(sameFrame(batched, frame(false)));
        EXPECT_GT(counts.batchedSlides, 180u) << "most slides are batched";
        EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
        for (size_t i = 0; i < mMoving.size(); ++i) {
            VXBeamedSlide* s = mMoving[i];
            const float f = static_cast<float>(step + 1);
            s->setPosition(VXPoint(5.0f + static_cast<float>(i % 40) * 7.7f + 0.37f * f,
                                   160.0f + static_cast<float>(i / 40) * 15.3f - 0.21f * f));
            if (i % 3 == 0) s->setRotation(turn(2, 13.0f * f + static_cast<float>(i)));
            if (i % 5 == 0) s->setOpacity(0.9f - 0.15f * f);
        }
    }
}

TEST_F(RenderBatchTest, ARunOfCompatibleSlidesIsOneDraw) {
    const int kSlides = 120;
    for (int i = 0; i < kSlides; ++i) {
        VXBeamedSlide* s = slide(nullptr, VXRect(static_cast<float>(i % 15) * 20, static_cast<float>(i / 15) * 20, 15, 15),
                                 colorOf(i));
        s->setOpacity(0.5f + static_cast<float>(i % 5) * 0.1f);
    }
    const FrameCounts counts = steadyFrame();
    EXPECT_EQ(1u, counts.batches);
    EXPECT_EQ(static_cast<uint64_t>(kSlides), counts.batchedSlides);
    EXPECT_EQ(1u, counts.glDraws) << "the root draws nothing of its own";
    frame(false, nullptr);
    FrameCounts single;
    frame(false, &single);
    EXPECT_EQ(static_cast<uint64_t>(kSlides), single.glDraws);
    EXPECT_EQ(0u, single.batches);
}

// Six slides in a row, the third and fourth made as the case says: two
// slides that batch with each other but not with their neighbours make three
// batches, two that do not batch at all make two, and a slide alone in its
// batch draws as any other, so it counts in none.
TEST_F(RenderBatchTest, EachThingABatchCannotHoldEndsIt) {
    // Translucent colour slides.
    const BatchCase cases[] = {
        {"like their neighbours", [](VXBeamedSlide*) {}, 1, 6},
        {"opaque: another blend", [](VXBeamedSlide* s) { s->setBgColor(kRed); }, 3, 6},
        {"in perspective: another projection", [](VXBeamedSlide* s) { s->setOrthogonal(false); }, 3, 6},
        // Lifted, they are drawn first.
        {"turned in the screen plane and lifted in z",
         [](VXBeamedSlide* s) {
             s->setRotation(turn(2, 30));
             s->setZPosition(40);
         },
         1, 6},
        {"tilted about x, orthogonal", [](VXBeamedSlide* s) { s->setRotation(turn(0, 30)); }, 1, 6},
        {"in perspective, turned in the screen plane and lifted in z",
         [](VXBeamedSlide* s) {
             s->setOrthogonal(false);
             s->setRotation(turn(2, 30));
             s->setZPosition(40);
         },
         2, 6},
        {"in perspective, tilted about x",
         [](VXBeamedSlide* s) {
             s->setOrthogonal(false);
             s->setRotation(turn(0, 30));
         },
         2, 4},
        {"in perspective, turned about y",
         [](VXBeamedSlide* s) {
             s->setOrthogonal(false);
             s->setRotation(turn(1, 30));
         },
         2, 4},
        {"a border", [](VXBeamedSlide* s) { s->setBorderWidth(2); }, 2, 4},
        {"round corners", [](VXBeamedSlide* s) { s->setCornerRadius(4); }, 2, 4},
        {"anti-aliasing", [](VXBeamedSlide* s) { s->setAntiAliasing(true); }, 2, 4},
        {"a shadow", [](VXBeamedSlide* s) { giveShadow(s, 4, VXPoint(0, 0), VXColor(0, 0, 0, 0.5f)); }, 2, 4},
        {"a light", [](VXBeamedSlide* s) { giveSpotLight(s); }, 2, 4},
        {"a page curl",
         [](VXBeamedSlide* s) {
             s->setDeformType(VX_DEFORM_PAGE);
             s->setDeformRatio(VXVector3(0.5f, 0.5f, 0));
         },
         2, 4},
        {"an image that never uploads", [this](VXBeamedSlide* s) { s->setImage(mNoPixels.image()); }, 2, 4},
        // The first joins the batch before it and draws it before its clip;
        // the second, alone, draws itself before its own.
        {"each a clip of a child",
         [this](VXBeamedSlide* s) {
             s->setClipSubSlide(true);
             slide(s, VXRect(2, 2, 6, 6), VXColor(0, 1, 0, 0.6f));
         },
         2, 5},
        {"hidden", [](VXBeamedSlide* s) { s->setHidden(true); }, 1, 4},
    };
    for (const BatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<VXBeamedSlide*> made;
        for (int i = 0; i < 6; ++i) {
            made.push_back(slide(nullptr, VXRect(10.0f + static_cast<float>(i) * 25.0f, 10, 20, 20),
                                 i % 2 == 0 ? VXColor(0, 0, 1, 0.6f) : VXColor(1, 1, 0, 0.6f)));
            if (i == 2 || i == 3) c.make(made.back());
        }
        expectBatches(c.batches, c.batchedSlides);
        for (VXBeamedSlide* s : made) VorlexaTest::deleteTree(s);
        drawFrame();
    }
}

TEST_F(RenderBatchTest, TexturedSlidesBatchWhenTheyShowOneTexture) {
    // Each slide owns the texture of its image; slides shown through one
    // texture batch whatever their regions, colours, turns and opacities, and
    // adding ends the batch. shared: the six show the first one's texture.
    const BatchCase cases[] = {
        {"one texture", [](VXBeamedSlide*) {}, 1, 6, true},
        {"one texture, another region and colour",
         [](VXBeamedSlide* s) {
             s->setTextureRegion(VXRect(0, 0, 1, 2));
             s->setBgColor(VXColor(0.5f, 1, 0.25f, 1));
         },
         1, 6, true},
        {"one texture, turned", [](VXBeamedSlide* s) { s->setRotation(turn(2, 30)); }, 1, 6, true},
        // The image has alpha: every slide of it blends, whatever its opacity.
        {"one texture, translucent", [](VXBeamedSlide* s) { s->setOpacity(0.5f); }, 1, 6, true},
        {"one texture, added", [](VXBeamedSlide* s) { s->setBlendType(VX_BLEND_ADD); }, 3, 6, true},
        {"each its own texture of one image", [](VXBeamedSlide*) {}, 0, 0, false},
    };
    for (const BatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<VXBeamedSlide*> made;
        for (int i = 0; i < 6; ++i) {
            made.push_back(slide(nullptr, VXRect(10.0f + static_cast<float>(i) * 25.0f, 10, 20, 20), kWhite,
                                 mQuadrants.image()));
            if (i == 2 || i == 3) c.make(made.back());
        }
        drawFrame();
        // The others show the first one's texture; their own are put back before they go.
        std::vector<VXTexture*> own;
        VXTexture* shared = made[0]->getProjectionSlide()->getTextureContainer()->getTexture();
        for (size_t i = 1; c.shared && i < made.size(); ++i) {
            VXProjectionSlide* node = made[i]->getProjectionSlide();
            own.push_back(node->getTextureContainer()->getTexture());
            node->setTexture(shared);
        }
        expectBatches(c.batches, c.batchedSlides);
        for (size_t i = 0; i < own.size(); ++i) made[i + 1]->getProjectionSlide()->setTexture(own[i]);
        for (VXBeamedSlide* s : made) VorlexaTest::deleteTree(s);
        drawFrame();
    }
}

TEST_F(RenderBatchTest, SteadyBatchedFramesAllocateNothing) {
    // The batch's arrays grow to the largest frame seen and are kept.
    auto addSlides = [this](int first, int count) {
        for (int i = first; i < first + count; ++i) {
            slide(nullptr, VXRect(static_cast<float>(i % 30) * 10, static_cast<float>(i / 30 % 24) * 10, 9, 9),
                  colorOf(i, 0.5f));
        }
    };
    auto allocationsOfSteadyFrames = [] {
        // llvmpipe compiles a further variant of a program at its fifth draw.
        for (int i = 0; i < 8; ++i) drawFrame();
        const VorlexaTest::AllocationCounter counter;
        for (int i = 0; i < 5; ++i) drawFrame();
        return counter.count();
    };
    addSlides(0, 100);
    EXPECT_EQ(0u, allocationsOfSteadyFrames());
    addSlides(100, 600);
    EXPECT_EQ(0u, allocationsOfSteadyFrames()) << "after the tree grew";
    FrameCounts counts;
    frame(true, &counts);
    EXPECT_EQ(700u, counts.batchedSlides);
}

TEST_F(RenderBatchTest, ABatchBeyondOneDrawsIndicesGoesOnInASecondDraw) {
    const int kSlides = VXRenderBatch::kMaxQuads + 100;
    for (int i = 0; i < kSlides; ++i) {
        slide(nullptr, VXRect(static_cast<float>(i % 160) * 2, static_cast<float>(i / 160 % 120) * 2, 3, 3),
              colorOf(i, 0.5f));
    }
    const VorlexaTest::RgbaImage single = frame(false);
    FrameCounts counts;
    const VorlexaTest::RgbaImage batched = frame(true, &counts);
    EXPECT_EQ(2u, counts.batches);
    EXPECT_EQ(static_cast<uint64_t>(kSlides), counts.batchedSlides);
    EXPECT_TRUE(sameFrame(single, batched));
}

TEST_F(RenderBatchTest, ANewContextBuildsTheBatchProgramsAgain) {
    buildMixedTree();
    const VorlexaTest::RgbaImage single = frame(false);
    ASSERT_TRUE(sameFrame(single, frame(true)));

    // Names start again in a new context: a program or buffer name kept from
    // the lost one would draw with whatever now has it.
    startInANewContext();
    if (HasFatalFailure()) return;
    FrameCounts counts;
    const VorlexaTest::RgbaImage batched = frame(true, &counts);
    EXPECT_TRUE(sameFrame(single, batched));
    EXPECT_GT(counts.batchedSlides, 180u);
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
    EXPECT_TRUE(sameFrame(single, frame(false)));
}
