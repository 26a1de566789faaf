/*
 * Draws particle effects with a shader program and client-side vertex arrays of its own.
 * initialize() allocates the arrays and links the program; after that each emitter goes through
 * generateRenderCache(), which collects its active particles into the one reused batch, and
 * renderCache(), which sorts the batch and draws it in runs that fit the arrays. Deferred batches
 * are separate heap objects that are deleted once drawn. Program, blend, texture and buffer
 * bindings go through VXGLState, which the other drawers share.
 */
#include "Particle/VXParticleRenderer.h"

#include <GLES2/gl2.h>

#include "BaseType/VXLog.h"
#include "Particle/VXParticle.h"
#include "Particle/VXParticleEffect.h"
#include "Particle/VXParticles.h"
#include "Render/VXGLState.h"
#include "Render/VXProgram.h"
#include "Render/VXTexture.h"
#include "Render/VXTextureManager.h"

namespace VorlexaAnimation {

namespace {

const char* const kVertexSource =
    "uniform mat4 uProjection;\n"
    "uniform mat4 uView;\n"
    "uniform mat4 uWorld;\n"
    "attribute vec3 aPosition;\n"
    "attribute vec4 aColor;\n"
    "attribute vec2 aTexcoord;\n"
    "varying vec4 vColor;\n"
    "varying vec2 vTexcoord;\n"
    "void main() {\n"
    "    vColor = aColor;\n"
    "    vTexcoord = aTexcoord;\n"
    "    gl_Position = uProjection * uView * uWorld * vec4(aPosition, 1.0);\n"
    "}\n";

const char* const kFragmentSource =
    "precision mediump float;\n"
    "uniform vec4 uColor;\n"
    "uniform sampler2D uSampler0;\n"
    "varying vec4 vColor;\n"
    "varying vec2 vTexcoord;\n"
    "void main() {\n"
    "    gl_FragColor = texture2D(uSampler0, vTexcoord) * uColor * vColor;\n"
    "}\n";

// The emitter of an unknown texture draws untextured.
const char* const kUnknownTexture = "Unknown Texture";

const VXMatrix& orIdentity(const VXMatrix* matrix) {
    static const VXMatrix identity;
    return matrix != nullptr ? *matrix : identity;
}

void enableArray(int attribute, GLint size, const void* data) {
    // GL reports -1 for an attribute the linked program does not use; cast to GLuint it would be
    // an invalid index.
    if (attribute < 0) return;
    glVertexAttribPointer(static_cast<GLuint>(attribute), size, GL_FLOAT, GL_FALSE, 0, data);
    VXGLState::getInstance()->enableAttribute(attribute);
}

void disableArray(int attribute) { VXGLState::getInstance()->releaseAttribute(attribute); }

}  // namespace

VXParticleRenderer* VXParticleRenderer::getInstance() {
    static VXParticleRenderer* instance = new VXParticleRenderer();
    return instance;
}

VXParticleRenderer::~VXParticleRenderer() {
    reset();
    freeArrays();
}

void VXParticleRenderer::initialize() { initialize(kDefaultQuadCount); }

bool VXParticleRenderer::initialize(uint32_t quadCount) {
    freeArrays();
    mDrawnCount = 0;
    // The GL names are just forgotten here; finalize() is the call that deletes the objects.
    mProgram = 0;
    mVertexShader = 0;
    mFragmentShader = 0;
    if (quadCount == 0 || quadCount > kMaxQuadCount) {
        VXLog::error("VXParticleRenderer::initialize : %u quads is out of range !!!", static_cast<unsigned>(quadCount));
        return false;
    }
    // Each quad takes 4 vertices and 6 indices, so 100 quads need 400 and 600. The chain stops at
    // the first failure, and freeArrays() then releases whatever was obtained.
    if (!mPositions.allocate(4 * quadCount) || !mColors.allocate(4 * quadCount) ||
        !mTexcoords.allocate(4 * quadCount) || !mIndices.allocateZeroed(6 * quadCount)) {
        VXLog::error("VXParticleRenderer::initialize : no memory for %u quads !!!", static_cast<unsigned>(quadCount));
        freeArrays();
        return false;
    }
    // Set once all four arrays exist, so a nonzero capacity has memory behind it.
    mQuadCapacity = quadCount;
    mVertexCapacity = 4 * quadCount;
    mColorCapacity = 4 * quadCount;
    mTexcoordCapacity = 4 * quadCount;
    mIndexCapacity = 6 * quadCount;
    // If this fails the arrays stay allocated, and renderCache() returns early on the zero
    // program.
    return buildProgram();
}

bool VXParticleRenderer::buildProgram() {
    const GLuint program = glCreateProgram();
    if (program == 0) {
        VXLog::error("VXProgram: Could not create particle program");
        return false;
    }
    const int vertexShader = VXProgram::compileShader(GL_VERTEX_SHADER, kVertexSource);
    // The fragment shader is compiled only if the vertex shader was, so a zero here stands for
    // either failure.
    const int fragmentShader = vertexShader != 0 ? VXProgram::compileShader(GL_FRAGMENT_SHADER, kFragmentSource) : 0;
    if (fragmentShader == 0) {
        if (vertexShader != 0) glDeleteShader(static_cast<GLuint>(vertexShader));
        glDeleteProgram(program);
        return false;
    }
    glAttachShader(program, static_cast<GLuint>(vertexShader));
    glAttachShader(program, static_cast<GLuint>(fragmentShader));
    // Stored before linking because deleteProgram() works from these members when the link fails.
    mProgram = program;
    mVertexShader = static_cast<uint32_t>(vertexShader);
    mFragmentShader = static_cast<uint32_t>(fragmentShader);
    if (VXProgram::linkShader(static_cast<int>(program)) != 1) {
        deleteProgram();
        return false;
    }
    mProjectionLocation = glGetUniformLocation(program, "uProjection");
    mViewLocation = glGetUniformLocation(program, "uView");
    mWorldLocation = glGetUniformLocation(program, "uWorld");
    mColorLocation = glGetUniformLocation(program, "uColor");
    mSamplerLocation = glGetUniformLocation(program, "uSampler0");
    mPositionAttribute = glGetAttribLocation(program, "aPosition");
    mColorAttribute = glGetAttribLocation(program, "aColor");
    mTexcoordAttribute = glGetAttribLocation(program, "aTexcoord");
    return true;
}

void VXParticleRenderer::deleteProgram() {
    if (mProgram == 0) return;
    VXGLState* gl = VXGLState::getInstance();
    // GL keeps a deleted program alive while it is current, so it is unbound first.
    gl->useProgram(0);
    glDetachShader(mProgram, mVertexShader);
    glDetachShader(mProgram, mFragmentShader);
    glDeleteShader(mVertexShader);
    glDeleteShader(mFragmentShader);
    glDeleteProgram(mProgram);
    // GL may give the freed name to a later program, so the state record must not go on treating
    // it as this one.
    gl->forgetProgram(mProgram);
    mProgram = 0;
    mVertexShader = 0;
    mFragmentShader = 0;
}

void VXParticleRenderer::freeArrays() {
    mPositions.reset();
    mColors.reset();
    mTexcoords.reset();
    mIndices.reset();
    mQuadCapacity = 0;
    mVertexCapacity = 0;
    mColorCapacity = 0;
    mTexcoordCapacity = 0;
    mIndexCapacity = 0;
}

// Needs the GL context current, for deleteProgram(); a second call finds nothing to do.
void VXParticleRenderer::finalize() {
    freeArrays();
    reset();
    deleteProgram();
}

void VXParticleRenderer::immediateRender(VXParticleEffect* effect) {
    if (effect == nullptr) return;
    // Each emitter is drawn before the next is collected, because both use the same mBatch.
    for (VXParticles* emitter : effect->getEmitters()) renderCache(generateRenderCache(emitter));
}

void VXParticleRenderer::defferedRender() {
    // Entries are deleted here, so the list must hold heap batches and never the address of
    // mBatch.
    for (VXParticleEffectCache* batch : mDeferredCaches) {
        renderCache(batch);
        delete batch;
    }
    mDeferredCaches.clear();
}

void VXParticleRenderer::reset() {
    for (VXParticleEffectCache* batch : mDeferredCaches) delete batch;
    mDeferredCaches.clear();
}

VXParticleEffectCache* VXParticleRenderer::generateRenderCache(VXParticles* emitter) {
    const VXTexture* texture =
        VXTextureManager::find(emitter != nullptr ? emitter->getTextureFileName().c_str() : kUnknownTexture);
    mBatch.reset(texture != nullptr ? texture->getTextureId() : 0);
    if (emitter == nullptr) return &mBatch;
    const VXParticle* particles = emitter->getParticles();
    const uint32_t count = emitter->getSpawnedCount();
    for (uint32_t i = 0; i < count; ++i) {
        // The index i counts skipped inactive particles too, so it names the place in the emitter,
        // not in the batch.
        if (particles[i].active) mBatch.addParticle(particles[i], i);
    }
    return &mBatch;
}

void VXParticleRenderer::renderCache(VXParticleEffectCache* batch) {
    if (batch == nullptr) return;
    // Passed on every draw, since initialize() may have replaced the arrays.
    batch->setBuffers(mPositions.data(), mColors.data(), mTexcoords.data(), mIndices.data(), mQuadCapacity);
    batch->sort();
    const uint32_t total = batch->getParticleCount();
    if (mPositions == nullptr) {
        batch->build(0);  // logs the missing arrays
        return;
    }
    if (total == 0 || mProgram == 0) return;

    VXGLState* gl = VXGLState::getInstance();
    gl->useProgram(mProgram);
    gl->enable(GL_BLEND);
    if (batch->isAddBlend()) {
        // Colours add up: 0.25 over 0.5 gives 0.75. With GL_ONE as source factor, alpha does not
        // dim the colour.
        gl->blendFunc(GL_ONE, GL_ONE);
    } else {
        gl->blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    gl->activeTexture(1);
    gl->bindTexture(batch->getTextureName());
    // The sampler must name the unit the texture was just bound to.
    glUniform1i(mSamplerLocation, 1);
    glUniformMatrix4fv(mProjectionLocation, 1, GL_FALSE, orIdentity(mProjectionMatrix).m);
    glUniformMatrix4fv(mViewLocation, 1, GL_FALSE, orIdentity(mViewMatrix).m);
    glUniformMatrix4fv(mWorldLocation, 1, GL_FALSE, orIdentity(mWorldMatrix).m);
    const VXVector4& color = batch->getColor();
    glUniform4f(mColorLocation, color.x, color.y, color.z, color.w);
    // The arrays are client memory: no buffer object may stay bound.
    gl->bindBuffer(GL_ARRAY_BUFFER, 0);
    gl->bindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    enableArray(mPositionAttribute, 3, mPositions.data());
    enableArray(mColorAttribute, 4, mColors.data());
    enableArray(mTexcoordAttribute, 2, mTexcoords.data());
    // The driver copies client arrays at the draw, so each run can rewrite them.
    for (uint32_t first = 0; first < total;) {
        const uint32_t count = batch->build(first);
        // A run of zero would leave first unchanged and loop forever.
        if (count == 0) break;
        // 16-bit indices reach 65536 vertices, that is 16384 quads a run.
        gl->drawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * count), GL_UNSIGNED_SHORT, mIndices.data());
        mDrawnCount += count;
        first += count;
    }
    // Left enabled, these would still point into arrays that freeArrays() can release, and a later
    // draw could read them.
    disableArray(mPositionAttribute);
    disableArray(mColorAttribute);
    disableArray(mTexcoordAttribute);
    gl->disable(GL_BLEND);
    // Other drawers bind their textures on unit 0 without choosing it.
    gl->activeTexture(0);
}

}  // namespace VorlexaAnimation
