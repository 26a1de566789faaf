#ifndef VORLEXA_RENDER_VXRENDERPATCH_H
#define VORLEXA_RENDER_VXRENDERPATCH_H

#include <cstdint>

#include "Mathematics/VXVector2.h"
#include "Mathematics/VXVector3.h"
#include "Mathematics/VXVector4.h"

namespace VorlexaAnimation {

class VXPoly;
class VXProgramHandler;
class VXProgramParams;
class VXProjectionSlide;
class VXSlideTextureContainer;
struct VXBatchQuad;
struct VXRect;
struct VXSlideOutfit;

// What one draw of a slide depends on, read from the render state, the texture
// container and the mesh. The draw decisions are pure functions of it.
struct VXPatchFeatures {
    // A non-empty container whose front texture, if it has one, is valid.
    bool textured = false;
    // The container is there and not empty (a capture alone counts).
    bool hasContainer = false;
    // The container's GL texture name is 0: nothing to sample yet.
    bool textureIdZero = false;
    bool scaleToFit = false;
    bool renderTarget = false;
    // Of the front texture only: a capture brings neither.
    bool textureHasAlpha = false;
    bool premultiplyTexture = false;
    bool hasNormals = false;
    // Patch type 0 or 2.
    bool usingColor = false;
    bool linearLight = false;
    bool spotLight = false;
    bool antiAliasing = false;
    int effect = 0;
    int blendType = 0;
    int deformType = 0;
    // The mesh colour's alpha and the slide's absolute opacity.
    float colorAlpha = 1.0f;
    float absoluteOpacity = 1.0f;
};

// How a draw blends: off, premultiplied colour (GL_ONE) or straight alpha (GL_SRC_ALPHA),
// both against GL_ONE_MINUS_SRC_ALPHA.
enum VXPatchBlend { VX_PATCH_BLEND_OFF = 0, VX_PATCH_BLEND_PREMULTIPLIED, VX_PATCH_BLEND_STRAIGHT };

// The uniforms of a real-time effect; a count of 0 leaves the uniform unset.
struct VXEffectUniforms {
    bool setTime = false;
    float time = 0.0f;
    int reserve01Count = 0;
    VXVector3 reserve01;
    bool setReserve02 = false;
    VXVector2 reserve02;
};

struct VXLightUniforms {
    bool setTarget = false;
    VXVector2 target;
    bool setRadius = false;
    VXVector2 radius;
    VXVector4 color;
    VXVector2 offset;
    float power = 1.0f;
    VXVector2 screenSize;
};

struct VXShadowUniforms {
    VXVector2 radius;
    VXVector2 offset;
};

// The drawing unit of one render node: it chooses and builds the node's mesh
// from the resolved render state and draws it each frame (drop shadow, front
// face, back face, then the mesh's own extra drawing such as a border) through
// the program its features select. It also carries the page status that
// deformation meshes report. Owned by its node; GL thread only.
class VXRenderPatch {
public:
    VXRenderPatch();
    virtual ~VXRenderPatch();
    VXRenderPatch(const VXRenderPatch&) = delete;
    VXRenderPatch& operator=(const VXRenderPatch&) = delete;

    virtual void render();
    virtual void renderShadow();
    // Keeps the render state and builds the mesh from it.
    virtual bool initialize(VXSlideOutfit* outfit);
    // Deletes the mesh; always true.
    virtual bool finalize();
    virtual bool buildPolyObject(VXSlideOutfit* outfit);
    // A plain quad slide (no border, feather, shadow, light, deformation or
    // capture, on a screen-parallel plane, drawn by the colour or plain texture
    // programs) fills the quad with what its render() would set and is true;
    // anything else is false and draws through render().
    bool batchQuad(VXBatchQuad& quad);
    // The slide's outline (the mesh and its border) in the current colour and
    // stencil state: the stencil pass of a clipping node. No mesh update, no shadow.
    void renderStencil();

    void setOwner(VXProjectionSlide* owner) { mOwner = owner; }
    VXProjectionSlide* getOwner() const { return mOwner; }
    VXSlideOutfit* getOutfit() const { return mOutfit; }
    void setType(unsigned int type) { mType = type; }
    unsigned int getType() const { return mType; }
    void setGeometryType(unsigned int type) { mGeometryType = type; }
    unsigned int getGeometryType() const { return mGeometryType; }
    void setTextureContainer(VXSlideTextureContainer* container) { mTextureContainer = container; }
    VXSlideTextureContainer* getTextureContainer() const { return mTextureContainer; }
    VXPoly* getPoly() const { return mPoly; }
    int getMemoryUsed() const { return mMemoryUsed; }
    bool isUsingColor() const { return mType == 0 || mType == 2; }
    bool isRenderTarget() const;
    void setPageStatus(int status) { mPageStatus = status; }
    int getPageStatus() const { return mPageStatus; }
    // The render scene's rebuild generation the patch was last initialised for.
    unsigned int getBuildGeneration() const { return mBuildGeneration; }
    void setBuildGeneration(unsigned int generation) { mBuildGeneration = generation; }

    // The features of this frame's draw.
    VXPatchFeatures features() const;

    // The mesh kind the render state asks for; deformation types outside 0 ... 8
    // keep the current one.
    static unsigned int chooseGeometryType(const VXSlideOutfit& outfit, unsigned int current);
    // A pixel region as fractions of a width x height image; the whole image
    // when a side is not positive.
    static void regionFraction(const VXRect& pixels, float width, float height, VXVector2& offset,
                               VXVector2& size);
    static void collectElements(const VXPatchFeatures& features, VXProgramParams& params);
    static void collectShadowElements(const VXPatchFeatures& features, VXProgramParams& params);
    static VXPatchBlend chooseBlend(const VXPatchFeatures& features);
    static void applyBlend(VXPatchBlend blend);
    // uColor of the front face, from the mesh colour (and opacity, for an untextured add blend).
    static VXVector4 drawColor(const VXPatchFeatures& features, const VXVector4& meshColor, float meshOpacity);
    // p: the render state's effect ratios; t: the shader clock; touch: the normalised touch position.
    static VXEffectUniforms effectUniforms(int effect, bool custom, const VXVector3& p, float t,
                                           const VXVector2& touch);
    // size and scale are the mesh's.
    static VXLightUniforms lightUniforms(const VXSlideOutfit& outfit, const VXVector3& size, const VXVector3& scale);
    static VXShadowUniforms shadowUniforms(const VXSlideOutfit& outfit, const VXVector3& size, const VXVector3& scale);

protected:
    // The mesh of a geometry type, or null for a kind that has no mesh class
    // (the slide then draws nothing).
    virtual VXPoly* createPoly(unsigned int geometryType, bool antiAliased);

private:
    void setDeformState(VXProgramHandler* handler);
    void setEffectUniforms(VXProgramHandler* handler);
    void setLighting(VXProgramHandler* handler);
    void setTextureScale(VXProgramHandler* handler);
    void setTextureAndBlend(VXProgramHandler* handler, const VXPatchFeatures& features);
    void renderBackFace(VXProgramHandler* handler);
    // Texture coordinates (or the size and pivot they follow from), the view and the projection.
    void setGeometryUniforms(VXProgramHandler* handler);
    void drawGeometry(VXProgramHandler* handler);
    void setFaceLighting(VXProgramHandler* handler, bool front);

    VXSlideTextureContainer* mTextureContainer;  // borrowed; null when empty
    VXProjectionSlide* mOwner;                   // borrowed; cleared by the node before it deletes the patch
    VXSlideOutfit* mOutfit;                      // the owner's, borrowed
    VXPoly* mPoly;
    unsigned int mType;
    unsigned int mGeometryType;
    int mMemoryUsed;
    int mPageStatus;
    unsigned int mBuildGeneration;
};

}  // namespace VorlexaAnimation

#endif
