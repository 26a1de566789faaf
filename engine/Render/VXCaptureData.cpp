/*
 * Manages an offscreen target: a colour texture with depth and, where chosen, stencil storage
 * behind a framebuffer. create makes the GL objects, bind attaches and clears them and redirects
 * drawing, and unbind returns to the window surface with the saved viewport size. destroy deletes
 * the objects while drop merely forgets their names. The GL work needs a current context, and a
 * successful bind is to be paired with unbind before the old viewport is needed again. Sizes are
 * kept as floats and cut to whole pixels by one shared function.
 */
#include "Render/VXCaptureData.h"

#include <GLES2/gl2.h>

#include <cstring>

#include "BaseType/VXLog.h"
#include "Render/VXGLState.h"
#include "Render/VXRenderer.h"
#include "Render/VXSlideCapture.h"
#include "Render/VXViewport.h"
#include "Slide/VXProjectionSlide.h"
#include "Slide/VXRenderPartManager.h"

namespace VorlexaAnimation {

namespace {

// GL_DEPTH24_STENCIL8_OES of GL_OES_packed_depth_stencil.
const GLenum kDepth24Stencil8 = 0x88F0;
// Used by both bind and unbind, so the depth range is the same on the target and on the screen.
const float kNear = -1000.0f;
const float kFar = 1000.0f;

// Storage takes the same width and height as the colour texture, as OpenGL ES 2.0 requires equal
// attachment sizes for a complete framebuffer.
GLuint makeRenderbuffer(GLenum format, GLsizei width, GLsizei height) {
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    return name;
}

}  // namespace

// Makes no GL objects, so it needs no context. The size is the outfit's size times its scale: 200
// x 100 at scale 0.5 gives 100 x 50. A null owner leaves the size at its default.
VXCaptureData::VXCaptureData(VXProjectionSlide* owner)
    : mTextureId(0),
      mFramebufferId(0),
      mStencilId(0),
      mDepthId(0),
      mOwner(owner),
      mSavedViewport{0, 0, 0, 0},
      mSavedFramebuffer(0),
      mRefCount(0),
      mBound(false),
      mPackedDepthStencil(false) {
    if (owner != nullptr) {
        const VXSlideOutfit* outfit = owner->getOutfit();
        mSize = VXVector2(outfit->mSize.x * outfit->mScale.x, outfit->mSize.y * outfit->mScale.y);
    }
}

VXCaptureData::~VXCaptureData() { destroy(); }

int VXCaptureData::pixelSide(float side) {
    // Negative sides, those below 1 and NaN all give 0, which create refuses. Fractions are cut,
    // so 100.9 becomes 100.
    if (!(side >= 1.0f)) return 0;
    // Far above any GL limit, and still exact as an int.
    return side < 16777216.0f ? static_cast<int>(side) : 16777216;
}

bool VXCaptureData::hasExtension(const char* extensions, const char* name) {
    if (extensions == nullptr || name == nullptr || *name == '\0') return false;
    const size_t length = std::strlen(name);
    // The search goes on after a rejected match, because the exact name may follow a longer one:
    // looking for "GL_A" in "GL_AB GL_A" fails at the first hit and succeeds at the second.
    for (const char* at = std::strstr(extensions, name); at != nullptr; at = std::strstr(at + 1, name)) {
        // A whole token: a longer name that starts the same does not count.
        const bool starts = at == extensions || at[-1] == ' ';
        // Reading at[length] stays inside the string, since strstr has matched that many
        // characters and the terminator follows at the latest.
        const bool ends = at[length] == '\0' || at[length] == ' ';
        if (starts && ends) return true;
    }
    return false;
}

VXCaptureDepthStencil VXCaptureData::chooseDepthStencil(bool videoCore, bool packedOffered) {
    // Tested first, so the packed format is not chosen there even when the extension is offered.
    if (videoCore) return VX_CAPTURE_DEPTH_ONLY;
    return packedOffered ? VX_CAPTURE_PACKED_DEPTH_STENCIL : VX_CAPTURE_SEPARATE_DEPTH_STENCIL;
}

VXCaptureDepthStencil VXCaptureData::currentDepthStencil() {
    // Without a current context glGetString returns null, which hasExtension counts as not
    // offered.
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return chooseDepthStencil(VXRenderer::isVideoCore(), hasExtension(extensions, "GL_OES_packed_depth_stencil"));
}

bool VXCaptureData::create() { return create(mSize.x, mSize.y); }

bool VXCaptureData::create(float width, float height) { return create(width, height, currentDepthStencil()); }

bool VXCaptureData::create(float width, float height, VXCaptureDepthStencil depthStencil) {
    destroy();
    // Stored before the checks, so after a failure isResized and the create without arguments
    // still work from the size last asked for.
    mSize = VXVector2(width, height);
    const GLsizei w = pixelSide(width);
    const GLsizei h = pixelSide(height);
    // A target without a whole pixel on one side could hold nothing.
    if (w < 1 || h < 1) return false;
    GLint maxTexture = 0;
    GLint maxRenderbuffer = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxRenderbuffer);
    // Texture and renderbuffers share one size, so the smaller of the two limits decides.
    const GLint limit = maxTexture < maxRenderbuffer ? maxTexture : maxRenderbuffer;
    if (w > limit || h > limit) {
        VXLog::error("VXCaptureData::create : %d x %d is above the GL limit %d !!!", w, h, limit);
        return false;
    }

    GLuint texture = 0;
    glGenTextures(1, &texture);
    VXGLState* gl = VXGLState::getInstance();
    gl->bindTexture(texture);
    // OpenGL ES 2.0 samples a texture whose sides are not powers of two only with edge clamping
    // and a filter without mipmaps; other settings would make it read as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The null pointer reserves storage without filling it; the contents are undefined until bind
    // clears them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gl->bindTexture(0);
    mTextureId = texture;

    switch (depthStencil) {
        case VX_CAPTURE_PACKED_DEPTH_STENCIL:
            mDepthId = makeRenderbuffer(kDepth24Stencil8, w, h);
            // Tells bind that this one renderbuffer serves both depth and stencil; mStencilId
            // stays 0, so destroy deletes it once.
            mPackedDepthStencil = true;
            break;
        case VX_CAPTURE_SEPARATE_DEPTH_STENCIL:
            mStencilId = makeRenderbuffer(GL_STENCIL_INDEX8, w, h);
            mDepthId = makeRenderbuffer(GL_DEPTH_COMPONENT16, w, h);
            break;
        case VX_CAPTURE_DEPTH_ONLY:
            mDepthId = makeRenderbuffer(GL_DEPTH_COMPONENT16, w, h);
            break;
    }

    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    mFramebufferId = framebuffer;
    // Success means the names were made, not that the framebuffer is complete: attaching and
    // checking are left to bind.
    return true;
}

void VXCaptureData::destroy() {
    // The names belong to the context that made them, which must be current here. Zero names are
    // skipped, so a second call does nothing more.
    if (mFramebufferId != 0) glDeleteFramebuffers(1, &mFramebufferId);
    if (mStencilId != 0) glDeleteRenderbuffers(1, &mStencilId);
    if (mDepthId != 0) glDeleteRenderbuffers(1, &mDepthId);
    if (mTextureId != 0) VXGLState::getInstance()->deleteTextures(1, &mTextureId);
    drop();
}

// Makes no GL calls, so it also works when the context is gone. Objects that still exist would
// stay allocated, which is why destroy deletes them first. The size and the reference count are
// kept.
void VXCaptureData::drop() {
    mFramebufferId = 0;
    mStencilId = 0;
    mDepthId = 0;
    mTextureId = 0;
    mPackedDepthStencil = false;
    mBound = false;
}

bool VXCaptureData::bind() {
    // Without GL objects there is nothing to draw into; the window surface stays bound.
    if (mFramebufferId == 0) return false;
    // Read before the viewport changes below, as unbind takes the screen size from here.
    glGetIntegerv(GL_VIEWPORT, mSavedViewport);
    mSavedFramebuffer = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebufferId);
    if (mTextureId != 0) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mTextureId, 0);
    const bool videoCore = VXRenderer::isVideoCore();
    if (mPackedDepthStencil) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, mDepthId);
        // The same renderbuffer goes on the second attachment point, because OpenGL ES 2.0 has no
        // combined depth-stencil one.
        if (!videoCore) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, mDepthId);
    } else {
        if (mStencilId != 0 && !videoCore) {
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, mStencilId);
        }
        if (mDepthId != 0) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, mDepthId);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // The frame goes on drawing to the screen.
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(mSavedFramebuffer));
        // Keeps a following unbind from doing anything; the viewport and projection have not been
        // changed yet at this point.
        mBound = false;
        return false;
    }
    mBound = true;
    glViewport(0, 0, pixelSide(mSize.x), pixelSide(mSize.y));
    // The projection uses the uncut size while the viewport uses whole pixels: a side of 100.5 is
    // projected as 100.5 onto 100 pixels.
    VXViewport::setOrtho(mSize.x, mSize.y, kNear, kFar, true);
    const bool stencil = hasStencil() && !videoCore;
    GLbitfield clear = GL_COLOR_BUFFER_BIT;
    if (mDepthId != 0) {
        glClearDepthf(1.0f);
        clear |= GL_DEPTH_BUFFER_BIT;
    }
    if (stencil) {
        glClearStencil(0);
        clear |= GL_STENCIL_BUFFER_BIT;
    }
    const bool translucent = VXRenderPartManager::getInstance()->isTranslucent();
    // With translucency, pixels nothing draws on keep alpha 0 and stay see-through in the texture;
    // otherwise they are opaque black.
    glClearColor(0.0f, 0.0f, 0.0f, translucent ? 0.0f : 1.0f);
    glClear(clear);
    return true;
}

void VXCaptureData::unbind() {
    // Does nothing without a successful bind before it, so the saved values are not applied before
    // they have been read.
    if (!mBound) return;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(mSavedFramebuffer));
    VXGLState::getInstance()->bindTexture(0);
    glViewport(0, 0, mSavedViewport[2], mSavedViewport[3]);
    VXViewport::setOrtho(static_cast<float>(mSavedViewport[2]), static_cast<float>(mSavedViewport[3]), kNear, kFar,
                         false);
    mBound = false;
}

void VXCaptureData::release() {
    --mRefCount;
    // Comes last, and no member is read after it, so this object need not outlive the call.
    if (mRefCount == 0) VXSlideCapture::getInstance()->removeCapture(this);
}

bool VXCaptureData::isResized(float width, float height) const {
    // Compared in whole pixels, so going from 100.2 to 100.9 is no resize, while 100.9 to 101.0
    // is.
    return pixelSide(width) != pixelSide(mSize.x) || pixelSide(height) != pixelSide(mSize.y);
}

}  // namespace VorlexaAnimation
