// Sprite sheets played through the slide's texture region.
#include <android/log.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "Animation/VXSpriteAnimation.h"
#include "AnimationTestSupport.h"
#include "BaseType/VXImage.h"
#include "Slide/VXBeamedSlide.h"
#include "VXLogCapture.h"

using namespace VorlexaAnimation;

namespace {

// A 400 x 200 sheet on an initialised slide, one linear second per cycle.
struct Sheet : testing::Test {
    // Only the size of the image is set, without pixels: the animation works out its grid from the
    // width and height alone.
    Sheet() {
        image.setWidth(400);
        image.setHeight(200);
        slide.initialize(nullptr, &source, nullptr, VXBeamedSlide::VX_SLIDE_TEXTURED);
    }
    // Returns an animation that is ready to play, owned by the caller. It refers to the fixture's
    // slide, which outlives the local variables of a test body.
    std::unique_ptr<VXSpriteAnimation> sprite(VXSpriteAnimation::PlayType playType, int frameWidth,
                                              int frameHeight) {
        std::unique_ptr<VXSpriteAnimation> animation(VXSpriteAnimation::create(playType));
        animation->setImage(&image);
        animation->setFrameInfo(frameWidth, frameHeight);
        animation->mDuration = 1000;
        animation->setBeamedSlide(&slide);
        return animation;
    }
    // Plays one frame and returns the texture region it left on the slide, by value, so a later
    // frame does not change it.
    VXRect regionAt(VXSpriteAnimation& animation, unsigned int now) {
        animation.update(now);
        return slide.getTextureRegion();
    }
    VXImage image;
    VXBeamedSlide source;
    VXBeamedSlide slide;
};

// playType is a plain number that the test casts to PlayType. start and end go to setPlayInterval
// in every row, and error is the text expected in the log.
struct BadSheetCase {
    const char* name;
    int playType;
    int frameWidth;
    int frameHeight;
    int start;
    int end;
    const char* error;
};

void PrintTo(const BadSheetCase& c, std::ostream* os) { *os << c.name; }

// On the 400 x 200 sheet a width of 150 leaves a remainder of 100, and 800 is wider than the
// sheet. Frames of 100 x 100 make 4 x 2 = 8, numbered 0 to 7, so 8 and -1 both lie outside.
const std::vector<BadSheetCase> kBadSheets = {
    {"ZeroFrameWidth", 0, 0, 100, 0, 0, "Frame width or height is wrong!!!"},
    {"NegativeFrameHeight", 0, 100, -100, 0, 0, "Frame width or height is wrong!!!"},
    {"FrameNotAWholePartOfTheSheet", 0, 150, 100, 0, 0, "Frame width or height is wrong!!!"},
    {"FrameLargerThanTheSheet", 0, 800, 200, 0, 0, "Frame width or height is wrong!!!"},
    {"IntervalEndPastTheLastFrame", 1, 100, 100, 0, 8, "Frame Interval is invalid value!!!"},
    {"IntervalStartBeforeTheFirstFrame", 1, 100, 100, -1, 3, "Frame Interval is invalid value!!!"},
    {"IntervalStartPastTheLastFrame", 1, 100, 100, 8, 3, "Frame Interval is invalid value!!!"},
    {"IntervalEndUnset", 1, 100, 100, 0, -1, "Frame Interval is invalid value!!!"},
};

// Combines the sheet and slide of Sheet with the rows of the table, which plain TEST_F cannot
// supply.
class BadSheet : public Sheet, public testing::WithParamInterface<BadSheetCase> {};

}  // namespace

TEST_F(Sheet, HalfwayShowsFrameThreeOfEight) {
    auto animation = sprite(VXSpriteAnimation::PLAY_ALL_FRAMES, 100, 100);
    EXPECT_EQ(VXRect(0, 0, 100, 100), regionAt(*animation, 0));
    EXPECT_EQ(4, animation->getColumns());
    EXPECT_EQ(2, animation->getRows());
    // 7 x 0.5 = 3.5 is cut to frame 3, the last column of the first row. Frames count along a row
    // first, so frame 6 lies in column 2 of row 1, at (200, 100).
    EXPECT_EQ(VXRect(300, 0, 100, 100), regionAt(*animation, 500));
    EXPECT_EQ(3, animation->getCurrentFrame());
    EXPECT_EQ(VXRect(200, 100, 100, 100), regionAt(*animation, 999));  // 0 + (int)(7 x 0.999) = 6
    EXPECT_EQ(VXRect(300, 100, 100, 100), regionAt(*animation, 1000));  // the last frame only at 1
    EXPECT_EQ(VXAnimation::ANIMATION_ENDED, animation->getStatus());
}

// With 4 columns, frame 5 is at (100, 100), frame 4 at (0, 100) and frame 2 at (200, 0). The cast
// cuts -1.5 towards zero to -1; rounding down would give frame 3 at half time.
TEST_F(Sheet, IntervalPlaysBackwardsWhenStartIsAboveEnd) {
    auto animation = sprite(VXSpriteAnimation::PLAY_INTERVAL, 100, 100);
    animation->setPlayInterval(5, 2);
    EXPECT_EQ(VXRect(100, 100, 100, 100), regionAt(*animation, 0));
    EXPECT_EQ(VXRect(0, 100, 100, 100), regionAt(*animation, 500));  // 5 + (int)(-1.5) = 4
    EXPECT_EQ(VXRect(200, 0, 100, 100), regionAt(*animation, 1000));
}

TEST_F(Sheet, CloneKeepsTheSheetAndSetsTheGridUpAgain) {
    auto animation = sprite(VXSpriteAnimation::PLAY_INTERVAL, 100, 100);
    animation->setPlayInterval(1, 6);
    // The first update sets up the grid, so there are 4 columns for the clone to carry over. The
    // clone still counts as uninitialised and will set its own grid up when it is played.
    regionAt(*animation, 0);
    std::unique_ptr<VXAnimation> copied(animation->clone());
    auto* sheet = static_cast<VXSpriteAnimation*>(copied.get());
    EXPECT_FALSE(sheet->isInitialized());
    EXPECT_EQ(4, sheet->getColumns());
    EXPECT_EQ(ANI_CLASS_SPRITE, sheet->getClassType());
}

// Setup fails at each update and is tried again at the next, which gives one error per frame. The
// timeline runs on regardless, with frames at 0, 250, 500, 750 and 1000 ms.
TEST_P(BadSheet, LogsEachFrameWritesNothingAndStillEnds) {
    const BadSheetCase& c = GetParam();
    VorlexaTest::LogCapture log;
    auto animation = sprite(static_cast<VXSpriteAnimation::PlayType>(c.playType), c.frameWidth, c.frameHeight);
    animation->setPlayInterval(c.start, c.end);
    // Drops whatever the fixture's setup queued on the slide, so the count of 0 below speaks for
    // the animation alone.
    slide.clearChangePropertyList();
    const VXRect before = slide.getTextureRegion();
    const int frames = VorlexaTest::runToEnd(*animation, 0, 250);
    EXPECT_EQ(5, frames);
    EXPECT_EQ(static_cast<size_t>(frames), log.count(ANDROID_LOG_ERROR, c.error));
    EXPECT_EQ(before, slide.getTextureRegion());
    EXPECT_EQ(0, slide.getChangePropertyListSize());
    EXPECT_FALSE(animation->isInitialized());
}

INSTANTIATE_TEST_SUITE_P(Cases, BadSheet, testing::ValuesIn(kBadSheets),
                         [](const testing::TestParamInfo<BadSheetCase>& info) { return info.param.name; });

// Each animation lacks one of the two things it needs, and both must report the same error. Frames
// at 0, 50 and 100 ms make three per run, so the shared log holds six messages.
TEST(SpriteAnimation, MissingImageOrSlideIsAnErrorNotACrash) {
    VorlexaTest::LogCapture log;
    VXImage image;
    image.setWidth(100);
    image.setHeight(100);
    VXSpriteAnimation noImage(VXSpriteAnimation::PLAY_ALL_FRAMES);
    VXBeamedSlide slide;
    noImage.setBeamedSlide(&slide);
    noImage.setFrameInfo(10, 10);
    noImage.mDuration = 100;
    VXSpriteAnimation noSlide(VXSpriteAnimation::PLAY_ALL_FRAMES);
    noSlide.setImage(&image);
    noSlide.setFrameInfo(10, 10);
    noSlide.mDuration = 100;
    EXPECT_EQ(3, VorlexaTest::runToEnd(noImage, 0, 50));
    EXPECT_EQ(3, VorlexaTest::runToEnd(noSlide, 0, 50));
    EXPECT_EQ(6u, log.count(ANDROID_LOG_ERROR, "VXSpriteAnimation::initialize : image or slide is NULL !!!"));
}
