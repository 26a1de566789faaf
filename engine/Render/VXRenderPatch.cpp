/*
 * Builds a mesh from a slide's outfit and draws it with GLES 2.0, either by itself or as one quad
 * of a VXRenderBatch. initialize makes or reuses the mesh and copies the outfit's values into it;
 * at draw time the mesh, the outfit and the texture container are condensed into a
 * VXPatchFeatures, from which the program, colour and blend are chosen without any GL call. render
 * and batchQuad go through the same choosers, which is what keeps a batched slide equal to a
 * single one. The outfit is held by pointer and read again on every draw, so it has to outlive the
 * draws.
 */
#include "Render/VXRenderPatch.h"

#include <GLES2/gl2.h>

#include <cmath>

#include "BaseType/VXLog.h"
#include "BaseType/VXRect.h"
#include "BaseType/VXSize.h"
#include "Mathematics/VXMatrix.h"
#include "Render/VXCaptureData.h"
#include "Render/VXCommonShaderVariables.h"
#include "Render/VXGLState.h"
#include "Render/VXPoly.h"
#include "Render/VXPolyTable.h"
#include "Render/VXProgram.h"
#include "Render/VXProgramHandler.h"
#include "Render/VXProgramManager.h"
#include "Render/VXProgramParams.h"
#include "Render/VXQuadPoly.h"
#include "Render/VXQuadPolyExt.h"
#include "Render/VXRenderBatch.h"
#include "Render/VXRoundPoly.h"
#include "Render/VXRoundPolyExt.h"
#include "Render/VXTexture.h"
#include "Render/VXViewport.h"
#include "Slide/VXSlideOutfit.h"
#include "Slide/VXSlideTextureContainer.h"

namespace VorlexaAnimation {

namespace {

// The corner resolution of every rounded slide.
const int kRoundLevel = 10;

// The index is the mesh's own primitive number: 0 is a strip, 1 separate triangles, 2 a fan. A
// number of 3 or more falls back to separate triangles instead of reading past the table.
GLenum primitiveMode(unsigned int primitive) {
    static const GLenum kModes[3] = {GL_TRIANGLE_STRIP, GL_TRIANGLES, GL_TRIANGLE_FAN};
    return primitive < 3 ? kModes[primitive] : GL_TRIANGLES;
}

bool isFlat(unsigned int geometryType) { return geometryType == VX_PATCH_QUAD || geometryType == VX_PATCH_ROUND; }

// Flat meshes draw without depth test and culling.
void disableDepthAndCulling() {
    VXGLState* gl = VXGLState::getInstance();
    gl->disable(GL_DEPTH_TEST);
    gl->disable(GL_CULL_FACE);
}

// Packs a region into one vec4, offset in x and y, size in z and w. VXRenderBatch carries the
// texture region per vertex in the same order.
void setRegion(VXProgramHandler* handler, VXProgramHandleType type, const VXVector2& offset, const VXVector2& size) {
    handler->setUniform(type, offset.x, offset.y, size.x, size.y);
}

// A deformation mesh reads the slide's deformation vector and direction from
// the render state on every frame. The maker checks the class, not the
// geometry type: a patch that makes meshes of its own may put another class there.
void giveOutfit(VXPoly& poly, VXSlideOutfit* outfit) {
    const VXPolyMaker* maker = VXPolyTable::find(poly.getGeometryType());
    if (maker != nullptr) maker->setOutfit(poly, outfit);
}

// The physical and analytic page meshes build through their own build: the
// physical page not while a finger holds it, the analytic page only once.
bool buildDeformation(VXPoly& poly) {
    // A type with no registered maker is built by the mesh's own build.
    const VXPolyMaker* maker = VXPolyTable::find(poly.getGeometryType());
    return maker != nullptr ? maker->build(poly) : poly.build();
}

}  // namespace

// There is no mesh until initialize runs, and the draws return early without one. The starting
// geometry type is what chooseGeometryType hands back if the first outfit has a deform type
// outside 0 to 8.
VXRenderPatch::VXRenderPatch()
    : mTextureContainer(nullptr),
      mOwner(nullptr),
      mOutfit(nullptr),
      mPoly(nullptr),
      mType(0),
      mGeometryType(VX_PATCH_ROUND),
      mMemoryUsed(0),
      mPageStatus(-1),
      mBuildGeneration(0) {}

VXRenderPatch::~VXRenderPatch() { finalize(); }

// Deletes the mesh and clears the pointer, so the destructor's call after an explicit one finds
// null and does nothing. Outfit, owner and texture container are left alone: the patch only points
// at them.
bool VXRenderPatch::finalize() {
    delete mPoly;
    mPoly = nullptr;
    return true;
}

bool VXRenderPatch::isRenderTarget() const {
    return mTextureContainer != nullptr && mTextureContainer->hasCaptureData();
}

// Keeps the outfit pointer even when the build fails. With a null outfit an earlier mesh stays in
// place, but the draws test mOutfit too and skip it. Memory is measured from whatever mesh exists
// afterwards, whether or not the build succeeded.
bool VXRenderPatch::initialize(VXSlideOutfit* outfit) {
    mOutfit = outfit;
    const bool built = buildPolyObject(outfit);
    mMemoryUsed = mPoly != nullptr ? mPoly->getMemoryUsed() : 0;
    return built;
}

// Deform type 0 is a flat slide, quad or round. Types 1 to 8 map to the geometry type one higher,
// so deform 3 gives geometry 4; the two numberings must stay in step. Any other value keeps the
// current type.
unsigned int VXRenderPatch::chooseGeometryType(const VXSlideOutfit& outfit, unsigned int current) {
    const int deform = outfit.mDeformType;
    if (deform == 0) {
        if (!outfit.isRound()) return VX_PATCH_QUAD;
        // An anti-aliased corner below half a pixel would be all feather.
        if (outfit.mAntiAliasing && outfit.mCornerRadius < 0.5f) return VX_PATCH_QUAD;
        // With anti-aliasing a radius of 0.4 has become a quad above, while 0.5 comes here;
        // without anti-aliasing a round outfit of radius 0.4 is still a round mesh.
        return VX_PATCH_ROUND;
    }
    if (deform >= 1 && deform <= 8) return static_cast<unsigned int>(deform) + 1;
    return current;
}

// The caller owns the new mesh. The result is null for a deformation type nobody registered. The
// flag matters for the flat types alone, which is why buildPolyObject compares it only for them.
VXPoly* VXRenderPatch::createPoly(unsigned int geometryType, bool antiAliased) {
    switch (geometryType) {
        case VX_PATCH_QUAD:
            return antiAliased ? new VXQuadPolyExt() : new VXQuadPoly();
        case VX_PATCH_ROUND:
            return antiAliased ? new VXRoundPolyExt() : new VXRoundPoly();
        default: {
            // The deformation meshes, registered from above.
            const VXPolyMaker* maker = VXPolyTable::find(geometryType);
            return maker != nullptr ? maker->make() : nullptr;
        }
    }
}

// Turns a rectangle in pixels into fractions of the image. In a 256 by 256 image, origin (64, 0)
// and size 128 by 128 give offset (0.25, 0) and size (0.5, 0.5).
void VXRenderPatch::regionFraction(const VXRect& pixels, float width, float height, VXVector2& offset,
                                   VXVector2& size) {
    // Written as a negated test so that NaN, as well as zero and negative sizes, takes this
    // branch. The whole image is then used and nothing is divided by zero.
    if (!(width > 0.0f && height > 0.0f)) {
        offset = VXVector2(0.0f, 0.0f);
        size = VXVector2(1.0f, 1.0f);
        return;
    }
    offset = VXVector2(pixels.origin.x / width, pixels.origin.y / height);
    size = VXVector2(pixels.size.width / width, pixels.size.height / height);
}

// Runs in three steps: replace the mesh if its class no longer fits, copy the outfit's values into
// it, then build it. The values have to be in place before the build. A mesh whose class still
// fits is kept and rebuilt, so a slide that only changes size or colour allocates no new mesh
// object here.
bool VXRenderPatch::buildPolyObject(VXSlideOutfit* outfit) {
    if (outfit == nullptr) return false;
    mGeometryType = chooseGeometryType(*outfit, mGeometryType);
    const bool antiAliased = outfit->mAntiAliasing;
    // A flat mesh comes in a plain and an anti-aliased class: turning the flag
    // on or off needs the other class. Every replaced mesh is deleted.
    bool made = false;
    // The null test must come first, as the others read the mesh. The type is compared with the
    // one stored in the mesh itself, which setGeometryType writes below for each new mesh.
    if (mPoly == nullptr || mPoly->getGeometryType() != mGeometryType ||
        (isFlat(mGeometryType) && mPoly->getIsAntiAliasing() != antiAliased)) {
        delete mPoly;
        mPoly = createPoly(mGeometryType, antiAliased);
        // The former mesh is already deleted here and mPoly is null, so the slide draws nothing
        // until a later build succeeds.
        if (mPoly == nullptr) return false;
        mPoly->setGeometryType(mGeometryType);
        made = true;
    }
    VXPoly& poly = *mPoly;
    poly.setRenderPatch(this);
    poly.releaseUpdate();
    poly.setTransform(outfit->mWorldMatrix);
    poly.setPivot(outfit->mPivot);
    // Decides where the opacity lives. With colour alpha 0.8 and absolute opacity 0.5, an
    // add-blend mesh keeps 0.8 and 0.5 apart, while any other mesh gets alpha 0.4 and opacity 1.
    // The 1 records that the opacity is already in the colour and must not be applied twice.
    const bool addBlend = outfit->mBlendType == 1;
    if (addBlend) {
        // The add programs take the opacity apart from the colour.
        poly.setColor(outfit->mColor);
        poly.setOpacity(outfit->mAbsoluteOpacity);
    } else {
        VXVector4 color = outfit->mColor;
        color.w *= outfit->mAbsoluteOpacity;
        poly.setColor(color);
        poly.setOpacity(1.0f);
    }
    poly.setSize(outfit->mSize);
    // lightUniforms and shadowUniforms multiply the size by this scale in x and y, so the value of
    // 1 leaves the slide's size as it is.
    poly.setScale(VXVector3(1.0f, 1.0f, 0.0f));
    poly.setOrthogonal(outfit->mOrthogonal);
    poly.setAddBlend(addBlend);
    poly.setTextureScale(outfit->mTextureScale);

    VXVector2 offset;
    VXVector2 size;
    if (mTextureContainer != nullptr) {
        const VXSize image = mTextureContainer->getSize();
        regionFraction(outfit->mTextureRegion, image.width, image.height, offset, size);
        poly.setTextureRegion(offset, size);
        // Unlike the texture region, the placement is handed over as it stands and is not divided
        // by the image size.
        const VXRect& fit = outfit->mTexturePlacement;
        poly.setTextureScaleFitRegion(VXVector2(fit.origin.x, fit.origin.y),
                                      VXVector2(fit.size.width, fit.size.height));
        // A back face capture goes before a back face texture, as in renderBackFace. The two
        // orders must agree, or the region would be measured against one image and applied to the
        // other.
        if (mTextureContainer->hasBackFaceCaptureData()) {
            const VXVector2& back = mTextureContainer->getBackFaceCaptureTexture()->getSize();
            regionFraction(outfit->mBackFaceTextureRegion, back.x, back.y, offset, size);
            poly.setBackFaceTextureRegion(offset, size);
        } else if (mTextureContainer->hasBackFaceTexture()) {
            const VXTexture* back = mTextureContainer->getBackFaceTexture();
            regionFraction(outfit->mBackFaceTextureRegion, static_cast<float>(back->getWidth()),
                           static_cast<float>(back->getHeight()), offset, size);
            poly.setBackFaceTextureRegion(offset, size);
        }
    } else {
        const VXVector2 whole(1.0f, 1.0f);
        poly.setTextureRegion(offset, whole);
        poly.setBackFaceTextureRegion(offset, whole);
        poly.setTextureScaleFitRegion(offset, whole);
    }

    // The static casts below rest on createPoly: at this point the mesh was made for
    // mGeometryType, so a round type holds a round mesh and a quad type a quad mesh, in the plain
    // or the anti-aliased class.
    switch (mGeometryType) {
        case VX_PATCH_ROUND: {
            // The border colour's alpha already carries the absolute opacity.
            VXRoundPoly& round = static_cast<VXRoundPoly&>(poly);
            round.setBorderColor(outfit->mBorderColor);
            round.setBorderWidth(outfit->mBorderWidth);
            round.setRoundRadius(outfit->mCornerRadius);
            round.setRoundLevel(kRoundLevel);
            return poly.build();
        }
        case VX_PATCH_QUAD: {
            // Set on every build, so a width of 0.01 or less turns a border off again.
            VXQuadPoly& quad = static_cast<VXQuadPoly&>(poly);
            quad.setBorderColor(outfit->mBorderColor);
            quad.setBorderWidth(outfit->mBorderWidth);
            return poly.build();
        }
        default: {
            // The outfit goes in before the build, so that a build which reads the deformation
            // finds the current one.
            giveOutfit(poly, outfit);
            const bool built = buildDeformation(poly);
            // A reused mesh returns the result of its build and is stepped later by render. A new
            // one is stepped once here and gets its front face prepared, so it has a shape before
            // its first draw; it reports success whatever the build returned.
            if (!made) return built;
            poly.additionalUpdate();
            poly.prepareFrontFace();
            return true;
        }
    }
}

// Takes a snapshot of everything the choosers need, so that they depend on plain values and not on
// the patch. Fields whose source pointer is null keep their defaults.
VXPatchFeatures VXRenderPatch::features() const {
    VXPatchFeatures f;
    const VXSlideTextureContainer* container = mTextureContainer;
    const VXTexture* texture = container != nullptr ? container->getTexture() : nullptr;
    // An empty container counts as none, so such a slide draws in its plain colour.
    f.hasContainer = container != nullptr && !container->isEmpty();
    // Only a texture object that reports itself invalid clears this flag. A filled container
    // without a texture object still counts as textured.
    f.textured = f.hasContainer && (texture == nullptr || texture->getValid());
    f.textureIdZero = f.hasContainer && container->getTextureID() == 0;
    f.renderTarget = container != nullptr && container->hasCaptureData();
    f.textureHasAlpha = texture != nullptr && texture->getHasAlpha();
    f.premultiplyTexture = f.textured && texture != nullptr && texture->getAlphaType() == 1;
    f.usingColor = isUsingColor();
    if (mPoly != nullptr) {
        f.scaleToFit = mPoly->isScaleToFit();
        f.hasNormals = mPoly->hasNormals();
        // This is the mesh's alpha, which buildPolyObject has already multiplied by the opacity
        // unless the slide is add-blend. chooseBlend relies on that difference.
        f.colorAlpha = mPoly->getColor().w;
    }
    if (mOutfit != nullptr) {
        f.linearLight = mOutfit->hasLinearLight();
        f.spotLight = mOutfit->hasSpotLight();
        f.antiAliasing = mOutfit->mAntiAliasing;
        f.effect = mOutfit->mRTEffectType;
        f.blendType = mOutfit->mBlendType;
        f.deformType = mOutfit->mDeformType;
        f.absoluteOpacity = mOutfit->mAbsoluteOpacity;
    }
    return f;
}

// Describes the wanted program as a set of elements: content, capture effect, light, blend,
// deformation and feather. A plain untextured slide gives the colour and multiply elements.
// batchQuad calls this as well, so it judges a slide by the very program render would use.
void VXRenderPatch::collectElements(const VXPatchFeatures& f, VXProgramParams& params) {
    const VXProgramElementType texture = f.scaleToFit ? VX_ELEMENT_TEXTURE_FIT : VX_ELEMENT_TEXTURE;
    params.addElement(f.textured ? texture : VX_ELEMENT_COLOR);
    if (f.renderTarget) {
        // Effects 1 to 9 are mapped by arithmetic: effect 1 is the ripple element and effect 3 the
        // one two places after it. The enum must therefore list the effect elements in this order
        // without gaps. A capture with any other effect number is drawn as a plain texture.
        if (f.effect >= 1 && f.effect <= 9) {
            params.addElement(static_cast<VXProgramElementType>(VX_ELEMENT_RT_RIPPLE + f.effect - 1));
        } else {
            params.addElement(texture);
        }
    }
    // Linear light wins if an outfit has both kinds. lightUniforms tests in the same order, so the
    // values sent belong to the light chosen here.
    if (f.linearLight) {
        params.addElement(VX_ELEMENT_LT_LINEAR);
    } else if (f.spotLight) {
        params.addElement(VX_ELEMENT_LT_SPOT);
    }
    params.addElement(f.blendType == 1 ? VX_ELEMENT_TEX_ADD : VX_ELEMENT_TEX_MLT);
    if (f.deformType >= 1 && f.deformType <= 4) {
        params.addElement(VX_ELEMENT_DEFORM);
    } else if (f.deformType >= 5 && f.deformType <= 8) {
        params.addElement(VX_ELEMENT_PHYSICS_DEFORM);
    }
    if (f.antiAliasing) params.addElement(VX_ELEMENT_AA);
}

// A shadow needs only the silhouette, the blend kind and the texture, so light, capture effect and
// feather add no element here.
void VXRenderPatch::collectShadowElements(const VXPatchFeatures& f, VXProgramParams& params) {
    params.addElement(f.hasNormals ? VX_ELEMENT_3D_SHADOW : VX_ELEMENT_SHADOW);
    params.addElement(f.blendType == 1 ? VX_ELEMENT_TEX_ADD : VX_ELEMENT_TEX_MLT);
    if (f.hasContainer) {
        params.addElement(f.scaleToFit ? VX_ELEMENT_TEXTURE_FIT : VX_ELEMENT_TEXTURE);
    } else {
        params.addElement(VX_ELEMENT_COLOR);
    }
}

// Blending stays off for a slide that covers its pixels fully. An untextured add-blend slide of
// colour alpha 1 and opacity 0.5 comes to 0.5 and blends. For untextured slides the result also
// depends on usingColor, which render and batchQuad set to true before they call this.
VXPatchBlend VXRenderPatch::chooseBlend(const VXPatchFeatures& f) {
    bool needed;
    if (f.hasContainer) {
        needed = f.colorAlpha < 1.0f || f.textureHasAlpha || (f.blendType == 1 && f.absoluteOpacity < 1.0f);
    } else {
        // An untextured add-blend slide carries its opacity in the colour (drawColor).
        const float alpha = f.blendType == 1 ? f.colorAlpha * f.absoluteOpacity : f.colorAlpha;
        needed = f.usingColor && alpha < 1.0f;
    }
    if (!needed) return VX_PATCH_BLEND_OFF;
    // Lit meshes and render targets leave their shaders with straight alpha.
    return f.hasNormals || f.renderTarget ? VX_PATCH_BLEND_STRAIGHT : VX_PATCH_BLEND_PREMULTIPLIED;
}

// The steps depend on their order. Premultiplying comes first: (1, 0.5, 0, 0.5) becomes (0.5,
// 0.25, 0, 0.5). A capture then replaces the three colour parts with 1 but keeps the alpha, so it
// is faded by the slide and not tinted. A container without a GL texture name ends as all zeros,
// whatever came before.
VXVector4 VXRenderPatch::drawColor(const VXPatchFeatures& f, const VXVector4& meshColor, float meshOpacity) {
    VXVector4 color = meshColor;
    if (f.premultiplyTexture && f.blendType != 1) {
        color = VXVector4(color.x * color.w, color.y * color.w, color.z * color.w, color.w);
    }
    if (f.renderTarget) {
        color.x = color.y = color.z = 1.0f;
    }
    // The colour program reads no uOpacity: an add-blend colour takes it in its alpha.
    if (!f.textured && f.blendType == 1) color.w *= meshOpacity;
    if (f.hasContainer && f.textureIdZero) color = VXVector4(0.0f, 0.0f, 0.0f, 0.0f);
    return color;
}

// Computes the parameters of a capture effect without touching GL. With custom set they come from
// p, otherwise they are fixed or animated from the time t. The flags and the count tell
// setEffectUniforms what to send; a uniform that is not sent keeps the value the program last had.
VXEffectUniforms VXRenderPatch::effectUniforms(int effect, bool custom, const VXVector3& p, float t,
                                               const VXVector2& touch) {
    VXEffectUniforms u;
    const VXVector2 centre(0.5f, 0.5f);
    switch (effect) {
        case 1: {  // ripple
            // The absolute sine makes the ripple swell and die away without changing sign: at t =
            // 0 the values are (0, 0, 0.1), at a sine of 1 or -1 they are (100, 2, 0.1).
            const float s = std::fabs(std::sin(t));
            u.reserve01Count = 3;
            u.reserve01 = custom ? p : VXVector3(100.0f * s, 2.0f * s, 0.1f);
            u.setReserve02 = true;
            u.reserve02 = centre;
            break;
        }
        case 2:  // pulse
            u.setTime = !custom;
            u.time = t;
            u.reserve01Count = 3;
            u.reserve01 = custom ? p : VXVector3(5.0f, 3.0f, 2.0f);
            u.setReserve02 = true;
            u.reserve02 = touch;
            break;
        case 4:  // wizzle
            u.setTime = true;
            // The custom vector is split here: its z stands in for the time and only x and y go to
            // reserve01, hence the count of 2.
            u.time = custom ? p.z : t;
            u.reserve01Count = 2;
            u.reserve01 = custom ? VXVector3(p.x, p.y, 0.0f) : VXVector3(10.0f, 0.02f, 0.0f);
            break;
        case 5:  // paper fold
            u.setTime = true;
            // Without custom values this swings between 0 and 1 and back; with them p.x sets the
            // position directly.
            u.time = custom ? p.x : std::fabs(std::sin(t));
            break;
        case 6: {  // magnify
            u.reserve01Count = 3;
            u.setReserve02 = true;
            if (custom) {
                u.reserve01 = p;
                u.reserve02 = centre;
            } else {
                // The signed sine moves the centre along a diagonal from (0.4, 0.4) to (0.6, 0.6),
                // while its absolute value scales the other three between once and twice. At a
                // sine of 1 the centre is (0.6, 0.6) and reserve01 is (0.3, 0.4, 6).
                const float s = std::sin(t);
                const float k = 1.0f + std::fabs(s);
                u.reserve02 = VXVector2(0.1f * s + 0.5f, 0.1f * s + 0.5f);
                u.reserve01 = VXVector3(0.15f * k, 0.2f * k, 3.0f * k);
            }
            break;
        }
        case 7:  // glass tile
            u.reserve01Count = 3;
            u.reserve01 = custom ? p : VXVector3(4.0f, 1.0f, 0.3f * std::sin(t) + 1.0f);
            break;
        case 8:  // zoom blur
            u.reserve01Count = 3;
            // The first two values run round a circle of radius 0.5 about (0.5, 0.5): at t = 0
            // they are (1, 0.5).
            u.reserve01 = custom ? p : VXVector3(0.5f * std::cos(t) + 0.5f, 0.5f * std::sin(t) + 0.5f, 0.15f);
            break;
        case 9:  // direction blur
            u.reserve01Count = 2;
            u.reserve01 = custom ? VXVector3(p.x, p.y, 0.0f) : VXVector3(t, 0.003f, 0.0f);
            break;
        default:  // none, and dream vision, which has no parameters
            break;
    }
    return u;
}

// The light's angle is in degrees. With offset (0, 0) and an angle of 90 the target comes out at
// about (0, 1). Target and radius exclude each other, so each has its own flag, while the other
// values are filled for every slide.
VXLightUniforms VXRenderPatch::lightUniforms(const VXSlideOutfit& outfit, const VXVector3& size,
                                             const VXVector3& scale) {
    VXLightUniforms u;
    const float angle = outfit.mLightAngle * 3.141592f / 180.0f;
    if (outfit.hasLinearLight()) {
        // One unit along the light's direction.
        u.setTarget = true;
        u.target = VXVector2(outfit.mLightOffset.x + std::cos(angle), outfit.mLightOffset.y + std::sin(angle));
    } else if (outfit.hasSpotLight()) {
        u.setRadius = true;
        u.radius = VXVector2(outfit.mLightRadius, 0.0f);
    }
    u.color = outfit.mLightColor;
    u.offset = outfit.mLightOffset;
    u.power = outfit.mLightPower;
    u.screenSize = VXVector2(size.x * scale.x, size.y * scale.y);
    return u;
}

// A width of 200, height of 100 and radius of 20 give k = 0.1, so the shape grows by 20 across and
// 10 down. With the pivot at (0, 0) all growth goes one way, and the shift of (-10, -5) takes half
// of it back; with the pivot at (0.5, 0.5) the shift is 0. A width of 0 gives k = 0 instead of a
// division by zero.
VXShadowUniforms VXRenderPatch::shadowUniforms(const VXSlideOutfit& outfit, const VXVector3& size,
                                               const VXVector3& scale) {
    const float width = size.x * scale.x;
    const float height = size.y * scale.y;
    const float radius = outfit.mShadowRadius;
    // The shadow is the shape scaled about the pivot by 1 + k, then moved back
    // so that it stays centred on the shape.
    const float k = width != 0.0f ? radius / width : 0.0f;
    const float dx = -radius * (0.5f - outfit.mPivot.x);
    const float dy = -(height * k) * (0.5f - outfit.mPivot.y);
    VXShadowUniforms u;
    u.radius = VXVector2(k + 1.0f, k + 1.0f);
    u.offset = VXVector2(outfit.mShadowOffset.x + dx, outfit.mShadowOffset.y + dy);
    return u;
}

// Also called by VXRenderBatch, so single and batched draws set the same state. The premultiplied
// case adds the source as it is, the straight case first multiplies it by its alpha.
void VXRenderPatch::applyBlend(VXPatchBlend blend) {
    VXGLState* gl = VXGLState::getInstance();
    switch (blend) {
        case VX_PATCH_BLEND_OFF:
            gl->disable(GL_BLEND);
            break;
        case VX_PATCH_BLEND_PREMULTIPLIED:
            gl->enable(GL_BLEND);
            gl->blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case VX_PATCH_BLEND_STRAIGHT:
            gl->enable(GL_BLEND);
            gl->blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            break;
    }
}

// Fills the quad only if a batch can draw the slide exactly as render would; on false the caller
// must draw it singly and ignore the quad, which may be partly written. The vertices and transform
// are pointers into the mesh, so the quad must be added before the mesh changes or goes.
// stencilLevel is not set here and is the caller's to fill.
bool VXRenderPatch::batchQuad(VXBatchQuad& quad) {
    if (mOwner == nullptr || mPoly == nullptr || mOutfit == nullptr || !mPoly->isValid()) return false;
    const VXPoly& poly = *mPoly;
    // The plain quad only: no feather, border, lit or deformed mesh, no shadow.
    if (mGeometryType != VX_PATCH_QUAD || poly.getGeometryType() != VX_PATCH_QUAD || poly.getIsAntiAliasing() ||
        poly.hasBorder() || poly.hasNormals() || poly.hasTexcoords() || poly.hasIndices() || poly.hasBackFace() ||
        poly.hasAdditionalUpdate() || poly.getVerticeCount() != 4 || mOutfit->hasShadow()) {
        return false;
    }
    VXPatchFeatures f = features();
    // render does the same. Without it chooseBlend could leave blending off for a translucent
    // colour.
    if (!f.textured) f.usingColor = true;
    // A texture without a GL name draws nothing; a capture draws through its effect.
    if (f.renderTarget || (f.hasContainer && f.textureIdZero)) return false;
    VXProgramParams params;
    collectElements(f, params);
    // Any light, effect or feather element leads to a program outside these three, so the slide is
    // refused here without a test for each feature.
    switch (params.getProgram()) {
        case VX_PROGRAM_COLOR:
            quad.kind = VX_BATCH_COLOR;
            break;
        case VX_PROGRAM_TEX_MLT:
            quad.kind = VX_BATCH_TEX_MLT;
            break;
        case VX_PROGRAM_TEX_ADD:
            quad.kind = VX_BATCH_TEX_ADD;
            break;
        default:
            return false;
    }
    // The program a single draw would use must be there: without it the slide draws nothing.
    if (VXProgramManager::getInstance()->getProgram(params) == nullptr) return false;
    const VXMatrix& transform = poly.getTransform();
    quad.orthogonal = poly.isOrthogonal();
    // A batch carries the colour and texture region as varyings, which match
    // the single draw's uniforms bit for bit only where clip w is one value over
    // the slide: a slide tilted out of the screen plane draws on its own. The
    // view differs from the transform in m[14] only, the projection of an
    // orthogonal slide in m[11] only (setGeometryUniforms): both are read as they are.
    const float* p = VXViewport::getProjection().m;
    // Matrices are stored by columns, so clip w is p[3]x + p[7]y + p[11]z + p[15]. A slide turned
    // within the screen plane has v[2] and v[6] at 0 and can be batched. One turned 30 degrees
    // about the vertical axis has v[2] at about 0.5 in size, so w varies across it, unless the
    // slide is orthogonal and p[11] does not count. The comparison with 0 is exact: even a slight
    // tilt refuses the batch.
    const float perspective = quad.orthogonal ? 0.0f : p[11];
    const float* v = transform.m;
    if (p[3] != 0.0f || p[7] != 0.0f || v[3] != 0.0f || v[7] != 0.0f ||
        (perspective != 0.0f && (v[2] != 0.0f || v[6] != 0.0f))) {
        return false;
    }
    // Comes after the last refusal, so a refused slide leaves the patch unchanged.
    if (!f.textured) mType = 0;
    quad.patch = this;
    quad.transform = &transform;
    quad.vertices = poly.getVertices();
    quad.blend = chooseBlend(f);
    quad.color = drawColor(f, poly.getColor(), poly.getOpacity());
    // Colour slides all carry texture 0. VXRenderBatch::append compares the texture for every
    // kind, so a leftover name would split a batch for no reason.
    quad.texture = 0;
    if (quad.kind != VX_BATCH_COLOR) {
        quad.texture = mTextureContainer->getTextureID();
        const VXVector2& offset = poly.getTextureRegionOffset();
        const VXVector2& size = poly.getTextureRegionSize();
        quad.texInfo = VXVector4(offset.x, offset.y, size.x, size.y);
        quad.sizeOffset = VXVector4(mOutfit->mSize.x, mOutfit->mSize.y, mOutfit->mPivot.x, mOutfit->mPivot.y);
        quad.opacity = mOutfit->mAbsoluteOpacity;
    }
    return true;
}

// Draws shadow, front face, back face and then the mesh's own extra pass, each over the one
// before. program->use has to come before the uniforms, which GL stores in the program in use. A
// slide without owner, mesh, outfit or usable program draws nothing.
void VXRenderPatch::render() {
    if (mOwner == nullptr) {
        VXLog::error("CRITICAL ERROR: mOwerSlide is NULL! %p", static_cast<void*>(this));
        return;
    }
    if (mPoly == nullptr || mOutfit == nullptr || !mPoly->isValid()) return;
    // Deformation meshes step their shape here, once per drawn frame.
    if (mPoly->hasAdditionalUpdate()) mPoly->additionalUpdate();
    // The shadow must come before program->use below: it binds a program of its own and leaves
    // blending off. setTextureAndBlend then chooses the blend state afresh.
    if (mOutfit->hasShadow()) renderShadow();

    VXPatchFeatures f = features();
    if (!f.textured) {
        mType = 0;
        f.usingColor = true;
    }
    VXProgramParams params;
    collectElements(f, params);
    VXProgram* program = VXProgramManager::getInstance()->getProgram(params);
    if (program == nullptr || !program->getActivated() || program->getHandler() == nullptr) return;
    program->use();
    VXProgramHandler* handler = program->getHandler();

    setDeformState(handler);
    if (f.renderTarget) setEffectUniforms(handler);
    if (f.blendType == 1) handler->setUniform(VX_UNIFORM_OPACITY, mOutfit->mAbsoluteOpacity);
    handler->setUniform(VX_UNIFORM_COLOR, drawColor(f, mPoly->getColor(), mPoly->getOpacity()));
    setLighting(handler);
    setTextureScale(handler);
    setTextureAndBlend(handler, f);

    mPoly->prepareFrontFace();
    // A texture without a GL name samples as opaque black: the face is left out.
    if (!(f.hasContainer && f.textureIdZero)) drawGeometry(handler);
    // Called even when the front was left out or the mesh has no back, because it also turns depth
    // test and culling off again for the slides that follow.
    renderBackFace(handler);
    if (mPoly->hasAdditionalRender()) mPoly->additionalRender(mTextureContainer);
}

// Draws the slide's shape in opaque white with the plain colour program, whatever its texture or
// effect. Stencil state and colour mask are not touched here, so the caller sets them before the
// call. The mesh is drawn as it stands, without being stepped.
void VXRenderPatch::renderStencil() {
    if (mPoly == nullptr || mOutfit == nullptr || !mPoly->isValid()) return;
    VXProgramParams params;
    params.addElement(VX_ELEMENT_COLOR);
    VXProgram* program = VXProgramManager::getInstance()->getProgram(params);
    if (program == nullptr || program->getHandler() == nullptr) return;
    program->use();
    VXProgramHandler* handler = program->getHandler();
    disableDepthAndCulling();
    handler->setUniform(VX_UNIFORM_COLOR, VXVector4(1.0f, 1.0f, 1.0f, 1.0f));
    drawGeometry(handler);
    // The border belongs to the slide's outline.
    if (mPoly->hasAdditionalRender()) mPoly->additionalRender(mTextureContainer);
}

// The normals are transformed by the inverse transpose, which keeps them perpendicular to the
// surface under uneven scaling. The back is lit from the opposite side, with the light's z at -10
// in place of 10. The program must already be in use.
void VXRenderPatch::setFaceLighting(VXProgramHandler* handler, bool front) {
    VXMatrix normal = mPoly->getTransform().inverse();
    normal.transpose();
    handler->setUniform(VX_UNIFORM_NORMAL_MATRIX, normal);
    if (front) {
        handler->setUniform(VX_UNIFORM_LIGHT_OFFSET, 0.25f, 0.25f, 10.0f);
        handler->setUniform(VX_UNIFORM_AMBIENT, 0.6f, 0.6f, 0.6f, 1.0f);
        handler->setUniform(VX_UNIFORM_DIFFUSE, 0.69f, 0.69f, 0.69f, 1.0f);
        handler->setUniform(VX_UNIFORM_SPECULAR, 0.4f, 0.4f, 0.4f, 1.0f);
        handler->setUniform(VX_UNIFORM_SHININESS, 0.75f);
    } else {
        handler->setUniform(VX_UNIFORM_LIGHT_OFFSET, 0.25f, 0.25f, -10.0f);
        handler->setUniform(VX_UNIFORM_AMBIENT, 0.85f, 0.85f, 0.85f, 1.0f);
        handler->setUniform(VX_UNIFORM_DIFFUSE, 0.59f, 0.59f, 0.59f, 1.0f);
        handler->setUniform(VX_UNIFORM_SPECULAR, 0.3f, 0.3f, 0.3f, 1.0f);
        // 0.4 and below draws the blank back of a page.
        handler->setUniform(VX_UNIFORM_SHININESS, mOutfit->mBackFaceImageFlip ? 0.75f : 0.4f);
    }
}

// Meshes with normals are the lit, depth-tested deformation meshes.
void VXRenderPatch::setDeformState(VXProgramHandler* handler) {
    if (!mPoly->hasNormals()) {
        disableDepthAndCulling();
        return;
    }
    setFaceLighting(handler, true);
    VXGLState* gl = VXGLState::getInstance();
    gl->enable(GL_DEPTH_TEST);
    // The clear value and the test go in pairs: an orthogonal mesh starts from 1 and keeps the
    // smaller depth, a perspective one starts from 0 and keeps the larger. As the buffer is
    // cleared for each such mesh, the mesh is tested against itself and never against slides drawn
    // earlier.
    if (mOutfit->mOrthogonal) {
        glClearDepthf(1.0f);
        gl->depthFunc(GL_LESS);
    } else {
        glClearDepthf(0.0f);
        gl->depthFunc(GL_GREATER);
    }
    // The clear value counts only from a clear on: without one the mesh meets
    // the frame's depth of 1 and fails GL_GREATER everywhere.
    glClear(GL_DEPTH_BUFFER_BIT);
    if (mPoly->hasBackFace()) {
        gl->enable(GL_CULL_FACE);
        gl->cullFace(GL_BACK);
    }
}

// The count selects the vec3 or the vec2 form of the call. GL rejects a vector call whose size
// differs from the uniform's, so the counts in effectUniforms must match the shaders'
// declarations.
void VXRenderPatch::setEffectUniforms(VXProgramHandler* handler) {
    VXCommonShaderVariables* shared = VXCommonShaderVariables::getInstance();
    const VXEffectUniforms u = effectUniforms(mOutfit->mRTEffectType, mOutfit->mCustomRTE, mOutfit->mRTERatio,
                                              shared->getTime(), shared->getNormalizedPosition());
    if (u.setTime) handler->setUniform(VX_UNIFORM_TIME, u.time);
    if (u.reserve01Count == 3) {
        handler->setUniform(VX_UNIFORM_RESERVE01, u.reserve01);
    } else if (u.reserve01Count == 2) {
        handler->setUniform(VX_UNIFORM_RESERVE01, u.reserve01.x, u.reserve01.y);
    }
    if (u.setReserve02) handler->setUniform(VX_UNIFORM_RESERVE02, u.reserve02);
}

void VXRenderPatch::setLighting(VXProgramHandler* handler) {
    const VXLightUniforms u = lightUniforms(*mOutfit, mPoly->getSize(), mPoly->getScale());
    if (u.setTarget) handler->setUniform(VX_UNIFORM_LIGHT_TARGET, u.target);
    if (u.setRadius) handler->setUniform(VX_UNIFORM_LIGHT_RADIUS, u.radius);
    handler->setUniform(VX_UNIFORM_LIGHT_COLOR, u.color);
    handler->setUniform(VX_UNIFORM_LIGHT_OFFSET, u.offset);
    handler->setUniform(VX_UNIFORM_LIGHT_POWER, u.power);
    handler->setUniform(VX_UNIFORM_SCREEN_SIZE, u.screenSize);
}

void VXRenderPatch::setTextureScale(VXProgramHandler* handler) {
    setRegion(handler, VX_UNIFORM_TEX_INFO, mPoly->getTextureRegionOffset(), mPoly->getTextureRegionSize());
    setRegion(handler, VX_UNIFORM_FIT_INFO, mPoly->getTextureScaleFitRegionOffset(),
              mPoly->getTextureScaleFitRegionSize());
}

// The blend state is set for every slide, also to off, so nothing left by the slide before shows
// through. An indexed anti-aliased mesh replaces it in drawGeometry.
void VXRenderPatch::setTextureAndBlend(VXProgramHandler* handler, const VXPatchFeatures& f) {
    if (f.hasContainer) handler->setSampler(VX_UNIFORM_SAMPLER0, mTextureContainer->getTextureID());
    applyBlend(chooseBlend(f));
}

// Goes on with the program, colour and blend that render set, and changes only lighting, texture
// region and sampler. The depth buffer is not cleared in between, so the back is tested against
// the front already drawn. Without a back image the front's texture stays bound.
void VXRenderPatch::renderBackFace(VXProgramHandler* handler) {
    if (!mPoly->hasBackFace()) {
        disableDepthAndCulling();
        return;
    }
    if (!mPoly->hasNormals()) return;
    setFaceLighting(handler, false);
    setRegion(handler, VX_UNIFORM_TEX_INFO, mPoly->getBackFaceTextureRegionOffset(),
              mPoly->getBackFaceTextureRegionSize());
    if (mTextureContainer != nullptr) {
        if (mTextureContainer->hasBackFaceCaptureData()) {
            handler->setSampler(VX_UNIFORM_SAMPLER0, mTextureContainer->getBackFaceCaptureID());
        } else if (mTextureContainer->hasBackFaceTexture()) {
            handler->setSampler(VX_UNIFORM_SAMPLER0, mTextureContainer->getBackFaceTextureID());
        }
    }
    mPoly->prepareBackFace();
    drawGeometry(handler);
    disableDepthAndCulling();
}

// A mesh with texture coordinates sends them as an array, any other sends the slide's size and
// pivot in their place. Projection and view are copies, so the changes below stay within this
// draw. VXRenderBatch repeats the same changes to m[11] and m[14]; alter them in both places or
// batched slides will shift.
void VXRenderPatch::setGeometryUniforms(VXProgramHandler* handler) {
    if (mPoly->hasTexcoords()) {
        handler->setAttribute(VX_ATTRIBUTE_TEXCOORD, mPoly->getTextureCoordinates());
    } else {
        handler->setUniform(VX_UNIFORM_SIZE, mOutfit->mSize.x, mOutfit->mSize.y);
        handler->setUniform(VX_UNIFORM_OFFSET, mOutfit->mPivot.x, mOutfit->mPivot.y);
    }
    VXMatrix projection = VXViewport::getProjection();
    // An orthogonal slide has no perspective.
    if (mPoly->isOrthogonal()) projection.m[11] = 0.0f;
    handler->setUniform(VX_UNIFORM_PROJECTION, projection);
    VXMatrix view = mPoly->getTransform();
    view.m[14] -= 1.0f;
    handler->setUniform(VX_UNIFORM_VIEW, view);
}

// Sets the arrays, draws and releases the same arrays again, so that none stays enabled for the
// next program. The arrays live in the mesh's memory, not in a GL buffer, so no buffer may be
// bound to GL_ARRAY_BUFFER here; VXRenderBatch::draw unbinds its own for this reason.
void VXRenderPatch::drawGeometry(VXProgramHandler* handler) {
    VXPoly& poly = *mPoly;
    // Only a feathered mesh has coverage below 1: for any other the program's
    // constant coverage of 1 (VXProgram::use) stands for its array of ones.
    const bool coverage = poly.getIsAntiAliasing() && poly.getAAcoords() != nullptr;
    handler->setAttribute(VX_ATTRIBUTE_POSITION, poly.getVertices());
    if (poly.hasNormals()) handler->setAttribute(VX_ATTRIBUTE_NORMAL, poly.getNormals());
    if (coverage) handler->setAttribute(VX_ATTRIBUTE_AA_COORD, 1, poly.getAAcoords(), 0);
    setGeometryUniforms(handler);
    const GLenum mode = primitiveMode(poly.getPrimitiveType());
    VXGLState* gl = VXGLState::getInstance();
    if (!poly.hasIndices()) {
        gl->drawArrays(mode, 0, poly.getVerticeCount());
    } else if (poly.getIsAntiAliasing()) {
        // The feather's coverage blends over what lies below.
        gl->enable(GL_BLEND);
        gl->blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        gl->drawElements(mode, poly.getIndicesCount(), GL_UNSIGNED_SHORT, poly.getIndices());
        // Blending ends up off whatever applyBlend had chosen, so a pass that follows and needs it
        // has to turn it on itself.
        gl->disable(GL_BLEND);
    } else {
        gl->drawElements(mode, poly.getIndicesCount(), GL_UNSIGNED_SHORT, poly.getIndices());
    }
    handler->releaseAttribute(VX_ATTRIBUTE_POSITION);
    if (poly.hasNormals()) handler->releaseAttribute(VX_ATTRIBUTE_NORMAL);
    if (poly.hasTexcoords()) handler->releaseAttribute(VX_ATTRIBUTE_TEXCOORD);
    if (coverage) handler->releaseAttribute(VX_ATTRIBUTE_AA_COORD);
}

// Uses a program of its own and returns silently when that is missing, inactive or not marked for
// shadows. The shape comes from the slide's mesh, moved and enlarged by the values of
// shadowUniforms.
void VXRenderPatch::renderShadow() {
    if (mPoly == nullptr || mOutfit == nullptr) return;
    const VXPatchFeatures f = features();
    VXProgramParams params;
    collectShadowElements(f, params);
    VXProgram* program = VXProgramManager::getInstance()->getProgram(params);
    if (program == nullptr || !program->getActivated() || !program->getUseShadow() ||
        program->getHandler() == nullptr) {
        return;
    }
    program->use();
    VXProgramHandler* handler = program->getHandler();
    VXPoly& poly = *mPoly;
    const VXShadowUniforms u = shadowUniforms(*mOutfit, poly.getSize(), poly.getScale());
    VXGLState* gl = VXGLState::getInstance();
    gl->enable(GL_BLEND);
    gl->blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (mTextureContainer != nullptr) handler->setSampler(VX_UNIFORM_SAMPLER0, mTextureContainer->getTextureID());
    setTextureScale(handler);
    if (f.blendType == 1) handler->setUniform(VX_UNIFORM_OPACITY, mOutfit->mAbsoluteOpacity);
    handler->setUniform(VX_UNIFORM_SHADOW_RADIUS, u.radius);
    handler->setUniform(VX_UNIFORM_SHADOW_OFFSET, u.offset);
    handler->setUniform(VX_UNIFORM_SHADOW_COLOR, mOutfit->mShadowColor);
    setGeometryUniforms(handler);

    // The plain shape only: the feather of an anti-aliased mesh is left out.
    switch (mGeometryType) {
        case VX_PATCH_ROUND: {
            const VXRoundPoly& round = static_cast<const VXRoundPoly&>(poly);
            // A mesh with a border may hold a separate outline for its shadow; without one its
            // ordinary vertices serve. Both are drawn with the same indices, so they must keep the
            // same vertex order.
            const VXVector3* vertices = round.hasBorder() && round.getShadowVertices() != nullptr
                                            ? round.getShadowVertices()
                                            : round.getVertices();
            handler->setAttribute(VX_ATTRIBUTE_POSITION, vertices);
            gl->drawElements(GL_TRIANGLES, round.getOriginalIndiceCount(), GL_UNSIGNED_SHORT, round.getIndices());
            break;
        }
        case VX_PATCH_QUAD: {
            const VXQuadPoly& quad = static_cast<const VXQuadPoly&>(poly);
            const VXVector3* vertices = quad.hasBorder() && quad.getShadowVertices() != nullptr
                                            ? quad.getShadowVertices()
                                            : quad.getVertices();
            handler->setAttribute(VX_ATTRIBUTE_POSITION, vertices);
            gl->drawArrays(GL_TRIANGLE_FAN, 0, quad.getOriginalVerticeCount());
            break;
        }
        // The three page meshes draw their whole mesh as the shadow. Any other deformation type
        // reaches the default case and casts none.
        case VX_PATCH_PAGE:
        case VX_PATCH_MATH_PAGE:
        case VX_PATCH_MATH_BOOK:
            handler->setAttribute(VX_ATTRIBUTE_POSITION, poly.getVertices());
            if (poly.hasIndices()) {
                gl->drawElements(primitiveMode(poly.getPrimitiveType()), poly.getIndicesCount(), GL_UNSIGNED_SHORT,
                                 poly.getIndices());
            } else {
                gl->drawArrays(primitiveMode(poly.getPrimitiveType()), 0, poly.getVerticeCount());
            }
            break;
        default:
            break;
    }
    handler->releaseAttribute(VX_ATTRIBUTE_POSITION);
    // setGeometryUniforms enabled this array for a mesh with texture coordinates, so it is
    // released here as in drawGeometry.
    if (poly.hasTexcoords()) handler->releaseAttribute(VX_ATTRIBUTE_TEXCOORD);
    gl->disable(GL_BLEND);
}

}  // namespace VorlexaAnimation
