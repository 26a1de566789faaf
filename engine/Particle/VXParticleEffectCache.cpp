/*
 * Collects the particles of one emitter, orders them by depth and expands them into quads.
 * addParticle() packs a depth rank and a list index into one integer, sort() reorders those
 * integers while the particle list stays put, and build() follows them to write one array-full per
 * call. The particles are read again in build(), so they must outlive it.
 */
#include "Particle/VXParticleEffectCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "BaseType/VXLog.h"
#include "Particle/VXParticle.h"
#include "Render/VXRenderBatch.h"

namespace VorlexaAnimation {

namespace {

// Ascending with greater distance: the float's bits turned into an unsigned
// rank that orders like the number, reversed; NaN ranks last, and -0 as +0.
uint32_t depthRank(float distance) {
    if (std::isnan(distance)) return UINT32_MAX;
    // -0 equals +0, so this rewrites both to the same bits.
    if (distance == 0.0f) distance = 0.0f;
    uint32_t bits = 0;
    memcpy(&bits, &distance, sizeof bits);
    // Setting the sign bit lifts positives above negatives, and inverting negatives reverses their
    // order. Distance 1 (0x3F800000) returns 0x407FFFFF and distance 2 returns 0x3FFFFFFF, so the
    // farther one sorts first.
    const uint32_t ascending = (bits & 0x80000000u) != 0 ? ~bits : (bits | 0x80000000u);
    // Only a NaN's bits could reach UINT32_MAX here.
    return ~ascending;
}

}  // namespace

VXParticleEffectCache::~VXParticleEffectCache() = default;

void VXParticleEffectCache::reset(uint32_t textureName) {
    mParticles.clear();
    mDrawOrder.clear();
    mTextureName = textureName;
    mColor = VXVector4(1, 1, 1, 1);
    mAddBlend = true;
}

void VXParticleEffectCache::addParticle(const VXParticle& particle, uint32_t order) {
    VXParticleCache cache;
    cache.position = &particle.position;
    cache.color = &particle.color;
    cache.size = &particle.size;
    // A particle at z = -5 gets distance 5.
    cache.distance = particle.position.dot(VXVector3(0, 0, -1));
    cache.order = order;
    const uint64_t index = mParticles.size();
    mParticles.push_back(cache);
    mDrawOrder.push_back(static_cast<uint64_t>(depthRank(cache.distance)) << 32 | index);
}

void VXParticleEffectCache::sort() {
    const size_t count = mDrawOrder.size();
    if (count < 2) return;
    mSortScratch.resize(count);
    uint64_t* from = mDrawOrder.data();
    uint64_t* to = mSortScratch.data();
    // Least significant byte of the rank first; each pass is stable, so equal
    // ranks stay in the order of addition.
    for (int shift = 32; shift < 64; shift += 8) {
        size_t slots[256] = {};
        for (size_t i = 0; i < count; ++i) ++slots[(from[i] >> shift) & 0xFF];
        // All ranks share this byte (particles on one plane share them all).
        if (slots[(from[0] >> shift) & 0xFF] == count) continue;
        // Counts become start offsets: 2, 0, 3 turn into 0, 2, 2.
        size_t offset = 0;
        for (size_t& slot : slots) {
            const size_t size = slot;
            slot = offset;
            offset += size;
        }
        for (size_t i = 0; i < count; ++i) to[slots[(from[i] >> shift) & 0xFF]++] = from[i];
        std::swap(from, to);
    }
    // Skipped passes do not swap, so the result may lie in either buffer; after an odd number of
    // passes it is copied back.
    if (from != mDrawOrder.data()) std::copy(from, from + count, mDrawOrder.data());
}

void VXParticleEffectCache::setBuffers(VXVector3* positions, VXVector4* colors, VXVector2* texcoords,
                                       uint16_t* indices, uint32_t capacity) {
    mPositions = positions;
    mColors = colors;
    mTexcoords = texcoords;
    mIndices = indices;
    mCapacity = capacity;
}

uint32_t VXParticleEffectCache::build(uint32_t first) {
    if (mPositions == nullptr) {
        VXLog::error("m_pVertexBuffer is NULL");
        return 0;
    }
    if (mColors == nullptr || mTexcoords == nullptr || mIndices == nullptr) return 0;
    const uint32_t total = getParticleCount();
    if (first >= total) return 0;
    // With 2500 particles and room for 1000, calls with first at 0, 1000 and 2000 write 1000, 1000
    // and 500 quads.
    const uint32_t count = std::min(total - first, mCapacity);
    VXVector3 right(1, 0, 0);
    VXVector3 up(0, 1, 0);
    if (mViewMatrix != nullptr) {
        const VXMatrix inverse = mViewMatrix->inverse();
        right = VXVector3(inverse.m[0], inverse.m[1], inverse.m[2]);
        up = VXVector3(inverse.m[4], inverse.m[5], inverse.m[6]);
    }
    for (uint32_t k = 0; k < count; ++k) {
        const VXParticleCache& particle = getSortedParticle(first + k);
        const VXVector3& p = *particle.position;
        const VXVector3 r = right * particle.size->x;
        const VXVector3 u = up * particle.size->y;
        VXVector3* quad = mPositions + 4 * k;
        // The corners run top left, top right, bottom right, bottom left, matching the texture
        // coordinates below: with the default axes, size (2, 1) at the origin gives (-2, 1), (2,
        // 1), (2, -1), (-2, -1).
        quad[0] = p - r + u;
        quad[1] = p + r + u;
        quad[2] = p + r - u;
        quad[3] = p - r - u;
        const VXColor& c = *particle.color;
        const VXVector4 color(c.r, c.g, c.b, c.a);
        VXVector4* colors = mColors + 4 * k;
        colors[0] = color;
        colors[1] = color;
        colors[2] = color;
        colors[3] = color;
        VXVector2* texcoords = mTexcoords + 4 * k;
        texcoords[0] = VXVector2(0, 0);
        texcoords[1] = VXVector2(1, 0);
        texcoords[2] = VXVector2(1, 1);
        texcoords[3] = VXVector2(0, 1);
    }
    // Vertex numbering restarts at 0 since each run refills the arrays from slot 0.
    VXRenderBatch::writeQuadIndices(mIndices, 0, count);
    return count;
}

}  // namespace VorlexaAnimation
