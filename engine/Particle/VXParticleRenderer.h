#ifndef VORLEXA_PARTICLE_VXPARTICLERENDERER_H
#define VORLEXA_PARTICLE_VXPARTICLERENDERER_H

#include <cstdint>
#include <vector>

#include "BaseType/VXBuffer.h"
#include "Mathematics/VXMatrix.h"
#include "Mathematics/VXVector2.h"
#include "Mathematics/VXVector3.h"
#include "Mathematics/VXVector4.h"
#include "Particle/VXParticleEffectCache.h"

namespace VorlexaAnimation {

class VXParticleEffect;
class VXParticles;

// Draws particle effects as camera-facing textured quads, added onto the
// frame (GL_ONE, GL_ONE), with a program of its own. The render scene calls
// immediateRender right after a node's own patch, so a node's particles show
// over it and under its children. Each emitter is one batch, sorted far to
// near and drawn through fixed client-side arrays, one indexed draw per
// quadCapacity particles. With identity world and view matrices and the 2D
// projection, positions and half sizes are surface pixels, y down; the slide's
// own transform is not applied.
//
// A singleton that lives for the process; its GL objects are made at surface
// creation and made again after a context loss. GL thread only.
class VXParticleRenderer {
public:
    static constexpr uint32_t kDefaultQuadCount = 500;
    // 4 vertices per quad must stay within 16-bit indices.
    static constexpr uint32_t kMaxQuadCount = 16384;

    static VXParticleRenderer* getInstance();
    virtual ~VXParticleRenderer();
    VXParticleRenderer(const VXParticleRenderer&) = delete;
    VXParticleRenderer& operator=(const VXParticleRenderer&) = delete;

    // initialize(500).
    void initialize();
    // Makes the arrays for quadCount quads and builds the program. GL names
    // held from before are dropped, not deleted: after a context loss they
    // would name objects of the new context. False (logged) when quadCount is
    // 0 or above kMaxQuadCount, memory runs out or the program fails; nothing
    // is drawn then.
    bool initialize(uint32_t quadCount);
    // Frees the arrays and deletes the program and its shaders (current context).
    void finalize();
    // The start of a frame: the drawn count starts again from 0.
    void update() { mDrawnCount = 0; }

    // Borrowed matrices, set every frame by the renderer's camera; a null one
    // counts as identity.
    void setWorldMatrix(const VXMatrix* world) { mWorldMatrix = world; }
    void setViewMatrix(const VXMatrix* view) { mViewMatrix = view; }
    void setProjectionMatrix(const VXMatrix* projection) { mProjectionMatrix = projection; }

    // Draws every emitter of the effect, in list order; null is ignored.
    void immediateRender(VXParticleEffect* effect);
    // Draws and deletes the deferred batches (nothing queues any), once per frame after the scene.
    void defferedRender();
    // Deletes the deferred batches.
    void reset();

    // Refills the renderer's batch with the emitter's active particles and its
    // registered texture (0 when the name is not registered) and returns it.
    // The batch stays the renderer's; the next call refills it.
    VXParticleEffectCache* generateRenderCache(VXParticles* emitter);
    // Sorts the batch and draws it in runs of quadCapacity particles.
    void renderCache(VXParticleEffectCache* batch);

    // Particles drawn since the last update.
    uint32_t getDrawnCount() const { return mDrawnCount; }
    // The linked program, 0 when none.
    uint32_t getProgram() const { return mProgram; }
    uint32_t getQuadCapacity() const { return mQuadCapacity; }
    // The arrays the last run was written into (null before initialize).
    const VXVector3* getPositions() const { return mPositions.data(); }
    const VXVector4* getColors() const { return mColors.data(); }
    const VXVector2* getTexcoords() const { return mTexcoords.data(); }
    const uint16_t* getIndices() const { return mIndices.data(); }

private:
    VXParticleRenderer() = default;
    void freeArrays();
    bool buildProgram();
    void deleteProgram();

    std::vector<VXParticleEffectCache*> mDeferredCaches;
    VXParticleEffectCache mBatch;
    uint32_t mProgram = 0;
    uint32_t mVertexShader = 0;
    uint32_t mFragmentShader = 0;
    // Looked up once per link: they hold until the program is linked again.
    int mProjectionLocation = -1;
    int mViewLocation = -1;
    int mWorldLocation = -1;
    int mColorLocation = -1;
    int mSamplerLocation = -1;
    int mPositionAttribute = -1;
    int mColorAttribute = -1;
    int mTexcoordAttribute = -1;
    uint32_t mQuadCapacity = 0;
    uint32_t mVertexCapacity = 0;
    uint32_t mColorCapacity = 0;
    uint32_t mTexcoordCapacity = 0;
    uint32_t mIndexCapacity = 0;
    VXBuffer<VXVector3> mPositions;
    VXBuffer<VXVector4> mColors;
    VXBuffer<VXVector2> mTexcoords;
    VXBuffer<uint16_t> mIndices;
    uint32_t mDrawnCount = 0;
    const VXMatrix* mWorldMatrix = nullptr;
    const VXMatrix* mViewMatrix = nullptr;
    const VXMatrix* mProjectionMatrix = nullptr;
};

}  // namespace VorlexaAnimation

#endif
