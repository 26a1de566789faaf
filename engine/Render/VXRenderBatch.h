#ifndef VORLEXA_RENDER_VXRENDERBATCH_H
#define VORLEXA_RENDER_VXRENDERBATCH_H

#include <cstdint>

#include "BaseType/VXBuffer.h"
#include "Mathematics/VXMatrix.h"
#include "Mathematics/VXVector3.h"
#include "Mathematics/VXVector4.h"
#include "Render/VXProgramTypes.h"
#include "Render/VXRenderPatch.h"

namespace VorlexaAnimation {

class VXProgramHandler;
class VXRenderPatch;

// One plain quad slide as a batch takes it: what its single draw would set as
// uniforms, and the state its draw needs. Filled by VXRenderPatch::batchQuad.
struct VXBatchQuad {
    // Draws the slide when it stays alone in its batch.
    VXRenderPatch* patch = nullptr;
    VXBatchKind kind = VX_BATCH_COLOR;
    unsigned int texture = 0;
    VXPatchBlend blend = VX_PATCH_BLEND_OFF;
    // The projection without perspective.
    bool orthogonal = false;
    // The clip depth the walk draws it at.
    int stencilLevel = 0;
    // The mesh's four corners, a fan.
    const VXVector3* vertices = nullptr;
    // The mesh's transform, read when the quad is added; the draw's view matrix
    // is it moved back by one.
    const VXMatrix* transform = nullptr;
    VXVector4 color;
    // Texture region (offset, size) and the slide's size and pivot, for textured kinds.
    VXVector4 texInfo;
    VXVector4 sizeOffset;
    // The add programs' opacity.
    float opacity = 1.0f;
};

// Consecutive plain quad slides that share program, texture, blend, projection
// and clip depth, drawn with one draw call from one vertex buffer. GLES 2.0 has
// no instancing, so every vertex carries what the single draw sets as uniforms;
// the batch programs (VXShaderSources) do the single draw's arithmetic on it,
// so a batch draws the very pixels its slides draw one by one. The render scene
// appends the slides of its walk and flushes before anything else draws. A
// slide left alone in its batch draws as any other slide, through its patch.
//
// Programs and buffers are made on the first batch in a context; a context
// whose driver cannot build them (or has too few vertex attributes for a kind)
// draws those slides one by one. GL thread only; grows its arrays to the
// largest frame seen and allocates nothing after.
class VXRenderBatch {
public:
    // Made on the GL thread at its first use and kept for the life of the process.
    static VXRenderBatch* getInstance();
    VXRenderBatch(const VXRenderBatch&) = delete;
    VXRenderBatch& operator=(const VXRenderBatch&) = delete;

    // For tests: off, every slide draws on its own. On by default.
    void setEnabled(bool enabled);
    bool isEnabled() const { return mEnabled; }

    // Whether slides of the kind can be batched in the current context; builds
    // the programs and buffers on the first ask.
    bool accepts(VXBatchKind kind);
    // Adds the quad to the pending batch when it matches it; false when there
    // is none or it does not match (flush, set the state, then begin).
    bool append(const VXBatchQuad& quad);
    // Starts a batch with the quad; a pending one is drawn first. False when
    // memory runs out: the slide is then drawn on its own.
    bool begin(const VXBatchQuad& quad);
    // Draws the pending batch, if any.
    void flush() {
        if (mCount > 0) draw();
    }
    // A new frame: its batches fill the vertex buffer from the start.
    void beginFrame();

    // After a context loss every name held belongs to the lost context: forget
    // them, unflushed slides too; the next batch builds afresh.
    void dropGLObjects();

    // For tests: batched draws made (of two slides or more) and slides drawn in
    // them since the process began.
    uint64_t getDrawCount() const { return mDrawCount; }
    uint64_t getQuadCount() const { return mQuadCount; }

    // Indices of quads first ... first + count - 1, each the fan of its four
    // corners as two triangles (0 1 2, 0 2 3), six a quad.
    static void writeQuadIndices(uint16_t* out, uint32_t first, uint32_t count);

    // The largest number of slides in one draw (16-bit indices, four vertices a slide).
    static const int kMaxQuads = 16384;

private:
    VXRenderBatch();
    // Compiles and links the kind's program; false after a failure (logged once per context).
    bool buildProgram(VXBatchKind kind);
    bool buildBuffers();
    // Room for that many quads of the pending kind, the quads written kept.
    bool reserve(int quads);
    // Needs room for one more quad.
    void writeQuad(const VXBatchQuad& quad);
    void draw();

    struct Program {
        unsigned int id = 0;
        VXProgramHandler* handler = nullptr;
        bool tried = false;
    };

    bool mEnabled;
    Program mPrograms[VX_BATCH_KIND_COUNT];
    bool mBuffersTried;
    unsigned int mVertexBuffer;
    unsigned int mIndexBuffer;
    // Bytes the vertex buffer holds.
    size_t mVertexBufferSize;
    // Where the frame's next batch goes in the vertex buffer.
    size_t mWriteOffset;
    int mMaxAttributes;

    // The pending batch: its first quad's key, its slides' vertices.
    VXBatchQuad mKey;
    int mCount;
    int mFloatsPerVertex;
    VXBuffer<float> mVertices;

    uint64_t mDrawCount;
    uint64_t mQuadCount;
};

}  // namespace VorlexaAnimation

#endif
