/*
 * Spawns one emitter's particles and steps them frame by frame. The setters only store
 * base-and-spread ranges; validate turns them into particles, so it has to run after them and
 * before the first update. Each update then advances a small state counter, runs the owned scale
 * animation and passes the spawned particles to the borrowed updater. The scale animation comes
 * back through a registered writer into setChangeScale. Random values come from lrand48, so their
 * order depends on that generator's process-wide state.
 */
#include "Particle/VXParticles.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "Animation/VXKeyFrameAnimation.h"
#include "Animation/VXPropertyAnimation.h"
#include "BaseType/VXLog.h"
#include "Particle/VXParticle.h"
#include "Particle/VXParticleUpdater.h"

namespace VorlexaAnimation {

namespace {

// lrand48 gives 0 .. 2^31 - 1, so it fits a signed 32-bit remainder.
int32_t nextRandom() { return static_cast<int32_t>(lrand48()); }

// Base plus a random offset in thousandths strictly inside (-spread / 2, spread / 2).
// A spread whose half in thousandths is 0 (below 0.002, or not a number) draws
// nothing; the scaled spread is clamped to the int range before the cast.
float drawValue(float base, float spread) {
    // Written as a negated comparison so that a NaN spread also ends here.
    if (!(spread > 0.0f)) return base;
    const float scaled = spread * 1000.0f;
    // 2147483648 is exactly representable as a float while INT32_MAX is not, so this test catches
    // every value, infinity included, whose cast would be undefined.
    const int32_t whole = scaled >= 2147483648.0f ? INT32_MAX : static_cast<int32_t>(scaled);
    const int32_t half = whole / 2;
    if (half == 0) return base;
    // The difference of two even draws gathers around the base instead of spreading flat. A spread
    // of 1.0 gives half = 500, draws of 0 to 499 and so an offset from -0.499 to 0.499.
    const int32_t first = nextRandom() % half;
    const int32_t second = nextRandom() % half;
    return base + static_cast<float>(first - second) / 1000.0f;
}

VXVector3 drawVector(const VXVector3& base, const VXVector3& spread) {
    // Named locals fix the draw order as x, y, z; as constructor arguments the calls could run in
    // an order the compiler picks.
    const float x = drawValue(base.x, spread.x);
    const float y = drawValue(base.y, spread.y);
    const float z = drawValue(base.z, spread.z);
    return VXVector3(x, y, z);
}

float clampUnit(float value) { return std::min(std::max(value, 0.0f), 1.0f); }

void writeChangeScale(VXParticles* particles, const VXVector3& scale) { particles->setChangeScale(scale); }

}  // namespace

// The scale animations reach their emitter through the writer: the animation
// code sits below the particles and knows no emitter.
VXParticles::VXParticles() { VXPropertyAnimation::setParticleScaleWriter(writeChangeScale); }

// Only the animation is owned; the updater is borrowed and stays untouched.
VXParticles::~VXParticles() { delete mScaleAnimation; }

// Assigning a null char pointer to a std::string is undefined, hence the substitution.
void VXParticles::setTextureFileName(const char* name) { mTextureFileName = name != nullptr ? name : ""; }

void VXParticles::setDuration(uint32_t base, uint32_t spread) {
    mLifeBase = base;
    mLifeSpread = spread;
}

void VXParticles::setPosition(const VXVector3& base, const VXVector3& spread) {
    mPositionBase = base;
    mPositionSpread = spread;
}

void VXParticles::setColor(const VXColor& base, const VXColor& spread) {
    mColorBase = base;
    mColorSpread = spread;
}

void VXParticles::setGravity(const VXVector3& base, const VXVector3& spread) {
    mGravityBase = base;
    mGravitySpread = spread;
}

void VXParticles::setForce(const VXVector3& base, const VXVector3& spread) {
    mForceBase = base;
    mForceSpread = spread;
}

void VXParticles::setParticleSize(const VXVector3& base, const VXVector3& spread) {
    mSizeBase = base;
    mSizeSpread = spread;
}

void VXParticles::setMass(float base, float spread) {
    mMassBase = base;
    mMassSpread = spread;
}

uint32_t VXParticles::drawLife() {
    // Half of the largest uint32_t is 2147483647, so the casts below stay positive. With base 2000
    // and spread 1000 the life falls between 1501 and 2499 ms.
    const uint32_t half = mLifeSpread / 2;
    if (half == 0) return mLifeBase;
    const int64_t first = nextRandom() % static_cast<int32_t>(half);
    const int64_t second = nextRandom() % static_cast<int32_t>(half);
    // A spread wider than twice the base can reach below zero: such a particle
    // lives 0 ms rather than wrapping to some 49 days and keeping the effect alive.
    const int64_t life = static_cast<int64_t>(mLifeBase) + (first - second);
    return static_cast<uint32_t>(std::min<int64_t>(std::max<int64_t>(life, 0), UINT32_MAX));
}

bool VXParticles::validate() {
    // Cleared before any check, so each early return leaves an empty emitter and a duration of 0.
    mParticles.reset();
    mSpawnedCount = 0;
    mDuration = 0;
    if (mParticleCount == 0) return true;
    if (mParticleCount > kMaxParticleCount) {
        VXLog::error("VXParticles::validate : %u particles are above the bound of %u per emitter !!!",
                     static_cast<unsigned>(mParticleCount), static_cast<unsigned>(kMaxParticleCount));
        return false;
    }
    if (!mParticles.allocate(mParticleCount)) {
        VXLog::error("VXParticles::validate : no memory for %u particles !!!", static_cast<unsigned>(mParticleCount));
        return false;
    }
    // Set only once the allocation has succeeded, because the loops here, in update and in
    // setChangeScale trust it as the array length.
    mSpawnedCount = mParticleCount;
    for (uint32_t i = 0; i < mSpawnedCount; ++i) {
        VXParticle& p = mParticles[i];
        p.active = true;
        p.life = drawLife();
        mDuration = std::max(mDuration, p.life);
        p.position = drawVector(mPositionBase, mPositionSpread);
        // Clamped after the draw, since a base near 0 or 1 plus its offset can leave the colour
        // range.
        p.color.r = clampUnit(drawValue(mColorBase.r, mColorSpread.r));
        p.color.g = clampUnit(drawValue(mColorBase.g, mColorSpread.g));
        p.color.b = clampUnit(drawValue(mColorBase.b, mColorSpread.b));
        p.color.a = clampUnit(drawValue(mColorBase.a, mColorSpread.a));
        p.gravity = drawVector(mGravityBase, mGravitySpread);
        p.force = drawVector(mForceBase, mForceSpread);
        p.mass = drawValue(mMassBase, mMassSpread);
        const VXVector3 size = drawVector(mSizeBase, mSizeSpread);
        p.size = VXVector3(std::max(size.x, 0.0f), std::max(size.y, 0.0f), std::max(size.z, 0.0f));
        // Kept apart from size so that scaling starts from the spawned value each time.
        p.baseSize = p.size;
    }
    return true;
}

void VXParticles::update(uint32_t now) {
    if (mState == 3) return;
    // The first call records the start time and the second moves to state 2; later calls leave the
    // state alone.
    if (mState == 0) {
        mState = 1;
        mStartTime = now;
    } else if (mState == 1) {
        mState = 2;
    }
    if (mScaleAnimation != nullptr) {
        unsigned int time = now;
        mScaleAnimation->update(time);
    }
    // Without an updater the particles do not move, though the state and the scale animation have
    // already advanced.
    if (mUpdater == nullptr) return;
    for (uint32_t i = 0; i < mSpawnedCount; ++i) mUpdater->update(&mParticles[i], kStep);
}

void VXParticles::setChangeScale(const VXVector3& scale) {
    // Works from baseSize, so scales do not pile up: a base of 10 scaled by 0.5 and then by 2
    // gives 5 and then 20.
    for (uint32_t i = 0; i < mSpawnedCount; ++i) mParticles[i].size = mParticles[i].baseSize * scale;
}

void VXParticles::setScaleKeyFrameAnimation(VXKeyFrameAnimation* animation) {
    // Passing the held animation again must stop here, or the delete below would free the object
    // that is then stored. Null passes on and simply removes the current one.
    if (animation == mScaleAnimation) return;
    delete mScaleAnimation;
    mScaleAnimation = animation;
    if (animation != nullptr) animation->setParticles(this);
}

}  // namespace VorlexaAnimation
