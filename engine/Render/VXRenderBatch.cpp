#include "Render/VXRenderBatch.h"

#include <GLES2/gl2.h>

#include <cstdint>
#include <cstring>

#include "BaseType/VXLog.h"
#include "Render/VXGLState.h"
#include "Render/VXProgram.h"
#include "Render/VXProgramHandler.h"
#include "Render/VXShaderSources.h"
#include "Render/VXViewport.h"

namespace VorlexaAnimation {

namespace {

// Attribute locations, bound before linking; the names are the sources'.
enum BatchAttribute : int {
    kPosition = 0,
    kView0 = 1,  // to kView0 + 3, one column each
    kColor = 5,
    kCoverage = 6,
    kTexInfo = 7,
    kSizeOffset = 8,
    kOpacity = 9,
    kAttributeCount = 10
};

const char* const kAttributeNames[kAttributeCount] = {
    "aPosition", "aView0", "aView1", "aView2", "aView3", "aColor", "aAACoord", "aTexInfo", "aSizeOffset", "aOpacity",
};

// A vertex: position (x, y, z, 1), the view's 16 floats as stored, colour, then
// for textured kinds the texture region and the size and pivot, then for the
// add kind the opacity. Offsets in floats.
const int kPositionAt = 0;
const int kViewAt = 4;
const int kColorAt = 20;
const int kTexInfoAt = 24;
const int kSizeOffsetAt = 28;
const int kOpacityAt = 32;

const int kFloatsPerVertex[VX_BATCH_KIND_COUNT] = {24, 32, 33};
// The arrays a kind's program reads, the first of kArrays in draw(): the colour
// kind six, the multiply kind eight, the add kind all nine. With its coverage
// constant it reads one attribute more.
const int kArraysUsed[VX_BATCH_KIND_COUNT] = {6, 8, 9};

VXRenderBatch* gInstance = nullptr;

// The vertex buffer holds a whole frame's batches up to this size; a frame of
// more goes on in a new store.
const size_t kFrameBufferBytes = static_cast<size_t>(16) << 20;

const void* bufferOffset(size_t bytes) { return reinterpret_cast<const void*>(static_cast<uintptr_t>(bytes)); }

}  // namespace

VXRenderBatch* VXRenderBatch::getInstance() {
    if (gInstance == nullptr) gInstance = new VXRenderBatch();
    return gInstance;
}

VXRenderBatch::VXRenderBatch()
    : mEnabled(true),
      mBuffersTried(false),
      mVertexBuffer(0),
      mIndexBuffer(0),
      mVertexBufferSize(0),
      mWriteOffset(0),
      mMaxAttributes(-1),
      mCount(0),
      mFloatsPerVertex(0),
      mDrawCount(0),
      mQuadCount(0) {}

void VXRenderBatch::setEnabled(bool enabled) {
    flush();
    mEnabled = enabled;
}

void VXRenderBatch::beginFrame() {
    flush();
    mWriteOffset = 0;
}

void VXRenderBatch::dropGLObjects() {
    for (Program& program : mPrograms) {
        delete program.handler;
        program = Program();
    }
    mBuffersTried = false;
    mVertexBuffer = 0;
    mIndexBuffer = 0;
    mVertexBufferSize = 0;
    mWriteOffset = 0;
    mMaxAttributes = -1;
    mCount = 0;
}

bool VXRenderBatch::accepts(VXBatchKind kind) {
    if (!mEnabled || kind < 0 || kind >= VX_BATCH_KIND_COUNT) return false;
    const Program& program = mPrograms[kind];
    if (program.id != 0) return true;
    if (program.tried) return false;
    return buildBuffers() && buildProgram(kind);
}

void VXRenderBatch::writeQuadIndices(uint16_t* out, uint32_t first, uint32_t count) {
    for (uint32_t q = first; q < first + count; ++q, out += 6) {
        const uint16_t corner = static_cast<uint16_t>(q * 4);
        out[0] = corner;
        out[1] = static_cast<uint16_t>(corner + 1);
        out[2] = static_cast<uint16_t>(corner + 2);
        out[3] = corner;
        out[4] = static_cast<uint16_t>(corner + 2);
        out[5] = static_cast<uint16_t>(corner + 3);
    }
}

bool VXRenderBatch::buildBuffers() {
    if (mBuffersTried) return mVertexBuffer != 0 && mIndexBuffer != 0;
    mBuffersTried = true;
    GLint maxAttributes = 0;
    glGetIntegerv(GL_MAX_VERTEX_ATTRIBS, &maxAttributes);
    mMaxAttributes = maxAttributes;
    VXBuffer<GLushort> indices;
    if (!indices.allocate(static_cast<size_t>(kMaxQuads) * 6)) {
        VXLog::error("VXRenderBatch: no memory for the index buffer, slides draw one by one");
        return false;
    }
    writeQuadIndices(indices.data(), 0, kMaxQuads);
    GLuint names[2] = {0, 0};
    glGenBuffers(2, names);
    if (names[0] == 0 || names[1] == 0) {
        VXLog::error("VXRenderBatch: could not make the vertex buffers, slides draw one by one");
        glDeleteBuffers(2, names);
        return false;
    }
    mVertexBuffer = names[0];
    mIndexBuffer = names[1];
    VXGLState* gl = VXGLState::getInstance();
    gl->bindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    gl->bindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    return true;
}

bool VXRenderBatch::buildProgram(VXBatchKind kind) {
    Program& program = mPrograms[kind];
    program.tried = true;
    // A driver with fewer attributes draws these slides one by one.
    if (mMaxAttributes < kArraysUsed[kind] + 1) return false;
    const int vertex = VXProgram::compileShader(GL_VERTEX_SHADER, VXShaderSources::getBatchVertexSource(kind));
    if (vertex == 0) return false;
    const int fragment = VXProgram::compileShader(GL_FRAGMENT_SHADER, VXShaderSources::getBatchFragmentSource(kind));
    if (fragment == 0) {
        glDeleteShader(static_cast<GLuint>(vertex));
        return false;
    }
    const GLuint id = glCreateProgram();
    if (id != 0) {
        glAttachShader(id, static_cast<GLuint>(vertex));
        glAttachShader(id, static_cast<GLuint>(fragment));
        for (int location = 0; location < kAttributeCount; ++location) {
            glBindAttribLocation(id, static_cast<GLuint>(location), kAttributeNames[location]);
        }
    }
    const bool linked = id != 0 && VXProgram::linkShader(static_cast<int>(id)) == 1;
    glDeleteShader(static_cast<GLuint>(vertex));
    glDeleteShader(static_cast<GLuint>(fragment));
    if (!linked) {
        VXLog::error("VXRenderBatch: %s could not be built, its slides draw one by one",
                     VXShaderSources::getBatchName(kind));
        if (id != 0) glDeleteProgram(id);
        return false;
    }
    program.id = id;
    program.handler = new VXProgramHandler(static_cast<int>(id));
    return true;
}

bool VXRenderBatch::append(const VXBatchQuad& quad) {
    if (mCount == 0) return false;
    const VXBatchQuad& key = mKey;
    if (quad.kind != key.kind || quad.texture != key.texture || quad.blend != key.blend ||
        quad.orthogonal != key.orthogonal || quad.stencilLevel != key.stencilLevel) {
        return false;
    }
    // A full batch is drawn and the next one goes on with the same state.
    if (mCount >= kMaxQuads || !reserve(mCount + 1)) draw();
    writeQuad(quad);
    return true;
}

bool VXRenderBatch::begin(const VXBatchQuad& quad) {
    flush();
    mKey = quad;
    mFloatsPerVertex = kFloatsPerVertex[quad.kind];
    if (!reserve(1)) return false;
    writeQuad(quad);
    return true;
}

bool VXRenderBatch::reserve(int quads) {
    const size_t floatsPerQuad = static_cast<size_t>(mFloatsPerVertex) * 4;
    const size_t needed = static_cast<size_t>(quads) * floatsPerQuad;
    if (needed <= mVertices.size()) return true;
    // Doubled, so a frame of many slides grows the array a few times and the
    // frames after it allocate nothing.
    size_t floats = mVertices.size() * 2;
    const size_t least = static_cast<size_t>(64) * 4 * kFloatsPerVertex[VX_BATCH_TEX_ADD];
    if (floats < least) floats = least;
    if (floats < needed) floats = needed;
    VXBuffer<float> grown;
    if (!grown.allocate(floats)) {
        VXLog::error("VXRenderBatch: no memory for a batch of %d slides", quads);
        return false;
    }
    if (mCount > 0) std::memcpy(grown.data(), mVertices.data(), static_cast<size_t>(mCount) * floatsPerQuad * sizeof(float));
    mVertices = static_cast<VXBuffer<float>&&>(grown);
    return true;
}

void VXRenderBatch::writeQuad(const VXBatchQuad& quad) {
    // The first slide of a batch, also after a full batch was drawn.
    if (mCount == 0) mKey.patch = quad.patch;
    const size_t floatsPerQuad = static_cast<size_t>(mFloatsPerVertex) * 4;
    float* out = mVertices.data() + static_cast<size_t>(mCount) * floatsPerQuad;
    const float* transform = quad.transform->m;
    // The single draw's view: the transform moved back by one (VXRenderPatch::setGeometryUniforms).
    const float viewZ = transform[14] - 1.0f;
    for (int corner = 0; corner < 4; ++corner, out += mFloatsPerVertex) {
        const VXVector3& p = quad.vertices[corner];
        out[kPositionAt + 0] = p.x;
        out[kPositionAt + 1] = p.y;
        out[kPositionAt + 2] = p.z;
        out[kPositionAt + 3] = 1.0f;
        std::memcpy(out + kViewAt, transform, sizeof(quad.transform->m));
        out[kViewAt + 14] = viewZ;
        out[kColorAt + 0] = quad.color.x;
        out[kColorAt + 1] = quad.color.y;
        out[kColorAt + 2] = quad.color.z;
        out[kColorAt + 3] = quad.color.w;
        if (mKey.kind == VX_BATCH_COLOR) continue;
        out[kTexInfoAt + 0] = quad.texInfo.x;
        out[kTexInfoAt + 1] = quad.texInfo.y;
        out[kTexInfoAt + 2] = quad.texInfo.z;
        out[kTexInfoAt + 3] = quad.texInfo.w;
        out[kSizeOffsetAt + 0] = quad.sizeOffset.x;
        out[kSizeOffsetAt + 1] = quad.sizeOffset.y;
        out[kSizeOffsetAt + 2] = quad.sizeOffset.z;
        out[kSizeOffsetAt + 3] = quad.sizeOffset.w;
        if (mKey.kind == VX_BATCH_TEX_ADD) out[kOpacityAt] = quad.opacity;
    }
    ++mCount;
}

void VXRenderBatch::draw() {
    const int count = mCount;
    mCount = 0;
    // Nothing has drawn since the slide was met: its state is still set.
    if (count == 1 && mKey.patch != nullptr) {
        mKey.patch->render();
        return;
    }
    const VXBatchKind kind = mKey.kind;
    const Program& program = mPrograms[kind];
    if (program.id == 0 || mVertexBuffer == 0) return;
    VXGLState* gl = VXGLState::getInstance();
    gl->useProgram(program.id);
    gl->setAttributeConstant(kCoverage, 1.0f);
    VXMatrix projection = VXViewport::getProjection();
    if (mKey.orthogonal) projection.m[11] = 0.0f;
    program.handler->setUniform(VX_UNIFORM_PROJECTION, projection);
    if (kind != VX_BATCH_COLOR) program.handler->setSampler(VX_UNIFORM_SAMPLER0, mKey.texture);
    // As a flat slide draws: no depth test, no culling.
    gl->disable(GL_DEPTH_TEST);
    gl->disable(GL_CULL_FACE);
    VXRenderPatch::applyBlend(mKey.blend);

    const size_t stride = static_cast<size_t>(mFloatsPerVertex) * sizeof(float);
    const size_t bytes = static_cast<size_t>(count) * 4 * stride;
    gl->bindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    // The batches of a frame go one after another, so none overwrites what an
    // earlier draw of the frame may still read (a tiled GPU would copy or wait).
    // A batch that does not fit starts a new store, sized for the frame so far,
    // and the old one stays with the draws that read it.
    if (mWriteOffset + bytes > mVertexBufferSize) {
        size_t size = mWriteOffset + bytes;
        if (size > kFrameBufferBytes) size = kFrameBufferBytes;
        if (size < mVertexBufferSize) size = mVertexBufferSize;
        if (size < bytes) size = bytes;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(size), nullptr, GL_STREAM_DRAW);
        mVertexBufferSize = size;
        mWriteOffset = 0;
    }
    const size_t base = mWriteOffset;
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(base), static_cast<GLsizeiptr>(bytes), mVertices.data());
    mWriteOffset += bytes;
    struct Array {
        int location;
        int components;
        int at;
    };
    static const Array kArrays[] = {
        {kPosition, 4, kPositionAt},      {kView0, 4, kViewAt},         {kView0 + 1, 4, kViewAt + 4},
        {kView0 + 2, 4, kViewAt + 8},     {kView0 + 3, 4, kViewAt + 12}, {kColor, 4, kColorAt},
        {kTexInfo, 4, kTexInfoAt},        {kSizeOffset, 4, kSizeOffsetAt}, {kOpacity, 1, kOpacityAt},
    };
    const int arrays = kArraysUsed[kind];
    for (int i = 0; i < arrays; ++i) {
        const Array& a = kArrays[i];
        gl->enableAttribute(a.location);
        glVertexAttribPointer(static_cast<GLuint>(a.location), a.components, GL_FLOAT, GL_FALSE,
                              static_cast<GLsizei>(stride), bufferOffset(base + static_cast<size_t>(a.at) * sizeof(float)));
    }
    gl->bindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
    gl->drawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_SHORT, nullptr);
    for (int i = 0; i < arrays; ++i) gl->releaseAttribute(kArrays[i].location);
    // Every other drawer hands GL client-side arrays.
    gl->bindBuffer(GL_ARRAY_BUFFER, 0);
    gl->bindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    ++mDrawCount;
    mQuadCount += static_cast<uint64_t>(count);
}

}  // namespace VorlexaAnimation
