#ifndef VORLEXA_RENDER_VXCAPTUREDATA_H
#define VORLEXA_RENDER_VXCAPTUREDATA_H

#include <cstdint>

#include "Mathematics/VXVector2.h"

namespace VorlexaAnimation {

class VXProjectionSlide;

// How a render target keeps depth and stencil. A VideoCore GPU gets no stencil;
// elsewhere one packed renderbuffer holds both when the driver offers it, since
// some drivers (Mesa) refuse separate depth and stencil renderbuffers.
enum VXCaptureDepthStencil {
    VX_CAPTURE_DEPTH_ONLY = 0,
    VX_CAPTURE_PACKED_DEPTH_STENCIL,
    VX_CAPTURE_SEPARATE_DEPTH_STENCIL,
};

// One render-to-texture target: a framebuffer with a colour texture (the
// captured image), depth and stencil, counted by the texture containers that
// hold it. VXSlideCapture makes the targets and deletes each at its last
// release. GL thread only.
class VXCaptureData {
public:
    // Sized to the owner's size times its scale; no GL object is made yet.
    explicit VXCaptureData(VXProjectionSlide* owner);
    // Deletes the GL objects.
    virtual ~VXCaptureData();
    VXCaptureData(const VXCaptureData&) = delete;
    VXCaptureData& operator=(const VXCaptureData&) = delete;

    // Makes the GL objects at the stored size; false when nothing was made (a
    // side below one pixel or above the GL limit). GL sides are the sizes
    // truncated to whole pixels. GL objects held so far are deleted first.
    bool create();
    bool create(float width, float height);
    bool create(float width, float height, VXCaptureDepthStencil depthStencil);
    // Deletes the GL objects that exist and zeroes their names.
    void destroy();
    // Forgets the GL names without deleting them: after a context loss they
    // name nothing, or objects of the new context.
    void drop();

    // Binds the target and clears it for drawing, with the viewport and a
    // y-up projection of its size; false, and the window surface left bound,
    // for a target without GL objects or an incomplete framebuffer.
    bool bind();
    // Back to the window surface, its viewport and its y-down projection;
    // nothing unless bind succeeded.
    void unbind();

    void addRef() { ++mRefCount; }
    // At the last reference VXSlideCapture deletes the target.
    void release();
    int getRefCount() const { return mRefCount; }

    // True unless both sides, truncated to whole pixels, match the stored size.
    bool isResized(float width, float height) const;
    const VXVector2& getSize() const { return mSize; }
    // The colour texture's GL name, 0 without GL objects.
    uint32_t getId() const { return mTextureId; }
    uint32_t getFramebufferId() const { return mFramebufferId; }
    uint32_t getStencilId() const { return mStencilId; }
    uint32_t getDepthId() const { return mDepthId; }
    bool hasStencil() const { return mStencilId != 0 || mPackedDepthStencil; }
    bool isPackedDepthStencil() const { return mPackedDepthStencil; }
    bool isBound() const { return mBound; }
    VXProjectionSlide* getOwner() const { return mOwner; }
    void setOwner(VXProjectionSlide* owner) { mOwner = owner; }

    // What a target made on this GPU keeps depth and stencil in.
    static VXCaptureDepthStencil chooseDepthStencil(bool videoCore, bool packedOffered);
    // The current context's choice (its GPU family and extensions).
    static VXCaptureDepthStencil currentDepthStencil();
    // Whether a space-separated extension list names the extension exactly.
    static bool hasExtension(const char* extensions, const char* name);
    // A side in whole pixels: truncated, 0 below one pixel or for NaN.
    static int pixelSide(float side);

private:
    VXVector2 mSize;
    uint32_t mTextureId;
    uint32_t mFramebufferId;
    uint32_t mStencilId;
    // With packed depth and stencil this one renderbuffer holds both.
    uint32_t mDepthId;
    VXProjectionSlide* mOwner;  // not owned; cleared when the owner stops capturing
    int mSavedViewport[4];
    // Always the window surface.
    int mSavedFramebuffer;
    int mRefCount;
    bool mBound;
    bool mPackedDepthStencil;
};

}  // namespace VorlexaAnimation

#endif
