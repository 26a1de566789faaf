/*
 * Checks how VXProjectionSlide turns the properties of its beamed slide into the render state kept
 * in its outfit: matrices, image placement, opacity, colours and flags. A setter only leaves a tag
 * on the slide; resolveFrame runs the pass that reads the tags and rebuilds the parts they name,
 * after which the tests read the outfit. Parents are resolved into their children, so opacity and
 * transforms are checked over several levels. The last tests cover baking, texture registration,
 * the texture container and the node's queries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "Render/VXTexture.h"
#include "Render/VXTextureManager.h"
#include "Slide/VXRenderPartManager.h"
#include "Slide/VXSlideTextureContainer.h"
#include "Slide/VXSlideTestTrees.h"

using namespace VorlexaAnimation;
using VorlexaTest::deleteTree;
using VorlexaTest::makeBeamed;
using VorlexaTest::makeImage;
using VorlexaTest::resolveFrame;

namespace {

// Returns a reference to the live outfit, so its values change with the next resolved frame and it
// dies with the slide. Copy it, or the field, to compare before with after.
const VXSlideOutfit& outfitOf(VXBeamedSlide* slide) { return *slide->getProjectionSlide()->getOutfit(); }

// Elements 12 to 14 hold the translation, as points are row vectors here. This is also why a
// child's matrix stands to the left of its parent's in the products below.
VXVector3 translationOf(const VXMatrix& m) { return VXVector3(m.m[12], m.m[13], m.m[14]); }

void expectNear(const VXVector3& expected, const VXVector3& actual, float tolerance = 1e-4f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

void expectNear(const VXMatrix& expected, const VXMatrix& actual, float tolerance = 1e-4f) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(expected.m[i], actual.m[i], tolerance) << "element " << i;
}

// A placement keeps its offset in the origin and its scale in the size, both as fractions of the
// slide, so the tolerance is tighter than the one for pixel positions.
void expectPlacement(const VXRect& expected, const VXRect& actual) {
    EXPECT_NEAR(expected.origin.x, actual.origin.x, 1e-6f);
    EXPECT_NEAR(expected.origin.y, actual.origin.y, 1e-6f);
    EXPECT_NEAR(expected.size.width, actual.size.width, 1e-6f);
    EXPECT_NEAR(expected.size.height, actual.size.height, 1e-6f);
}

// The slide takes its rotation as a four-component vector in x, y, z, w order.
VXVector4 quaternionAboutZ(float radians) {
    VXQuaternion q(VXVector3(0, 0, 1), radians);
    return VXVector4(q.x, q.y, q.z, q.w);
}

}  // namespace

TEST(ProjectionSlide, WorldMatrices) {
    struct Row {
        const char* name;
        std::function<void()> check;
    };
    const Row rows[] = {
        {"a root is a pure translation to its pivot",
         [] {
             VXBeamedSlide* root = makeBeamed(nullptr, VXRect(100, 50, 200, 100));
             VXMatrix expected;
             // The pivot is the centre of the region: 100 + 200 / 2 = 200 and 50 + 100 / 2 = 100.
             // No frame is resolved first, so making the slide already fills in the outfit.
             expected.setPosition(VXVector3(200, 100, 0));
             expectNear(expected, outfitOf(root).mWorldMatrix);
             delete root;
         }},
        {"a child is placed relative to its parent's pivot",
         [] {
             VXBeamedSlide* root = makeBeamed(nullptr, VXRect(100, 50, 200, 100));
             VXBeamedSlide* child = makeBeamed(root, VXRect(10, 10, 20, 20));
             // The child's centre is at (20, 20) in its parent's box and the parent's pivot is at
             // (100, 50) in that box, so the local translation is (-80, -30). Added to the root's
             // pivot at (200, 100), this gives the (120, 70) checked below.
             expectNear(VXVector3(10 + 10 - 100, 10 + 10 - 50, 0), translationOf(outfitOf(child).mLocalMatrix));
             expectNear(outfitOf(child).mLocalMatrix * outfitOf(root).mWorldMatrix, outfitOf(child).mWorldMatrix);
             expectNear(VXVector3(120, 70, 0), translationOf(outfitOf(child).mWorldMatrix));
             EXPECT_EQ(1u, child->getProjectionSlide()->getDepthLevel());
             deleteTree(root);
         }},
        {"hold scale undoes the parent's scale",
         [] {
             VXBeamedSlide* root = makeBeamed(nullptr, VXRect(0, 0, 200, 100));
             root->setScale(VXVector4(2, 2, 1, 1));
             VXBeamedSlide* child = makeBeamed(root, VXRect(10, 10, 20, 20));
             child->setHoldScale(true);
             // The setters have only left tags so far; the matrices change in this pass.
             resolveFrame();
             EXPECT_TRUE(outfitOf(child).mHoldScale);
             VXMatrix hold;
             hold.setScaling(VXVector3(0.5f, 0.5f, 1));
             // The inverse scale stands between the two matrices, so it undoes the parent's scale
             // for the child's offset as well as its size. The local offset (-80, -30) is halved
             // and doubled again, and the child's pivot stays at (20, 20); without the factor it
             // would land at (-60, -10).
             expectNear(outfitOf(child).mLocalMatrix * hold * outfitOf(root).mWorldMatrix,
                        outfitOf(child).mWorldMatrix);
             // The child keeps its own size on screen: its x axis has length 1.
             EXPECT_NEAR(1.0f, outfitOf(child).mWorldMatrix.getAxisX().getlength(), 1e-5f);
             deleteTree(root);
         }},
        {"a parent squeezed flat counts as scale 1 for hold scale",
         [] {
             VXBeamedSlide* root = makeBeamed(nullptr, VXRect(0, 0, 200, 100));
             // A zero x scale has no inverse. That axis must fall back to a factor of 1, while y,
             // scaled by 2, still gets 0.5.
             root->setScale(VXVector4(0, 2, 1, 1));
             VXBeamedSlide* child = makeBeamed(root, VXRect(10, 10, 20, 20));
             child->setHoldScale(true);
             resolveFrame();
             // A division by the zero scale would show up as an infinity or a NaN in some element.
             for (float v : outfitOf(child).mWorldMatrix.m) EXPECT_TRUE(std::isfinite(v));
             VXMatrix hold;
             hold.setScaling(VXVector3(1, 0.5f, 1));
             expectNear(outfitOf(child).mLocalMatrix * hold * outfitOf(root).mWorldMatrix,
                        outfitOf(child).mWorldMatrix);
             deleteTree(root);
         }},
        {"the z position counts twice",
         [] {
             VXBeamedSlide* root = makeBeamed(nullptr, VXRect(0, 0, 10, 10));
             root->setZPosition(5.0f);
             resolveFrame();
             // The doubling is already in the outfit's position, and the matrix takes that value
             // over as it is: 5 set on the slide becomes 10 in both.
             EXPECT_EQ(10.0f, outfitOf(root).mPosition.z);
             EXPECT_EQ(10.0f, outfitOf(root).mWorldMatrix.m[14]);
             delete root;
         }},
        {"depth 3 under a rotated and scaled ancestor",
         [] {
             VXBeamedSlide* top = makeBeamed(nullptr, VXRect(0, 0, 100, 100));
             // Both changes go on the top slide only, so the leaf can receive them only through
             // the product of the matrices above it.
             top->setRotation(quaternionAboutZ(static_cast<float>(M_PI / 2)));
             top->setScale(VXVector4(2, 2, 1, 1));
             VXBeamedSlide* middle = makeBeamed(top, VXRect(0, 0, 50, 50));
             VXBeamedSlide* leaf = makeBeamed(middle, VXRect(0, 0, 10, 10));
             resolveFrame();
             EXPECT_EQ(2u, leaf->getProjectionSlide()->getDepthLevel());
             // The leaf's pivot lies (-20, -20) from the middle's, which lies (-25, -25)
             // from the top's: (-45, -45) turned by 90 degrees is (45, -45), doubled
             // (90, -90), moved to the top's pivot (50, 50).
             expectNear(VXVector3(140, -40, 0), translationOf(outfitOf(leaf).mWorldMatrix));
             // A point one pixel right of the leaf's pivot moves two pixels down on screen.
             VXVector4 p = outfitOf(leaf).mWorldMatrix.transform(VXVector4(1, 0, 0, 1));
             EXPECT_NEAR(140.0f, p.x, 1e-4f);
             EXPECT_NEAR(-38.0f, p.y, 1e-4f);
             deleteTree(top);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.check();
        // Runs a frame after the row's slides are gone, which would reach a deleted slide if the
        // manager still listed one.
        resolveFrame();
    }
}

TEST(ProjectionSlide, ImagePlacementByScaleType) {
    struct Row {
        const char* name;
        SlideImageScaleType type;
        VXRect placement;  // offset x, y, scale x, y
    };
    // The image is 400 by 400 and the slide 200 by 100. Shrinking to fit gives 100 by 100, a scale
    // of 0.5 by 1, and the three shrink rows differ only in the x offset: 0, 0.25 or 0.5. Natural
    // size gives 400 / 200 = 2 and 400 / 100 = 4, centred by (1 - 2) / 2 = -0.5 and (1 - 4) / 2 =
    // -1.5. Long side fills the width with 200 by 200, so y has scale 2 and offset -0.5.
    const Row rows[] = {
        {"0 draws into the scale-to-fit region", VX_IMAGESCALE_FIT_REGION, VXRect(0.05f, 0.2f, 0.5f, 0.5f)},
        {"1 stretches", VX_IMAGESCALE_STRETCH, VXRect(0, 0, 1, 1)},
        {"2 shrinks top-left", VX_IMAGESCALE_SHRINK_TOPLEFT, VXRect(0, 0, 0.5f, 1)},
        {"3 shrinks centred", VX_IMAGESCALE_SHRINK_CENTER, VXRect(0.25f, 0, 0.5f, 1)},
        {"4 shrinks bottom-right", VX_IMAGESCALE_SHRINK_BOTTOMRIGHT, VXRect(0.5f, 0, 0.5f, 1)},
        {"5 natural size centred", VX_IMAGESCALE_NATURAL_CENTER, VXRect(-0.5f, -1.5f, 2, 4)},
        {"6 long side centred", VX_IMAGESCALE_LONGSIDE_CENTER, VXRect(0, -0.5f, 1, 2)},
        {"7 uniform", VX_IMAGESCALE_UNIFORM_INSIDE, VXRect(-0.5f, 0, 4, 4)},
        {"8 uniform fill", VX_IMAGESCALE_UNIFORM_FILL, VXRect(0, 0.0625f, 1, 0.5f)},
        {"9 keeps the previous placement", static_cast<SlideImageScaleType>(9), VXRect(-0.5f, -1.5f, 2, 4)},
    };
    std::unique_ptr<VXImage> image = makeImage(400, 400);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        VXBeamedSlide* slide = makeBeamed(nullptr, VXRect(0, 0, 200, 100), image.get());
        // Replaces the whole-slide region that the image set when the slide was made. Divided by
        // the slide's size it gives row 0: 10 / 200, 20 / 100, 100 / 200 and 50 / 100.
        slide->setTextureScaleFitRegion(VXRect(10, 20, 100, 50));
        // Resolving a known type first gives the unknown type 9 a placement to keep that differs
        // from the default (0, 0, 1, 1). Without this step the last row could not tell keeping
        // from resetting.
        slide->setImageScaleType(VX_IMAGESCALE_NATURAL_CENTER);
        resolveFrame();
        slide->setImageScaleType(row.type);
        resolveFrame();
        expectPlacement(row.placement, outfitOf(slide).mTexturePlacement);
        delete slide;
    }
}

TEST(ProjectionSlide, ImagePlacementNeverDividesByZero) {
    struct Row {
        const char* name;
        VXRect region;
        uint32_t imageWidth, imageHeight;
        VXRect placement;
    };
    // The slide's width and height are divisors, so a slide without one of them keeps the default
    // placement. An image without a size is taken as 1 by 1: the scale is 1 / 200 = 0.005 and 1 /
    // 100 = 0.01, and centring gives (1 - 0.005) / 2 = 0.4975 and (1 - 0.01) / 2 = 0.495.
    const Row rows[] = {
        {"a slide of no width keeps the placement", VXRect(0, 0, 0, 100), 400, 400, VXRect(0, 0, 1, 1)},
        {"a slide of no height keeps the placement", VXRect(0, 0, 200, 0), 400, 400, VXRect(0, 0, 1, 1)},
        {"an image of no size counts as one pixel", VXRect(0, 0, 200, 100), 0, 0,
         VXRect(0.4975f, 0.495f, 0.005f, 0.01f)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<VXImage> image = makeImage(row.imageWidth, row.imageHeight);
        VXBeamedSlide* slide = makeBeamed(nullptr, row.region, image.get());
        slide->setImageScaleType(VX_IMAGESCALE_NATURAL_CENTER);
        resolveFrame();
        expectPlacement(row.placement, outfitOf(slide).mTexturePlacement);
        delete slide;
    }
}

// Each row makes one change, resolves a frame and asks a predicate whether the matching state
// arrived. The number that starts a row's name is the value of its tag.
TEST(ProjectionSlide, EachTagResolvesItsPartOfTheRenderState) {
    struct Row {
        const char* name;
        std::function<void(VXBeamedSlide&)> change;
        // Gets the node as well as the outfit because clipping, hiding and the topmost state are
        // asked of the node.
        std::function<bool(const VXSlideOutfit&, const VXProjectionSlide&)> resolved;
    };
    const Row rows[] = {
        {"8 clip", [](VXBeamedSlide& s) { s.setClipSubSlide(true); },
         [](const VXSlideOutfit&, const VXProjectionSlide& n) { return n.isClip(); }},
        {"9 opacity", [](VXBeamedSlide& s) { s.setOpacity(0.5f); },
         [](const VXSlideOutfit& o, const VXProjectionSlide&) { return o.mOpacity == 0.5f && o.mAbsoluteOpacity == 0.25f; }},
        {"7 background colour", [](VXBeamedSlide& s) { s.setBgColor(VXColor(1, 0, 0, 0.5f)); },
         [](const VXSlideOutfit& o, const VXProjectionSlide&) { return o.mColor == VXVector4(1, 0, 0, 0.5f); }},
        {"11 hidden", [](VXBeamedSlide& s) { s.setHidden(true); },
         [](const VXSlideOutfit&, const VXProjectionSlide& n) { return n.isHidden(); }},
        {"12 corner radius", [](VXBeamedSlide& s) { s.setCornerRadius(6); },
         [](const VXSlideOutfit& o, const VXProjectionSlide&) { return o.mCornerRadius == 6; }},
        {"13 border width", [](VXBeamedSlide& s) { s.setBorderWidth(3); },
         [](const VXSlideOutfit& o, const VXProjectionSlide&) { return o.mBorderWidth == 3; }},
        {"14 border colour with the absolute opacity",
         [](VXBeamedSlide& s) { s.setBorderColor(VXColor(0, 1, 0, 0.8f)); },
         [](const VXSlideOutfit& o, const VXProjectionSlide&) {
             // The colour's alpha of 0.8 is multiplied by the absolute opacity, 0.5 from the
             // parent times 1 of its own, which gives 0.4. The comparison allows for rounding.
             return std::fabs(o.mBorderColor.w - 0.4f) < 1e-6f && o.mBorderColor.y == 1;
         }},
        {"15/17 shadow colour with both opacities and the background alpha",
         [](VXBeamedSlide& s) {
             s.setShadowColor(VXColor(0, 0, 1, 0.8f));
             s.setShadowOpacity(0.5f);
         },
         [](const VXSlideOutfit& o, const VXProjectionSlide&) {
             // Colour alpha 0.8, shadow opacity 0.5 and the inherited opacity 0.5 multiply to 0.2.
             // The background's alpha is a further factor and must be 1 here for the sum to hold.
             return std::fabs(o.mShadowColor.w - 0.8f * 0.5f * 0.5f) < 1e-6f;
         }},
        {"16 shadow radius", [](VXBeamedSlide& s) { s.setShadowRadius(4); },
         [](const VXSlideOutfit& o, const VXProjectionSlide&) { return o.mShadowRadius == 4; }},
        {"18 shadow offset", [](VXBeamedSlide& s) { s.setShadowOffset(VXPoint(2, 3)); },
         [](const VXSlideOutfit& o, const VXProjectionSlide&) { return o.mShadowOffset == VXVector2(2, 3); }},
        {"19 texture region", [](VXBeamedSlide& s) { s.setTextureRegion(VXRect(1, 2, 3, 4)); },
         [](const VXSlideOutfit& o, const VXProjectionSlide&) { return o.mTextureRegion == VXRect(1, 2, 3, 4); }},
        {"20 back-face region", [](VXBeamedSlide& s) { s.setBackFaceTextureRegion(VXRect(1, 2, 3, 4)); },
         [](const VXSlideOutfit& o, const VXProjectionSlide&) {
             return o.mBackFaceTextureRegion == VXRect(1, 2, 3, 4);
         }},
        {"21-27 light",
         [](VXBeamedSlide& s) {
             s.setLightType(2);
             s.setLightColor(VXColor(1, 1, 0, 0.5f));
             s.setLightOpacity(0.5f);
             s.setLightAngle(0.3f);
             s.setLightRadius(0.7f);
             s.setLightPower(2.0f);
             s.setLightOffset(VXPoint(0.1f, 0.2f));
         },
         [](const VXSlideOutfit& o, const VXProjectionSlide&) {
             // The light's alpha is its colour's 0.5 times the light opacity 0.5, which is 0.25.
             // The parent's opacity is not part of it, or the result would be 0.125.
             return o.mLightType == 2 && o.mLightColor == VXVector4(1, 1, 0, 0.25f) && o.mLightOpacity == 0.5f &&
                    o.mLightAngle == 0.3f && o.mLightRadius == 0.7f && o.mLightPower == 2.0f &&
                    o.mLightOffset == VXVector2(0.1f, 0.2f) && o.hasLinearLight();
         }},
        {"29 deform ratio marks the change", [](VXBeamedSlide& s) { s.setDeformRatio(VXVector3(0.5f, 0.5f, 1)); },
         [](const VXSlideOutfit& o, const VXProjectionSlide&) {
             return o.mDeformRatioChanged && o.mDeformRatio == VXVector3(0.5f, 0.5f, 1);
         }},
        {"30 effect ratio", [](VXBeamedSlide& s) { s.setRTERatio(VXVector3(1, 2, 3)); },
         [](const VXSlideOutfit& o, const VXProjectionSlide&) { return o.mRTERatio == VXVector3(1, 2, 3); }},
        {"31 deform type", [](VXBeamedSlide& s) { s.setDeformType(VX_DEFORM_PAGE); },
         [](const VXSlideOutfit& o, const VXProjectionSlide&) { return o.mDeformType == 1; }},
        {"32 deform direction", [](VXBeamedSlide& s) { s.setDeformDirection(VX_DEFORM_DIR_TRANSPOSE_MIRROR); },
         [](const VXSlideOutfit& o, const VXProjectionSlide&) { return o.mDeformDirection == 3; }},
        {"33 z-order type", [](VXBeamedSlide& s) { s.setZOrderType(VX_ZORDER_TOPMOST); },
         [](const VXSlideOutfit& o, const VXProjectionSlide& n) { return o.mZOrderType == 2 && n.isTopMost(); }},
        {"35 blend type", [](VXBeamedSlide& s) { s.setBlendType(VX_BLEND_ADD); },
         [](const VXSlideOutfit& o, const VXProjectionSlide&) { return o.mBlendType == 1; }},
        {"36 anti-aliasing", [](VXBeamedSlide& s) { s.setAntiAliasing(true); },
         [](const VXSlideOutfit& o, const VXProjectionSlide&) { return o.mAntiAliasing; }},
        {"37 orthogonal", [](VXBeamedSlide& s) { s.setOrthogonal(false); },
         [](const VXSlideOutfit& o, const VXProjectionSlide&) { return !o.mOrthogonal; }},
        {"38 custom effect", [](VXBeamedSlide& s) { s.setCustomRTE(true); },
         [](const VXSlideOutfit& o, const VXProjectionSlide&) { return o.mCustomRTE; }},
        {"39 hold scale", [](VXBeamedSlide& s) { s.setHoldScale(true); },
         [](const VXSlideOutfit& o, const VXProjectionSlide&) { return o.mHoldScale; }},
        {"41 effect type", [](VXBeamedSlide& s) { s.setRTEffectType(VX_RTE_RIPPLE); },
         [](const VXSlideOutfit& o, const VXProjectionSlide&) { return o.mRTEffectType == 1; }},
        {"45 rebuilds everything",
         [](VXBeamedSlide& s) {
             s.setCornerRadius(9);
             // Added by hand because this tag asks for a full rebuild and does not belong to a
             // single property.
             s.addChangePropery(VX_CHANGE_ALL);
         },
         [](const VXSlideOutfit& o, const VXProjectionSlide&) { return o.mCornerRadius == 9; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        VXBeamedSlide* parent = makeBeamed(nullptr, VXRect(0, 0, 400, 400));
        // A half-transparent parent makes the inherited opacity differ from the slide's own, which
        // the opacity, border and shadow rows depend on.
        parent->setOpacity(0.5f);
        VXBeamedSlide* slide = makeBeamed(parent, VXRect(10, 10, 100, 100));
        // Takes in the parent's opacity first, so that the second frame has only the row's change
        // to resolve.
        resolveFrame();
        row.change(*slide);
        resolveFrame();
        EXPECT_TRUE(row.resolved(outfitOf(slide), *slide->getProjectionSlide()));
        deleteTree(parent);
    }
}

TEST(ProjectionSlide, EveryTagReportsWhetherTheGeometryChanged) {
    // The tags the transform or the mesh is built again for; 45 and unknown tags change nothing here.
    const std::vector<int> geometry = {0, 2, 3, 4, 5, 6, 19, 20, 28, 29, 30, 31, 32, 33, 34, 39};
    VXBeamedSlide* slide = makeBeamed(nullptr, VXRect(10, 10, 100, 100));
    VXProjectionSlide* node = slide->getProjectionSlide();
    // Runs through every value from 0 to 47, so tags that rebuild nothing are checked as well as
    // those in the list.
    for (int tag = 0; tag <= 47; ++tag) {
        SCOPED_TRACE(tag);
        // Empties the change list of the previous round's tag, so that updateOutfit sees exactly
        // one.
        resolveFrame();
        slide->addChangePropery(static_cast<PropertyChangeType>(tag));
        // Each flag starts at the opposite of a value it is expected to get. Colour must be
        // written true, and a tag outside the geometry list must write false over the true that
        // stands there.
        bool colourChanged = false;
        bool geometryChanged = true;
        node->updateOutfit(&colourChanged, &geometryChanged);
        EXPECT_TRUE(colourChanged) << "the colours are resolved on every update";
        const bool expected = std::find(geometry.begin(), geometry.end(), tag) != geometry.end();
        EXPECT_EQ(expected, geometryChanged);
    }
    // Takes in the last tag of the loop so that the call below finds nothing pending. Both flags
    // start as true and must come back as true, so callers have to set them themselves before the
    // call.
    resolveFrame();
    bool colourChanged = true;
    bool geometryChanged = true;
    node->updateOutfit(&colourChanged, &geometryChanged);
    EXPECT_TRUE(colourChanged && geometryChanged) << "without a change the flags are left as they were";
    deleteTree(slide);
}

TEST(ProjectionSlide, PositionChangesLeaveColoursAlone) {
    VXBeamedSlide* slide = makeBeamed(nullptr, VXRect(0, 0, 100, 100));
    slide->setOpacity(0.5f);
    slide->setBorderWidth(2);
    slide->setBorderColor(VXColor(1, 1, 1, 0.8f));
    slide->setShadowRadius(4);
    slide->setShadowColor(VXColor(0, 0, 0, 0.6f));
    resolveFrame();
    // Copies, not references, because the outfit is resolved another hundred times before they are
    // compared.
    const VXVector4 border = outfitOf(slide).mBorderColor;
    const VXVector4 shadow = outfitOf(slide).mShadowColor;
    // The border's alpha is 0.8 * 0.5 = 0.4, and the shadow's is 0.6 * 0.5 = 0.3.
    EXPECT_NEAR(0.4f, border.w, 1e-6f);
    EXPECT_NEAR(0.3f, shadow.w, 1e-6f);
    // The resolved colours must be worked out from the slide's own colours each time. If a frame
    // multiplied the last result by the opacity again, the border's alpha would go 0.4, 0.2, 0.1
    // and fade to nothing while the slide merely moves.
    for (int i = 0; i < 100; ++i) {
        slide->setPosition(VXPoint(static_cast<float>(i), 0));
        resolveFrame();
    }
    EXPECT_EQ(border, outfitOf(slide).mBorderColor);
    EXPECT_EQ(shadow, outfitOf(slide).mShadowColor);
    EXPECT_EQ(0.5f, outfitOf(slide).mAbsoluteOpacity);
    EXPECT_EQ(99.0f, outfitOf(slide).mPosition.x);
    delete slide;
}

TEST(ProjectionSlide, ChildrenFollowAFadingParent) {
    VXBeamedSlide* parent = makeBeamed(nullptr, VXRect(0, 0, 400, 400));
    VXBeamedSlide* child = makeBeamed(parent, VXRect(0, 0, 100, 100));
    child->setBorderColor(VXColor(1, 1, 1, 1));
    child->setShadowColor(VXColor(0, 0, 0, 1));
    resolveFrame();
    EXPECT_EQ(1.0f, outfitOf(child).mBorderColor.w);
    // Only the parent gets a tag. The child's colours have to be resolved again although nothing
    // was set on the child itself.
    parent->setOpacity(0.5f);
    resolveFrame();
    EXPECT_EQ(0.5f, outfitOf(child).mAbsoluteOpacity);
    EXPECT_EQ(0.5f, outfitOf(child).mBorderColor.w);
    EXPECT_EQ(0.5f, outfitOf(child).mShadowColor.w);
    // Hold opacity keeps the child's own.
    child->setHoldOpacity(true);
    resolveFrame();
    // The child's own opacity of 1 is used in place of 1 * 0.5, and the border follows at once
    // because it is built from the absolute opacity.
    EXPECT_EQ(1.0f, outfitOf(child).mAbsoluteOpacity);
    EXPECT_EQ(1.0f, outfitOf(child).mBorderColor.w);
    deleteTree(parent);
}

// Invalidations outside the resolve pass never make the pass skip a change,
// and a node resolved through its parent carries nothing into the next frame.
TEST(ProjectionSlide, ThePassResolvesEveryChangeOfItsFrame) {
    VXBeamedSlide* parent = makeBeamed(nullptr, VXRect(0, 0, 400, 400));
    VXBeamedSlide* child = makeBeamed(parent, VXRect(0, 0, 100, 100));
    resolveFrame();

    child->setCornerRadius(5);
    // Falls between two changes of the same property, so the second one meets a node that is
    // already invalid. It must still be taken in, giving 7 and not 5.
    child->getProjectionSlide()->invalidate(false);  // as message handling or a capture would
    child->setCornerRadius(7);
    resolveFrame();
    EXPECT_EQ(7.0f, outfitOf(child).mCornerRadius);

    // Both slides have a tag in this frame. The child may be reached through its parent first, and
    // its own change must not be lost on that path.
    parent->setOpacity(0.5f);
    child->setCornerRadius(8);
    resolveFrame();
    EXPECT_EQ(8.0f, outfitOf(child).mCornerRadius);
    EXPECT_EQ(0.5f, outfitOf(child).mAbsoluteOpacity);

    // The child was resolved along with its parent in the frame before. Any mark left on the node
    // from then would make the pass skip this change and keep the radius at 8.
    child->setCornerRadius(9);
    resolveFrame();
    EXPECT_EQ(9.0f, outfitOf(child).mCornerRadius);

    // A node made outside the pass (an application thread) with a tag of this frame.
    VXBeamedSlide* late = makeBeamed(parent, VXRect(0, 0, 10, 10));
    late->setCornerRadius(3);
    // Wipes the node's invalid state while the slide's tag is still waiting. The pass must go by
    // the tag, so the radius of 3 still arrives.
    late->getProjectionSlide()->resetInvalidate();
    resolveFrame();
    EXPECT_EQ(3.0f, outfitOf(late).mCornerRadius);
    deleteTree(parent);
}

// Baking takes a node out of its parent and gives it a state of its own, without rotation.
// Rebaking must restore the parent link, the matrices, the rotation and the position, and carry
// the result down to the children.
TEST(ProjectionSlide, RebakeRestoresTheRenderStateAsItWas) {
    VXBeamedSlide* top = makeBeamed(nullptr, VXRect(0, 0, 400, 400));
    VXBeamedSlide* slide = makeBeamed(top, VXRect(50, 60, 100, 80));
    slide->setRotation(quaternionAboutZ(0.5f));
    slide->setScale(VXVector4(1.5f, 1.5f, 1, 1));
    VXBeamedSlide* child = makeBeamed(slide, VXRect(10, 10, 20, 20));
    resolveFrame();
    VXProjectionSlide* node = slide->getProjectionSlide();
    // A full copy, since bake and rebake write to the very outfit that the helper refers to.
    const VXSlideOutfit before = outfitOf(slide);
    const VXMatrix childBefore = outfitOf(child).mWorldMatrix;

    node->bake();
    EXPECT_EQ(nullptr, node->getParent());
    EXPECT_EQ(VXQuaternion(), outfitOf(slide).mRotation);
    // The baked node stands at its own origin: its pivot is half of 100 by 80, or (50, 40), times
    // the scale of 1.5, which gives (75, 60). The slide's place at (50, 60) in its parent no
    // longer counts, and the scale stays while the rotation goes.
    expectNear(VXVector3(50 * 1.5f, 40 * 1.5f, 0), translationOf(outfitOf(slide).mWorldMatrix));

    node->rebake();
    EXPECT_EQ(top->getProjectionSlide(), node->getParent());
    expectNear(before.mWorldMatrix, outfitOf(slide).mWorldMatrix);
    expectNear(before.mLocalMatrix, outfitOf(slide).mLocalMatrix);
    EXPECT_EQ(before.mRotation, outfitOf(slide).mRotation);
    expectNear(before.mPosition, outfitOf(slide).mPosition);
    // The child was not touched directly, so its matrix is right only if rebake resolves the
    // subtree too.
    expectNear(childBefore, outfitOf(child).mWorldMatrix);
    deleteTree(top);
}

TEST(ProjectionSlide, TexturesRegisterOnceHoweverOftenTheChildJoins) {
    std::unique_ptr<VXImage> image = makeImage(16, 16);
    VXBeamedSlide* first = makeBeamed(nullptr, VXRect(0, 0, 100, 100));
    VXBeamedSlide* second = makeBeamed(nullptr, VXRect(0, 0, 100, 100));
    VXBeamedSlide* child = makeBeamed(nullptr, VXRect(0, 0, 10, 10), image.get());
    VXTexture* texture = child->getProjectionSlide()->getTextureContainer()->getTexture();
    ASSERT_NE(nullptr, texture);
    // Making the slide with an image has already registered the texture. It is taken out so that
    // only the joins below can put it back.
    VXTextureManager::remove(texture);
    EXPECT_EQ(nullptr, VXTextureManager::find(texture));
    // Each add moves the child from one parent to the other, six joins in all, and it ends up
    // under second.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(first->addSubSlide(child));
        ASSERT_TRUE(second->addSubSlide(child));
    }
    EXPECT_EQ(texture, VXTextureManager::find(texture));
    // Taking out one entry must leave none. Had each join added its own, the lookup would still
    // find the texture.
    VXTextureManager::remove(texture);
    EXPECT_EQ(nullptr, VXTextureManager::find(texture)) << "one entry only";
    // Put back so that deleting the child meets the registration it normally has.
    VXTextureManager::add(texture);
    // The child hangs under second after the last join, so it is freed here, and the image
    // outlives it.
    deleteTree(second);
    deleteTree(first);
}

TEST(ProjectionSlide, TextureContainer) {
    VXSlideTextureContainer container;
    EXPECT_TRUE(container.isEmpty());
    // An empty container answers 1 by 1 and not 0, the same floor that an image without a width
    // gets below.
    EXPECT_EQ(VXSize(1, 1), container.getSize());
    EXPECT_EQ(0u, container.getTextureID());
    EXPECT_EQ(0u, container.getBackFaceTextureID());
    EXPECT_EQ(0u, container.getBackFaceCaptureID());

    std::unique_ptr<VXImage> image = makeImage(0, 30);
    // Made with new because the container takes it over: release deletes it, and the test must
    // not.
    VXTexture* texture = new VXTexture();
    texture->setImage(image.get());
    VXTextureManager::add(texture);
    container.setTexture(texture);
    EXPECT_FALSE(container.isEmpty());
    EXPECT_EQ(VXSize(1, 30), container.getSize()) << "a zero dimension counts as one pixel";

    // The same capture twice and null are safe; the container forgets a null capture.
    container.setCaptureTexture(nullptr);
    EXPECT_FALSE(container.hasCaptureData());

    // Release detaches, unregisters and deletes the textures.
    container.release();
    EXPECT_FALSE(container.hasTexture());
    // The pointer is used only as a key here. The texture is already deleted and must not be read.
    EXPECT_EQ(nullptr, VXTextureManager::find(texture));
    // A second release finds no textures and must not delete them again.
    container.release();
}

TEST(ProjectionSlide, NodeQueriesAndAttachments) {
    VXBeamedSlide* top = makeBeamed(nullptr, VXRect(0, 0, 400, 400));
    VXBeamedSlide* middle = makeBeamed(top, VXRect(0, 0, 100, 100));
    VXBeamedSlide* leaf = makeBeamed(middle, VXRect(0, 0, 10, 10));
    VXProjectionSlide* node = leaf->getProjectionSlide();
    EXPECT_EQ(0, top->getProjectionSlide()->hasZOrderedParent());
    // The answer is a number, not a yes or no. It is 0 for a root, 1 below ancestors without a
    // layer, 2 below a topmost one and 0 again below a bottom one.
    EXPECT_EQ(1, node->hasZOrderedParent());
    top->setZOrderType(VX_ZORDER_TOPMOST);
    // The layer is read from resolved state, so each change of type needs a frame before the
    // query.
    resolveFrame();
    EXPECT_EQ(2, node->hasZOrderedParent());
    middle->setZOrderType(VX_ZORDER_BOTTOM);
    resolveFrame();
    EXPECT_EQ(0, node->hasZOrderedParent()) << "the nearest layered ancestor decides";

    struct Row {
        const char* name;
        SlideBlendType blend;
        float bgAlpha, opacity;
        bool transparent;
    };
    // With multiply, a background alpha or an opacity of 0.005 is enough to count as transparent,
    // while 0.5 for both is not. With add, the background's alpha plays no part, so a value of 0
    // still counts as visible and only the opacity decides.
    const Row rows[] = {
        {"multiply, clear background", VX_BLEND_MULTIPLY, 0.005f, 1, true},
        {"multiply, faded", VX_BLEND_MULTIPLY, 1, 0.005f, true},
        {"multiply, visible", VX_BLEND_MULTIPLY, 0.5f, 0.5f, false},
        {"add ignores the background", VX_BLEND_ADD, 0, 1, false},
        {"add, faded", VX_BLEND_ADD, 1, 0.005f, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        leaf->setBlendType(row.blend);
        leaf->setBgColor(VXColor(0, 0, 0, row.bgAlpha));
        leaf->setOpacity(row.opacity);
        // No frame is resolved between the setters and this query, so the node reads the linked
        // slide's current values and not its outfit.
        EXPECT_EQ(row.transparent, node->isTransparent());
    }
    VXProjectionSlide unlinked;
    // A node without a slide has nothing to show and counts as transparent, and initialising it
    // without a slide fails.
    EXPECT_TRUE(unlinked.isTransparent());
    EXPECT_FALSE(unlinked.initialize(nullptr, nullptr, nullptr, 0));

    // Null attachments change nothing.
    node->addParticleEffect(nullptr);
    EXPECT_TRUE(node->getParticleEffectList().empty());
    node->set3DScene(nullptr);
    EXPECT_FALSE(node->has3DScene());
    EXPECT_FALSE(node->isRenderTarget());
    // The rows left tags on the leaf; a frame must still resolve them after the null attachments.
    resolveFrame();
    deleteTree(top);
}
