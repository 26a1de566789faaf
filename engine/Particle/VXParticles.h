#ifndef VORLEXA_PARTICLE_VXPARTICLES_H
#define VORLEXA_PARTICLE_VXPARTICLES_H

#include <cstdint>
#include <string>

#include "BaseType/VXBuffer.h"
#include "BaseType/VXColor.h"
#include "Mathematics/VXVector3.h"

namespace VorlexaAnimation {

struct VXParticle;
class VXKeyFrameAnimation;
class VXParticleUpdater;

// One emitter: every particle is spawned once by validate with random values
// inside base-and-spread ranges, then each drawn frame steps all of them by a
// fixed 0.5 through the updater the effect lends. GL thread once it is drawn;
// the JNI layer builds it on an application thread before handing it over.
class VXParticles {
public:
    // The integration step of one drawn frame, whatever the real time between frames.
    static constexpr float kStep = 0.5f;
    // The most particles one emitter may spawn: as many as the largest batch of
    // the renderer holds (VXParticleRenderer::kMaxQuadCount, the quads that
    // 16-bit indices reach), and as many as a whole effect may have.
    static constexpr uint32_t kMaxParticleCount = 16384;

    VXParticles();
    virtual ~VXParticles();
    VXParticles(const VXParticles&) = delete;
    VXParticles& operator=(const VXParticles&) = delete;

    void setParticleCount(uint32_t count) { mParticleCount = count; }
    uint32_t getParticleCount() const { return mParticleCount; }
    // Null leaves the name empty (no texture).
    void setTextureFileName(const char* name);
    const std::string& getTextureFileName() const { return mTextureFileName; }
    // The particle life in milliseconds.
    void setDuration(uint32_t base, uint32_t spread);
    void setPosition(const VXVector3& base, const VXVector3& spread);
    void setColor(const VXColor& base, const VXColor& spread);
    void setGravity(const VXVector3& base, const VXVector3& spread);
    void setForce(const VXVector3& base, const VXVector3& spread);
    void setParticleSize(const VXVector3& base, const VXVector3& spread);
    void setMass(float base, float spread);
    // Borrowed; the effect sets its own before every update.
    void setUpdater(VXParticleUpdater* updater) { mUpdater = updater; }
    VXParticleUpdater* getUpdater() const { return mUpdater; }

    // Spawns the particles (drawing from lrand48), dropping any spawned before.
    // False, with an ERROR line and no particles, for a count above
    // kMaxParticleCount or when memory runs out.
    bool validate();
    // Null until validate; getSpawnedCount entries.
    VXParticle* getParticles() { return mParticles.data(); }
    const VXParticle* getParticles() const { return mParticles.data(); }
    // The particles validate made: the count set then, or 0 when it failed.
    uint32_t getSpawnedCount() const { return mSpawnedCount; }
    // The longest particle life, 0 until validate.
    uint32_t getDuration() const { return mDuration; }
    uint32_t getStartTime() const { return mStartTime; }
    int getState() const { return mState; }

    // The frame step with the draw time: the scale animation, then the updater
    // on every particle in array order.
    void update(uint32_t now);
    // Every particle's size becomes its base size times scale, component-wise:
    // what the scale animation writes.
    void setChangeScale(const VXVector3& scale);
    // The emitter owns the animation (deleting the one held) and becomes its target.
    void setScaleKeyFrameAnimation(VXKeyFrameAnimation* animation);
    VXKeyFrameAnimation* getScaleKeyFrameAnimation() const { return mScaleAnimation; }

private:
    uint32_t drawLife();

    VXParticleUpdater* mUpdater = nullptr;
    VXBuffer<VXParticle> mParticles;
    uint32_t mSpawnedCount = 0;
    uint32_t mDuration = 0;
    uint32_t mStartTime = 0;
    std::string mTextureFileName;
    uint32_t mParticleCount = 0;
    uint32_t mLifeBase = 0;
    uint32_t mLifeSpread = 0;
    VXVector3 mPositionBase;
    VXVector3 mPositionSpread;
    VXColor mColorBase;
    VXColor mColorSpread;
    VXVector3 mGravityBase;
    VXVector3 mGravitySpread;
    VXVector3 mForceBase;
    VXVector3 mForceSpread;
    float mMassBase = 1.0f;
    float mMassSpread = 0.0f;
    VXVector3 mSizeBase;
    VXVector3 mSizeSpread;
    // 0 new, 1 started, 2 running; 3 (ended) is never entered by the emitter itself.
    int mState = 0;
    VXKeyFrameAnimation* mScaleAnimation = nullptr;
};

}  // namespace VorlexaAnimation

#endif
