/*
 * Turns the eased fraction into a cell number of a sprite sheet and points the slide's texture
 * region at that cell. Settings are merely stored when given; the first applied frame validates
 * them, derives the grid and hands the sheet to the slide. Live animations are kept in a shared
 * registry, whose mutex also guards the sheet pointers, so that freeing an image can clear it from
 * the animations using it.
 */
#include "Animation/VXSpriteAnimation.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <mutex>
#include <new>

#include "BaseType/VXImage.h"
#include "BaseType/VXInstanceRegistry.h"
#include "BaseType/VXLog.h"
#include "BaseType/VXRect.h"
#include "Slide/VXBeamedSlide.h"

namespace VorlexaAnimation {

namespace {

// Every sprite animation from its construction to its destruction. Never
// destroyed, as the engine's singletons.
VXInstanceRegistry<VXSpriteAnimation>& liveSprites() {
    // The pointer is never deleted, so an animation destroyed late in process exit can still leave
    // the registry.
    static VXInstanceRegistry<VXSpriteAnimation>* const sprites = new VXInstanceRegistry<VXSpriteAnimation>();
    return *sprites;
}

// The cell offset for the fraction.  Overshooting curves reach cells outside
// the interval; the conversion stays defined whatever the float (NaN gives 0).
int64_t frameOffset(float offset) {
    constexpr float kLimit = 1.0e9f;
    if (offset != offset) {
        return 0;
    }
    // Converting a float beyond the integer's range is undefined, so large values and infinities
    // are cut off before the cast.
    if (offset >= kLimit) {
        return static_cast<int64_t>(kLimit);
    }
    if (offset <= -kLimit) {
        return -static_cast<int64_t>(kLimit);
    }
    // The cast drops the fraction towards zero: for frames 0 to 7, fraction 0.5 gives 3.5 and so
    // offset 3; for 7 to 0 it gives -3.5 and so -3, which is frame 4.
    return static_cast<int64_t>(offset);
}

}  // namespace

VXSpriteAnimation::VXSpriteAnimation(PlayType playType)
    : VXAnimation(ANI_CLASS_SPRITE),
      mPlayType(playType),
      mImage(nullptr),
      mFrameWidth(0),
      mFrameHeight(0),
      mStartFrame(-1),
      mEndFrame(-1),
      mCurrentFrame(-1),
      mRows(0),
      mColumns(0),
      mInitialized(false) {
    // Entered last, once the fields are set, because forgetImage may reach the object from another
    // thread as soon as it is listed.
    liveSprites().enter(this);
}

VXSpriteAnimation::~VXSpriteAnimation() { liveSprites().leave(this); }

VXSpriteAnimation* VXSpriteAnimation::create(PlayType playType) {
    return new (std::nothrow) VXSpriteAnimation(playType);
}

VXSpriteAnimation* VXSpriteAnimation::create(PlayType playType, VXImage* image, int frameWidth, int frameHeight) {
    VXSpriteAnimation* animation = create(playType);
    if (animation != nullptr) {
        animation->setImage(image);
        animation->setFrameInfo(frameWidth, frameHeight);
    }
    return animation;
}

void VXSpriteAnimation::setImage(VXImage* image) {
    std::lock_guard<std::mutex> guard(liveSprites().mutex());
    mImage = image;
}

VXImage* VXSpriteAnimation::getImage() const {
    std::lock_guard<std::mutex> guard(liveSprites().mutex());
    return mImage;
}

void VXSpriteAnimation::forgetImage(const VXImage* image) {
    if (image == nullptr) return;
    liveSprites().forEach([image](VXSpriteAnimation* sprite) {
        // Writes the field directly, since setImage locks the registry's mutex itself.
        if (sprite->mImage == image) sprite->mImage = nullptr;
    });
}

void VXSpriteAnimation::setFrameInfo(int frameWidth, int frameHeight) {
    mFrameWidth = frameWidth;
    mFrameHeight = frameHeight;
}

// The range is checked in initialize, as the frame count is unknown until then. With
// PLAY_ALL_FRAMES both values are overwritten there.
void VXSpriteAnimation::setPlayInterval(int startFrame, int endFrame) {
    mStartFrame = startFrame;
    mEndFrame = endFrame;
}

bool VXSpriteAnimation::initialize() {
    // Only the GL thread frees images, so the sheet stays alive for this call.
    VXImage* const image = getImage();
    if (image == nullptr || mBeamedSlide == nullptr) {
        VXLog::error("VXSpriteAnimation::initialize : image or slide is NULL !!!");
        return false;
    }
    // 64-bit sizes keep the cell count from overflowing before it is compared with INT_MAX. In the
    // test below, the checks for cell sizes under 1 come first so that the remainders never divide
    // by zero. An empty image passes the remainder test, as 0 % 64 is 0, and is caught by the
    // comparison with the cell size.
    const int64_t width = image->getWidth();
    const int64_t height = image->getHeight();
    // Every cell must be whole and the grid at least one cell in each direction.
    if (mFrameWidth < 1 || mFrameHeight < 1 || width % mFrameWidth != 0 || height % mFrameHeight != 0 ||
        width < mFrameWidth || height < mFrameHeight || (width / mFrameWidth) * (height / mFrameHeight) > INT_MAX) {
        VXLog::error("Frame width or height is wrong!!!");
        return false;
    }
    // A 256 x 128 sheet with 64 x 64 cells has 4 columns and 2 rows, so valid frames run from 0 to
    // 7.
    const int columns = static_cast<int>(width / mFrameWidth);
    const int rows = static_cast<int>(height / mFrameHeight);
    const int frameCount = rows * columns;
    int startFrame = mStartFrame;
    int endFrame = mEndFrame;
    if (mPlayType == PLAY_ALL_FRAMES) {
        startFrame = 0;
        endFrame = frameCount - 1;
    } else if (startFrame < 0 || startFrame >= frameCount || endFrame < 0 || endFrame >= frameCount) {
        VXLog::error("Frame Interval is invalid value!!!");
        return false;
    }
    // Members change after all checks have passed, so a failed attempt leaves the settings as they
    // were and the next applied frame tries again.
    mColumns = columns;
    mRows = rows;
    mStartFrame = startFrame;
    mEndFrame = endFrame;
    mInitialized = true;
    mBeamedSlide->setImage(image);
    return true;
}

void VXSpriteAnimation::update(unsigned int& now) { updateAndApply(now); }

void VXSpriteAnimation::calculateAndApply(const float& fraction) {
    if (!mInitialized && !initialize()) {
        return;
    }
    if (mBeamedSlide == nullptr) {
        return;
    }
    // The sum is 64-bit because the offset may reach a billion either way; the next line brings it
    // back into int range, not into the play interval.
    const int64_t frame = mStartFrame + frameOffset(static_cast<float>(mEndFrame - mStartFrame) * fraction);
    mCurrentFrame = static_cast<int>(std::min<int64_t>(std::max<int64_t>(frame, INT_MIN), INT_MAX));
    // With 4 columns of 64 x 64 cells, frame 5 is column 1, row 1, and the region starts at (64,
    // 64). A successful initialize guarantees at least one column, so the division is defined.
    const int column = mCurrentFrame % mColumns;
    const int row = mCurrentFrame / mColumns;
    const float width = static_cast<float>(mFrameWidth);
    const float height = static_cast<float>(mFrameHeight);
    mBeamedSlide->setTextureRegion(
        VXRect(width * static_cast<float>(column), height * static_cast<float>(row), width, height));
}

VXAnimation* VXSpriteAnimation::clone() { return cloneOf(*this, mPlayType); }

void VXSpriteAnimation::copy(const VXSpriteAnimation& source) {
    VXAnimation::copy(source);
    mPlayType = source.mPlayType;
    {
        // In one step: a sheet freed meanwhile is forgotten by both or by neither.
        std::lock_guard<std::mutex> guard(liveSprites().mutex());
        // Reads the source's field directly: getImage would lock the same non-recursive mutex
        // again.
        mImage = source.mImage;
    }
    mFrameWidth = source.mFrameWidth;
    mFrameHeight = source.mFrameHeight;
    mStartFrame = source.mStartFrame;
    mEndFrame = source.mEndFrame;
    mCurrentFrame = source.mCurrentFrame;
    // mInitialized is not copied, so a new clone runs initialize itself and gives its own slide
    // the sheet.
    mRows = source.mRows;
    mColumns = source.mColumns;
}

void VXSpriteAnimation::print() { VXLog::info("AniClassType : SpriteAnimation"); }

}  // namespace VorlexaAnimation
