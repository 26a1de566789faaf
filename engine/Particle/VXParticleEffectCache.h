#ifndef VORLEXA_PARTICLE_VXPARTICLEEFFECTCACHE_H
#define VORLEXA_PARTICLE_VXPARTICLEEFFECTCACHE_H

#include <cstdint>
#include <vector>

#include "Mathematics/VXMatrix.h"
#include "Mathematics/VXVector2.h"
#include "Mathematics/VXVector3.h"
#include "Mathematics/VXVector4.h"
#include "Particle/VXParticleCache.h"

namespace VorlexaAnimation {

struct VXParticle;

// The draw batch of one emitter: its active particles sorted far to near, and
// the quads written from them into the renderer's arrays. The renderer keeps
// one batch and refills it for every emitter, so the particle list keeps its
// capacity and a steady frame allocates nothing.
class VXParticleEffectCache {
public:
    VXParticleEffectCache() = default;
    virtual ~VXParticleEffectCache();
    VXParticleEffectCache(const VXParticleEffectCache&) = delete;
    VXParticleEffectCache& operator=(const VXParticleEffectCache&) = delete;

    // Empties the batch for a new emitter drawn with this GL texture (0: none).
    void reset(uint32_t textureName);
    // Borrows the particle until the next reset.
    void addParticle(const VXParticle& particle, uint32_t order);
    // Greater distance first; a NaN distance (a particle that flew off to NaN)
    // sorts after every number, and ties keep the order of addition. A stable
    // radix sort of integer depth ranks: no comparison of floats, so the order
    // holds whatever the depths, in linear time.
    void sort();
    // The renderer's arrays: capacity quads of 4 positions, colours and
    // texture coordinates and 6 indices.
    void setBuffers(VXVector3* positions, VXVector4* colors, VXVector2* texcoords, uint16_t* indices,
                    uint32_t capacity);
    // Writes the quads of sorted particles first, first + 1, ... into the
    // arrays from slot 0, as many as fit; returns how many (0 without arrays,
    // logged).
    uint32_t build(uint32_t first);

    // Billboard axes: the first two rows of the inverse view matrix, or of
    // identity without one.
    void setViewMatrix(const VXMatrix* view) { mViewMatrix = view; }

    uint32_t getParticleCount() const { return static_cast<uint32_t>(mParticles.size()); }
    // In the order of addition.
    const std::vector<VXParticleCache>& getParticles() const { return mParticles; }
    // The k-th in drawing order (the order of addition until sort).
    const VXParticleCache& getSortedParticle(uint32_t k) const {
        return mParticles[static_cast<uint32_t>(mDrawOrder[k])];
    }
    uint32_t getTextureName() const { return mTextureName; }
    const VXVector4& getColor() const { return mColor; }
    bool isAddBlend() const { return mAddBlend; }

private:
    std::vector<VXParticleCache> mParticles;
    // Per particle: its depth rank in the high half, its index into mParticles
    // in the low half; sorting these integers gives the drawing order.
    std::vector<uint64_t> mDrawOrder;
    // The radix sort's second buffer, kept across frames.
    std::vector<uint64_t> mSortScratch;
    VXVector4 mColor = VXVector4(1, 1, 1, 1);
    uint32_t mTextureName = 0;
    VXVector3* mPositions = nullptr;
    VXVector4* mColors = nullptr;
    VXVector2* mTexcoords = nullptr;
    uint16_t* mIndices = nullptr;
    uint32_t mCapacity = 0;
    const VXMatrix* mViewMatrix = nullptr;
    bool mAddBlend = true;
};

}  // namespace VorlexaAnimation

#endif
