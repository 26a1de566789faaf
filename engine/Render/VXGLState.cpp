/*
 * Drops GL state calls that would set what the context already holds. Inside a frame each setter
 * asks its Held record, which either confirms the value or stores it and lets the GL call through.
 * Turning arrays off and setting attribute constants are deferred as bits in masks, and beforeDraw
 * settles them just ahead of each draw. The start and end of a frame both forget all records. Code
 * that changes this state directly in mid-frame must call invalidate, or a later request may be
 * skipped wrongly.
 */
#include "Render/VXGLState.h"

#include <GLES2/gl2.h>

#include <cstring>

namespace VorlexaAnimation {

namespace {

// The cached capabilities, by their index in the cache.
int capabilityIndex(unsigned int capability) {
    // These indices must stay in step with the order of kCapabilities in check. The result -1
    // marks a capability that is not cached, which setCapability passes straight to GL.
    switch (capability) {
        case GL_BLEND:
            return 0;
        case GL_DEPTH_TEST:
            return 1;
        case GL_STENCIL_TEST:
            return 2;
        case GL_CULL_FACE:
            return 3;
        default:
            return -1;
    }
}

bool tracked(int location, int limit) { return location >= 0 && location < limit; }

// The location must be 0 to 31, as a shift by 32 or more is undefined; callers test it with
// tracked first. The unsigned 1 keeps location 31 well defined.
uint32_t attributeBit(int location) { return uint32_t(1) << static_cast<unsigned int>(location); }

}  // namespace

VXGLState* VXGLState::mInstance = nullptr;

VXGLState* VXGLState::create() {
    mInstance = new VXGLState();
    return mInstance;
}

VXGLState::VXGLState()
    : mCacheEnabled(true),
      mActive(false),
      mChecking(false),
      mDifferences(0),
      mGeneration(0),
      mEnabledAttributes(0),
      mUsedAttributes(0),
      mConstantKnown(0),
      mConstant{},
      mConstantWanted(0),
      mWantedConstant{} {
    // The masks are zero by now, so this makes no GL call. It moves the generation to 1, which
    // leaves 0 free to mean a value that was not remembered in any generation.
    invalidate();
}

// Only the outermost scope begins the frame. A nested one keeps mBegun false, so its destructor
// leaves the frame open for the scope around it.
VXGLState::Frame::Frame() : mBegun(false) {
    VXGLState* state = getInstance();
    if (state->mCacheEnabled && !state->mActive) {
        state->begin();
        mBegun = true;
    }
}

VXGLState::Frame::~Frame() {
    // Does nothing if the frame was already closed by setCacheEnabled(false), since end checks
    // mActive.
    if (mBegun) getInstance()->end();
}

void VXGLState::begin() {
    invalidate();
    mActive = true;
}

void VXGLState::end() {
    if (!mActive) return;
    mActive = false;
    // Also settles deferred work, so an array kept on for a possible next draw does not stay on
    // past the frame.
    invalidate();
}

void VXGLState::setCacheEnabled(bool enabled) {
    // A frame that is open is closed first, so deferred calls still reach GL. Turning the cache on
    // again does not reopen it; caching resumes with the next Frame that begins.
    if (!enabled) end();
    mCacheEnabled = enabled;
}

void VXGLState::invalidate() {
    // Both flushes need the masks that are cleared further down. Arrays go first because
    // applyConstants passes over a location whose array still counts as on.
    disableReleasedAttributes();
    applyConstants();
    // Uniform values remembered under the old number stop counting, so they are sent again too.
    ++mGeneration;
    mProgram.known = false;
    for (Held<bool>& capability : mCapability) capability.known = false;
    mBlendFunc.known = false;
    mDepthFunc.known = false;
    mCullFace.known = false;
    mColorMask.known = false;
    mStencilFunc.known = false;
    mStencilOp.known = false;
    mActiveUnit.known = false;
    for (Held<unsigned int>& texture : mTexture) texture.known = false;
    mArrayBuffer.known = false;
    mElementBuffer.known = false;
    // An array still in use is turned off when it is released (it is not
    // known to be on any more, so that goes to GL at once).
    mEnabledAttributes = 0;
    mConstantKnown = 0;
    // What is still waiting here belongs to arrays in use. It is dropped, so such a constant has
    // to be requested again.
    mConstantWanted = 0;
}

void VXGLState::useProgram(unsigned int program) {
    // holds records the new value as well as testing it, so when it returns false the GL call has
    // to follow, or the record would be wrong. The other setters follow the same pattern.
    if (!mProgram.holds(mActive, program)) glUseProgram(program);
}

// Outside a frame the answer is false even straight after useProgram, because nothing is recorded
// there.
bool VXGLState::isCurrentProgram(unsigned int program) const {
    return mActive && mProgram.known && mProgram.value == program;
}

void VXGLState::forgetProgram(unsigned int program) {
    // Without this, a new program given the same name would pass for the current one and its
    // glUseProgram would be skipped.
    if (mProgram.value == program) mProgram.known = false;
}

void VXGLState::setCapability(unsigned int capability, bool on) {
    const int index = capabilityIndex(capability);
    if (index >= 0 && mCapability[index].holds(mActive, on)) return;
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

void VXGLState::enable(unsigned int capability) { setCapability(capability, true); }

void VXGLState::disable(unsigned int capability) { setCapability(capability, false); }

void VXGLState::blendFunc(unsigned int source, unsigned int destination) {
    if (!mBlendFunc.holds(mActive, {source, destination})) glBlendFunc(source, destination);
}

void VXGLState::depthFunc(unsigned int function) {
    if (!mDepthFunc.holds(mActive, function)) glDepthFunc(function);
}

void VXGLState::cullFace(unsigned int mode) {
    if (!mCullFace.holds(mActive, mode)) glCullFace(mode);
}

void VXGLState::colorMask(bool red, bool green, bool blue, bool alpha) {
    if (mColorMask.holds(mActive, {red, green, blue, alpha})) return;
    glColorMask(red ? GL_TRUE : GL_FALSE, green ? GL_TRUE : GL_FALSE, blue ? GL_TRUE : GL_FALSE,
                alpha ? GL_TRUE : GL_FALSE);
}

void VXGLState::stencilFunc(unsigned int function, int reference, unsigned int mask) {
    // The cast lets the reference share one array with the other two values. Each int maps to its
    // own unsigned value, so negative references still compare correctly.
    if (!mStencilFunc.holds(mActive, {function, static_cast<unsigned int>(reference), mask})) {
        glStencilFunc(function, reference, mask);
    }
}

void VXGLState::stencilOp(unsigned int fail, unsigned int depthFail, unsigned int pass) {
    if (!mStencilOp.holds(mActive, {fail, depthFail, pass})) glStencilOp(fail, depthFail, pass);
}

void VXGLState::activeTexture(unsigned int unit) {
    if (mActiveUnit.holds(mActive, unit)) return;
    // The bindings of a unit beyond those tracked are not followed.
    if (unit >= kTextureUnits) mActiveUnit.known = false;
    glActiveTexture(GL_TEXTURE0 + unit);
}

void VXGLState::bindTexture(unsigned int texture) {
    // While the active unit is unknown, so is the unit bound to.
    if (mActiveUnit.known && mTexture[mActiveUnit.value].holds(mActive, texture)) return;
    glBindTexture(GL_TEXTURE_2D, texture);
}

void VXGLState::deleteTextures(int count, const unsigned int* textures) {
    if (count <= 0 || textures == nullptr) return;
    glDeleteTextures(count, textures);
    // GL binds 0 wherever a deleted texture was bound; a later texture may get the same name.
    for (int i = 0; i < count; ++i) {
        if (textures[i] == 0) continue;
        for (Held<unsigned int>& bound : mTexture) {
            // If unit 2 held texture 7 and 7 is deleted, a new texture may also be named 7. With 0
            // recorded here, binding it reaches GL instead of being skipped. Records that are not
            // known may be changed too, as their value is not used.
            if (bound.value == textures[i]) bound.value = 0;
        }
    }
}

void VXGLState::bindBuffer(unsigned int target, unsigned int buffer) {
    Held<unsigned int>* bound = target == GL_ARRAY_BUFFER           ? &mArrayBuffer
                                : target == GL_ELEMENT_ARRAY_BUFFER ? &mElementBuffer
                                                                    : nullptr;
    // The two targets have separate records, so binding one leaves the other known.
    if (bound != nullptr && bound->holds(mActive, buffer)) return;
    glBindBuffer(target, buffer);
}

void VXGLState::enableAttribute(int location) {
    if (location < 0) return;
    if (mActive && tracked(location, kTrackedAttributes)) {
        const uint32_t bit = attributeBit(location);
        // Set before the early return, so an array released and then enabled again between two
        // draws survives the clean-up of the next draw without any GL call.
        mUsedAttributes |= bit;
        if ((mEnabledAttributes & bit) != 0) return;
        mEnabledAttributes |= bit;
    }
    glEnableVertexAttribArray(static_cast<GLuint>(location));
}

void VXGLState::releaseAttribute(int location) {
    if (location < 0) return;
    if (tracked(location, kTrackedAttributes)) {
        const uint32_t bit = attributeBit(location);
        mUsedAttributes &= ~bit;
        // Left on for the next draw, which turns it off unless it uses it too.
        if (mActive && (mEnabledAttributes & bit) != 0) return;
        mEnabledAttributes &= ~bit;
    }
    glDisableVertexAttribArray(static_cast<GLuint>(location));
}

void VXGLState::disableReleasedAttributes() {
    // With arrays 0, 1 and 3 on and only 0 in use, the bits left are those of 1 and 3. Both are
    // turned off, and the loop ends once no bit remains.
    uint32_t released = mEnabledAttributes & ~mUsedAttributes;
    for (int location = 0; released != 0; ++location) {
        const uint32_t bit = attributeBit(location);
        if ((released & bit) == 0) continue;
        glDisableVertexAttribArray(static_cast<GLuint>(location));
        released &= ~bit;
    }
    mEnabledAttributes &= mUsedAttributes;
}

void VXGLState::setAttributeConstant(int location, float value) {
    if (location < 0) return;
    if (mActive && tracked(location, kTrackedAttributes)) {
        mConstantWanted |= attributeBit(location);
        // A second request for the same location before it is applied replaces the first, so only
        // the last value can reach GL.
        mWantedConstant[location] = value;
        return;
    }
    glVertexAttrib1f(static_cast<GLuint>(location), value);
}

void VXGLState::applyConstants() {
    // A constant whose array is on keeps its bit and waits for a later draw that has the array
    // off.
    uint32_t due = mConstantWanted & ~mEnabledAttributes;
    for (int location = 0; due != 0; ++location) {
        const uint32_t bit = attributeBit(location);
        if ((due & bit) == 0) continue;
        due &= ~bit;
        mConstantWanted &= ~bit;
        const float value = mWantedConstant[location];
        // Bit for bit: -0 is not 0, and a NaN is the NaN it was.
        if ((mConstantKnown & bit) != 0 && std::memcmp(&mConstant[location], &value, sizeof(value)) == 0) continue;
        mConstantKnown |= bit;
        mConstant[location] = value;
        glVertexAttrib1f(static_cast<GLuint>(location), value);
    }
}

void VXGLState::beforeDraw() {
    if (!mActive) return;
    // The order matters: a location released since the last draw must lose its array first, or its
    // constant would be held back from the very draw that reads it. The check follows both, when
    // the records and GL should agree.
    disableReleasedAttributes();
    applyConstants();
    if (mChecking) check();
    // The value of an attribute read from an array is left undefined by the draw.
    mConstantKnown &= ~mEnabledAttributes;
}

// Only reads from GL, so it does not disturb the draw about to happen. Records that are not known
// are passed over, and the count adds up over all checked draws.
void VXGLState::check() {
    uint64_t differences = 0;
    auto integer = [](GLenum name) {
        GLint value[4] = {0, 0, 0, 0};
        glGetIntegerv(name, value);
        return static_cast<unsigned int>(value[0]);
    };
    auto differs = [&](bool known, unsigned int expected, GLenum name) {
        if (known && integer(name) != expected) ++differences;
    };
    differs(mProgram.known, mProgram.value, GL_CURRENT_PROGRAM);
    // In the order of capabilityIndex, as both index mCapability.
    static const GLenum kCapabilities[kCapabilityCount] = {GL_BLEND, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_CULL_FACE};
    for (int i = 0; i < kCapabilityCount; ++i) {
        if (mCapability[i].known && (glIsEnabled(kCapabilities[i]) == GL_TRUE) != mCapability[i].value) ++differences;
    }
    // Only the RGB factors are read; glBlendFunc gives the alpha factors the same pair.
    differs(mBlendFunc.known, mBlendFunc.value[0], GL_BLEND_SRC_RGB);
    differs(mBlendFunc.known, mBlendFunc.value[1], GL_BLEND_DST_RGB);
    differs(mDepthFunc.known, mDepthFunc.value, GL_DEPTH_FUNC);
    differs(mCullFace.known, mCullFace.value, GL_CULL_FACE_MODE);
    if (mColorMask.known) {
        GLboolean mask[4] = {GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE};
        glGetBooleanv(GL_COLOR_WRITEMASK, mask);
        for (int i = 0; i < 4; ++i) {
            if ((mask[i] == GL_TRUE) != mColorMask.value[i]) ++differences;
        }
    }
    differs(mStencilFunc.known, mStencilFunc.value[0], GL_STENCIL_FUNC);
    differs(mStencilFunc.known, mStencilFunc.value[1], GL_STENCIL_REF);
    // Of the mask only the bits of an 8-bit stencil buffer are compared.
    if (mStencilFunc.known && ((integer(GL_STENCIL_VALUE_MASK) ^ mStencilFunc.value[2]) & 0xFFu) != 0) ++differences;
    differs(mStencilOp.known, mStencilOp.value[0], GL_STENCIL_FAIL);
    differs(mStencilOp.known, mStencilOp.value[1], GL_STENCIL_PASS_DEPTH_FAIL);
    differs(mStencilOp.known, mStencilOp.value[2], GL_STENCIL_PASS_DEPTH_PASS);
    // The record holds the unit's index while GL reports the enum, hence the added GL_TEXTURE0.
    differs(mActiveUnit.known, GL_TEXTURE0 + mActiveUnit.value, GL_ACTIVE_TEXTURE);
    // Only the active unit's texture can be read without changing the unit.
    if (mActiveUnit.known) {
        const Held<unsigned int>& bound = mTexture[mActiveUnit.value];
        differs(bound.known, bound.value, GL_TEXTURE_BINDING_2D);
    }
    differs(mArrayBuffer.known, mArrayBuffer.value, GL_ARRAY_BUFFER_BINDING);
    differs(mElementBuffer.known, mElementBuffer.value, GL_ELEMENT_ARRAY_BUFFER_BINDING);
    for (int location = 0; location < kTrackedAttributes; ++location) {
        const uint32_t bit = attributeBit(location);
        // Compared one way only: an array that is on in GL but not in the mask is not counted.
        if ((mEnabledAttributes & bit) != 0) {
            GLint enabled = GL_FALSE;
            glGetVertexAttribiv(static_cast<GLuint>(location), GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
            if (enabled != GL_TRUE) ++differences;
        }
        if ((mConstantKnown & bit) != 0) {
            GLfloat value[4] = {0, 0, 0, 0};
            glGetVertexAttribfv(static_cast<GLuint>(location), GL_CURRENT_VERTEX_ATTRIB, value);
            // The first component is enough, since glVertexAttrib1f fixes the other three at 0, 0
            // and 1.
            if (std::memcmp(&value[0], &mConstant[location], sizeof(float)) != 0) ++differences;
        }
    }
    mDifferences += differences;
}

void VXGLState::drawArrays(unsigned int mode, int first, int count) {
    // Has to be the last step before the draw, when it is settled which arrays are in use and
    // which constants are wanted.
    beforeDraw();
    glDrawArrays(mode, first, count);
}

// With an element buffer bound, GL reads indices as a byte offset into it, otherwise as a pointer
// to memory.
void VXGLState::drawElements(unsigned int mode, int count, unsigned int type, const void* indices) {
    beforeDraw();
    glDrawElements(mode, count, type, indices);
}

}  // namespace VorlexaAnimation
