/*
 * Keeps a tree of render nodes in step with the beamed slides they link to. Linking, adding or
 * inserting a node sets its parent and resolves its subtree; later walks enter through invalidate,
 * which copies slide values into the outfit, either those named by the change tags or all of them.
 * The outfit then yields the absolute opacity, the texture placement and the world matrix. Parents
 * are resolved before their children, because a child reads its parent's outfit for opacity,
 * origin and matrix. World z changes and child list changes mark the drawing order stale for the
 * scene to sort again. A capture bakes a node at the origin without its parent, and rebake puts
 * the saved outfit and parent back.
 */
#include "Slide/VXProjectionSlide.h"

#include <algorithm>
#include <cmath>

#include "BaseType/VXEraseFromList.h"
#include "BaseType/VXImage.h"
#include "BaseType/VXLog.h"
#include "Model/VX3DScene.h"
#include "Model/VXSceneNode.h"
#include "Particle/VXParticleEffect.h"
#include "Particle/VXParticleEffectManager.h"
#include "Render/VXRenderPatch.h"
#include "Render/VXRenderer.h"
#include "Render/VXSlideCapture.h"
#include "Render/VXTexture.h"
#include "Render/VXTextureManager.h"
#include "Slide/VXBeamedSlide.h"
#include "Slide/VXRenderPartManager.h"
#include "Slide/VXSlideProperties.h"
#include "Slide/VXSlideTextureContainer.h"

namespace VorlexaAnimation {

namespace {

VXVector4 toVector(const VXColor& c) { return VXVector4(c.r, c.g, c.b, c.a); }

// A parent squeezed flat has no inverse: its scale counts as 1.
float invertibleScale(float s) { return std::fabs(s) < 1e-6f ? 1.0f : s; }

// The general case for fields whose type takes the slide's value by plain assignment. The overload
// below is preferred where a VXPoint has to become a VXVector2.
template <typename Field, typename Value>
void toOutfit(Field& field, const Value& value) {
    field = value;
}

void toOutfit(VXVector2& field, const VXPoint& value) { field = VXVector2(value.x, value.y); }

// The outfit copy of each change tag. Only the OUTFIT rows instantiate theirs,
// so only they need an outfit field of their property's name.
typedef void (*ToOutfit)(VXSlideOutfit& outfit, const VXBaseSlide& slide);

constexpr bool isOutfitRow(VXSlideResolve resolve) {
    return resolve == VXSlideResolve::OUTFIT || resolve == VXSlideResolve::OUTFIT_GEOMETRY;
}

// The copy is a generic lambda, so its body is compiled only when it is converted to a function
// pointer. For other rows the discarded branch leaves it uncompiled, and the table holds null.
template <VXSlideResolve Resolve, typename Copy>
constexpr ToOutfit outfitCopy(Copy copy) {
    if constexpr (isOutfitRow(Resolve)) {
        return copy;
    } else {
        return nullptr;
    }
}

#define VX_TO_OUTFIT(Name, Value, Tag, Type, Code, Resolve, Copy) \
    outfitCopy<VXSlideResolve::Resolve>(                           \
        [](auto& outfit, const VXBaseSlide& slide) { toOutfit(outfit.m##Name, slide.get##Name()); }),
// Indexed by change tag, in the row order of VX_SLIDE_PROPERTIES. Entries of rows that are not
// OUTFIT or OUTFIT_GEOMETRY are null, so the resolve kind must be tested before a call.
constexpr ToOutfit kToOutfit[] = {VX_SLIDE_PROPERTIES(VX_TO_OUTFIT)};
#undef VX_TO_OUTFIT

}  // namespace

// Without a link isTransparent answers true, so a fresh node counts as transparent until it is
// resolved with a slide.
VXProjectionSlide::VXProjectionSlide() { refreshWalkFlags(); }

// Children are orphaned, not deleted: they belong to someone else. The 3D scene and the particle
// effects are owned here and go with the node.
VXProjectionSlide::~VXProjectionSlide() {
    removeFromSuperSlide();
    for (VXProjectionSlide* child : mSubSlides) child->mParent = nullptr;
    mSubSlides.clear();
    // Leaving a parent has finalised the node already, but a node without a parent gets here with
    // its captures and patch still in place. The second run finds no patch and deletes nothing
    // twice.
    finalize();
    mTextureContainer.release();
    delete m3DScene;
    m3DScene = nullptr;
    for (VXParticleEffect* effect : mParticleEffects) delete effect;
    mParticleEffects.clear();
}

// Without a link it returns false before anything is changed. The image and the parent are both
// optional.
bool VXProjectionSlide::initialize(VXProjectionSlide* parentNode, VXBeamedSlide* link, VXImage* image,
                                   int slideType) {
    if (link == nullptr) return false;
    mLink = link;
    // Set before the image, because attachImage picks the alpha type from the slide type.
    mSlideType = slideType;
    if (image != nullptr) setImage(image);
    if (parentNode != nullptr) parentNode->addSubSlide(this);
    // Joining the parent resolved the node in full already, against the same slide and parent.
    if (mParent == nullptr) invalidate(true);
    return true;
}

void VXProjectionSlide::initialize() { invalidate(false); }

void VXProjectionSlide::finalize() {
    // The node leaves every capture list, so none keeps it once it is deleted.
    VXSlideCapture* captures = VXSlideCapture::getInstance();
    captures->stop(this);
    captures->releaseBackFaceCaptureFromSlide(this);
    if (mRenderPatch != nullptr) {
        mRenderPatch->setOwner(nullptr);
        delete mRenderPatch;
    }
    // Cleared so that a repeated finalize does not delete the patch again and getPageStatus
    // answers -1.
    mRenderPatch = nullptr;
}

// Walks up the parent links, starting with this node itself. Both ways of adding a child use it to
// keep cycles out, since a cycle would make the recursive walks endless.
bool VXProjectionSlide::isSelfOrAncestor(const VXProjectionSlide* node) const {
    for (const VXProjectionSlide* n = this; n != nullptr; n = n->mParent) {
        if (n == node) return true;
    }
    return false;
}

// Does not touch the child list: the caller lists the child itself. Textures the child already
// holds are handed to the texture manager again, front and back.
void VXProjectionSlide::adopt(VXProjectionSlide* child, unsigned int sideLevel) {
    child->mParent = this;
    child->mDepthLevel = mDepthLevel + 1;
    child->mSideLevel = sideLevel;
    const VXSlideTextureContainer& container = child->mTextureContainer;
    if (container.hasTexture()) VXTextureManager::add(container.getTexture());
    if (container.hasBackFaceTexture()) VXTextureManager::add(container.getBackFaceTexture());
}

// A null child or one that would close a cycle is logged and refused; a child already listed here
// is left where it is, without a new resolve.
void VXProjectionSlide::addSubSlide(VXProjectionSlide* child) {
    if (child == nullptr) {
        VXLog::error("VXProjectionSlide::addSubSlide : child is NULL");
        return;
    }
    // A listed child's parent is this node: no scan of the list.
    if (child->mParent == this) return;
    if (isSelfOrAncestor(child)) {
        VXLog::error("VXProjectionSlide::addSubSlide : a node cannot hold itself or an ancestor !!!");
        return;
    }
    // Must come before adopt: removal from the old parent clears mParent and would wipe out the
    // new link. It also finalises the child, so a moved node loses its captures and render patch.
    child->removeFromSuperSlide();
    // The counter only grows, so removals free no level: after children 0, 1 and 2, removing 1 and
    // adding another gives the new one 3.
    adopt(child, mNextSideLevel++);
    mSubSlides.push_back(child);
    childrenChanged();
    child->invalidate(true);
}

// An index equal to the child count appends. A child already listed here is refused with false, so
// this cannot be used to reorder children.
bool VXProjectionSlide::insertSubSlide(int index, VXProjectionSlide* child) {
    if (child == nullptr) return false;
    if (index < 0 || static_cast<size_t>(index) > mSubSlides.size()) {
        VXLog::error("insertSubSlide is failed : because index is out of range.!!!");
        return false;
    }
    if (child->mParent == this) return false;
    if (isSelfOrAncestor(child)) {
        VXLog::error("VXProjectionSlide::insertSubSlide : a node cannot hold itself or an ancestor !!!");
        return false;
    }
    // The index stays valid across this call: the child's old parent is another node, so this
    // node's list does not shrink.
    child->removeFromSuperSlide();
    // The side level is the index at insertion. Siblings pushed back by the insert keep their own
    // levels, so levels can repeat.
    adopt(child, static_cast<unsigned int>(index));
    mSubSlides.insert(mSubSlides.begin() + index, child);
    childrenChanged();
    child->invalidate(true);
    return true;
}

// The child is finalised and detached but not deleted, so the caller still has to dispose of it.
// Returns false, with nothing changed, for null or a node that is not listed here.
bool VXProjectionSlide::removeSubSlide(VXProjectionSlide* child) {
    if (child == nullptr || !eraseFromList(mSubSlides, child)) return false;
    child->finalize();
    child->mParent = nullptr;
    childrenChanged();
    return true;
}

// A node's own render state does not depend on its children, and its other
// children keep theirs: only the scene's layer lists and patches need building
// again. Resolving the whole subtree here would make filling or emptying a
// parent of n children cost n² resolves.
void VXProjectionSlide::childrenChanged() {
    mDrawOrderStale = true;
    // A detached node cannot be on screen, so it asks for no frame; the absolute root has no
    // parent and is let through by its flag.
    if (mParent != nullptr || mAbsoluteRoot) VXRenderer::requestRender();
}

// Takes a copy of the sorted list and ends the stale state, so the caller must have sorted the
// children as they are now.
void VXProjectionSlide::setDrawOrder(const std::vector<VXProjectionSlide*>& order) {
    mDrawOrder.assign(order.begin(), order.end());
    mDrawOrderStale = false;
}

// Only a value the sort could order differently counts: a NaN z sorts as the
// same key whatever its bits, and -0 equals 0. A detached node (a capture
// bakes its node without a parent) tells nobody, and its own parent finds the
// z it was told of again when the node is put back.
void VXProjectionSlide::worldMatrixWritten() {
    if (mParent == nullptr) return;
    const float z = mOutfit.mWorldMatrix.m[14];
    if (z == mNotedWorldZ || (std::isnan(z) && std::isnan(mNotedWorldZ))) return;
    mNotedWorldZ = z;
    mParent->mDrawOrderStale = true;
}

// Takes the layer from the outfit but the transparency from the linked slide, so the outfit's
// z-order type has to be current before the call.
void VXProjectionSlide::refreshWalkFlags() {
    mTopMost = mOutfit.mZOrderType == VX_ZORDER_TOPMOST;
    mBottom = mOutfit.mZOrderType == VX_ZORDER_BOTTOM;
    mTransparent = isTransparent();
}

void VXProjectionSlide::removeFromSuperSlide() {
    if (mParent != nullptr) mParent->removeSubSlide(this);
}

// Compares pass numbers, so a new resolve pass makes each node due again without a walk to reset
// flags.
bool VXProjectionSlide::isNeedInvalidate() const {
    return mInvalidatedPass != VXRenderPartManager::getInstance()->getResolvePass();
}

// The nearest layered ancestor decides: under a bottom node that itself sits in a top-most one the
// answer is 0. The node's own layer is not looked at.
int VXProjectionSlide::hasZOrderedParent() const {
    if (mParent == nullptr) return 0;
    for (const VXProjectionSlide* n = mParent; n != nullptr; n = n->mParent) {
        if (n->isTopMost()) return 2;
        if (n->isBottom()) return 0;
    }
    return 1;
}

// Blend types other than multiply and add are never transparent here, even at opacity 0. For
// multiply either value is enough: background alpha 1 with opacity 0.005 is transparent. Add looks
// at the opacity alone.
bool VXProjectionSlide::isTransparent() const {
    if (mLink == nullptr) return true;
    const float opacity = mLink->getOpacity();
    switch (mLink->getBlendType()) {
        case VX_BLEND_MULTIPLY:
            return mLink->getBgColor().a < 0.01f || opacity < 0.01f;
        case VX_BLEND_ADD:
            return opacity < 0.01f;
    }
    return false;
}

// Works on the caller's pointer, which the caller then stores back in the container. A null image
// deletes the texture; otherwise an existing texture is reused and one is created only when there
// is none.
void VXProjectionSlide::attachImage(VXTexture*& texture, VXImage* image) {
    if (image == nullptr) {
        VXSlideTextureContainer::deleteTexture(texture);
        return;
    }
    if (texture == nullptr) texture = new VXTexture();
    // Nearest filtering for slides of type 2, linear for the others.
    image->setAlphaType(mSlideType == VXBeamedSlide::VX_SLIDE_NEAREST ? 1 : 0);
    texture->setImage(image);
    // Uploaded by the texture manager's next pass.
    VXTextureManager::add(texture);
}

void VXProjectionSlide::setImage(VXImage* image) {
    VXTexture* texture = mTextureContainer.getTexture();
    attachImage(texture, image);
    mTextureContainer.setTexture(texture);
}

void VXProjectionSlide::setBackFaceImage(VXImage* image) {
    VXTexture* texture = mTextureContainer.getBackFaceTexture();
    attachImage(texture, image);
    mTextureContainer.setBackFaceTexture(texture);
}

void VXProjectionSlide::setTexture(VXTexture* texture) { mTextureContainer.setTexture(texture); }

void VXProjectionSlide::setBackFaceTexture(VXTexture* texture) { mTextureContainer.setBackFaceTexture(texture); }

void VXProjectionSlide::setCaptureTexture(VXCaptureData* capture) { mTextureContainer.setCaptureTexture(capture); }

int VXProjectionSlide::getPageStatus() const { return mRenderPatch != nullptr ? mRenderPatch->getPageStatus() : -1; }

// The node takes ownership and deletes the scene it held. The equality test keeps it from deleting
// the very scene it is given; null just removes the old one.
void VXProjectionSlide::set3DScene(VX3DScene* scene) {
    if (scene == m3DScene) return;
    delete m3DScene;
    m3DScene = scene;
}

void VXProjectionSlide::setHoldDeformDown(float x, float y) {
    mOutfit.mHoldDeformFlag = true;
    mOutfit.mHoldDeformPoint = VXVector2(x, y);
}

void VXProjectionSlide::addParticleEffect(VXParticleEffect* effect) {
    if (effect == nullptr) return;
    mParticleEffects.push_back(effect);
    VXRenderPartManager::getInstance()->requestRender();
}

// Compacts the list in place while walking it: with effects running, ended, running, the third
// moves to slot 1 and the list is cut to 2. The status is read before the update, so an effect
// that ends during its update is deleted on the next call.
void VXProjectionSlide::updateParticleEffect() {
    if (mParticleEffects.empty()) return;
    const uint32_t now = VXParticleEffectManager::getInstance()->getDrawTime();
    size_t kept = 0;
    for (VXParticleEffect* effect : mParticleEffects) {
        if (effect->getStatus() == VXParticleEffect::STATUS_ENDED) {
            delete effect;
            continue;
        }
        effect->update(now);
        VXRenderPartManager::getInstance()->requestRender();
        mParticleEffects[kept++] = effect;
    }
    mParticleEffects.resize(kept);
}

// VX_CHANGE_ALL on a slide turns the partial resolve into a full one for this node and, through
// the argument passed down, for its whole subtree. A node without a link skips its own full
// rebuild, but its children are still visited. A full resolve counts as a change even if no value
// differs.
void VXProjectionSlide::invalidate(bool resetAll) {
    if (mLink != nullptr) {
        const std::vector<PropertyChangeType>& tags = mLink->getChangePropertyList();
        if (std::find(tags.begin(), tags.end(), VX_CHANGE_ALL) != tags.end()) resetAll = true;
    }
    bool changed = true;
    if (!resetAll) {
        bool colourChanged = false;
        bool geometryChanged = false;
        updateOutfit(&colourChanged, &geometryChanged);
        // buildTransform and buildColors both give up unless the outfit is marked, and a node
        // without tags of its own must still follow a parent that moved or faded.
        mOutfit.setNeedUpdate();
        buildTransform();
        buildColors();
        changed = colourChanged || geometryChanged;
    } else if (buildOutfit()) {
        mOutfit.setNeedUpdate();
        buildTransform();
    }
    // Comes after this node's own matrix, origin and opacity are settled, because the children
    // compute theirs from them.
    for (VXProjectionSlide* child : mSubSlides) {
        child->mDepthLevel = mDepthLevel + 1;
        child->invalidate(resetAll);
    }
    // Only a node in a tree can be drawn, and parentless nodes are made on
    // application threads: those never ask the renderer.
    // The root of the drawn tree has no parent but is marked by the renderer.
    if (changed && (mParent != nullptr || mAbsoluteRoot)) VXRenderer::requestRender();
    mInvalidatedPass = VXRenderPartManager::getInstance()->getResolvePass();
}

// Needs a link, which the callers have checked. The light's opacity is multiplied into the
// colour's alpha as well: alpha 0.5 at light opacity 0.5 gives 0.25.
void VXProjectionSlide::resolveLight() {
    const VXBeamedSlide& s = *mLink;
    mOutfit.mLightPower = s.getLightPower();
    mOutfit.mLightOpacity = s.getLightOpacity();
    VXVector4 color = toVector(s.getLightColor());
    color.w *= s.getLightOpacity();
    mOutfit.mLightColor = color;
    mOutfit.mLightAngle = s.getLightAngle();
    mOutfit.mLightRadius = s.getLightRadius();
    mOutfit.mLightType = s.getLightType();
    const VXPoint offset = s.getLightOffset();
    mOutfit.mLightOffset = VXVector2(offset.x, offset.y);
}

// The scene's root node names its setters after itself, not after the slide's properties.
void VXProjectionSlide::resolveModel(int tag) {
    if (m3DScene == nullptr) return;
    VXSceneNode* root = m3DScene->getRootSceneNode();
    if (tag == VX_CHANGE_MODEL_POSITION) root->setPosition(mLink->getModelPosition());
    if (tag == VX_CHANGE_MODEL_ROTATION) root->setRotation(mLink->getModelRotation());
    if (tag == VX_CHANGE_MODEL_SCALE) root->setScale(mLink->getModelScale());
}

// An empty tag list leaves both flags as the caller set them, so they must start as false. A
// non-empty one reports a colour change whatever its tags are, which is enough to ask for a frame.
void VXProjectionSlide::updateOutfit(bool* colourChanged, bool* geometryChanged) {
    if (mLink == nullptr) return;
    const VXBeamedSlide& s = *mLink;
    const std::vector<PropertyChangeType>& tags = s.getChangePropertyList();
    if (!tags.empty()) {
        mOutfit.setNeedUpdate();
        *colourChanged = false;
        *geometryChanged = false;
        bool orthogonalChanged = false;
        // A tag only says which property to read; the value comes from the slide as it is now.
        // Duplicate tags therefore just repeat the same copy, and their order does not matter.
        for (PropertyChangeType tag : tags) {
            // The full rebuild (45) and unknown tags change nothing here.
            if (static_cast<unsigned int>(tag) >= static_cast<unsigned int>(kSlidePropertyCount)) continue;
            switch (kSlideProperties[tag].resolve) {
                case VXSlideResolve::OUTFIT_GEOMETRY:
                    *geometryChanged = true;
                    kToOutfit[tag](mOutfit, s);
                    break;
                case VXSlideResolve::OUTFIT:
                    kToOutfit[tag](mOutfit, s);
                    break;
                case VXSlideResolve::GEOMETRY:
                    // Re-read by buildTransform.
                    *geometryChanged = true;
                    break;
                // One light tag re-reads all the light values, since the colour depends on two of
                // them.
                case VXSlideResolve::LIGHT:
                    resolveLight();
                    break;
                case VXSlideResolve::NODE:
                    // The node keeps these flags itself, under names of its own.
                    if (tag == VX_CHANGE_HIDDEN) mHidden = s.getHidden();
                    if (tag == VX_CHANGE_CLIP_SUBSLIDE) mClip = s.getClipSubSlide();
                    break;
                case VXSlideResolve::MODEL:
                    resolveModel(tag);
                    break;
                case VXSlideResolve::COLOUR:
                    // Resolved below, once for the whole list.
                case VXSlideResolve::NONE:
                    break;
            }
            // Beside the rows: a new deform ratio is marked for the analytic
            // page and takes the effect ratio along; an orthogonal flag is
            // pushed to every descendant after the walk.
            if (tag == VX_CHANGE_DEFORM_RATIO) {
                mOutfit.mDeformRatioChanged = true;
                mOutfit.mRTERatio = s.getRTERatio();
            } else if (tag == VX_CHANGE_ORTHOGONAL) {
                orthogonalChanged = true;
            }
        }
        if (orthogonalChanged) buildOrthogonal(mOutfit.mOrthogonal);
        *colourChanged = true;
    }
    // Every node the walk visits, so a child's border and shadow follow a fading parent.
    resolveColors();
}

void VXProjectionSlide::resolveColors() {
    const VXBeamedSlide& s = *mLink;
    mOutfit.mColor = toVector(s.getBgColor());
    mOutfit.mOpacity = s.getOpacity();
    // Needs mOpacity from the line before and must run before mAbsoluteOpacity is read for the
    // border and the shadow.
    buildColors();
    const float absolute = mOutfit.mAbsoluteOpacity;
    VXVector4 border = toVector(s.getBorderColor());
    border.w *= absolute;
    mOutfit.mBorderColor = border;
    VXVector4 shadow = toVector(s.getShadowColor());
    shadow.w *= s.getShadowOpacity() * absolute * s.getBgColor().a;
    mOutfit.mShadowColor = shadow;
}

// A child of opacity 0.4 under a parent at absolute 0.5 ends at 0.2; with hold opacity, or as a
// root, it keeps 0.4. The parent's value must already be resolved.
void VXProjectionSlide::buildColors() {
    if (!mOutfit.mNeedUpdate || mLink == nullptr) return;
    const bool own = mParent == nullptr || mLink->getHoldOpacity();
    mOutfit.mAbsoluteOpacity = own ? mOutfit.mOpacity : mParent->mOutfit.mAbsoluteOpacity * mOutfit.mOpacity;
}

// The z position counts twice in position.z: origin.z is the z position itself.
void VXProjectionSlide::resolvePosition() {
    const VXBeamedSlide& s = *mLink;
    const VXRect region = s.getRegion();
    // The pivot in slide units, taken from the region's corner: x 10, width 100 and pivot 0.5 give
    // 60, and a parent origin of 5 makes it 65. Size, pivot and origin must come from readGeometry
    // first.
    VXVector3 position(region.origin.x + mOutfit.mSize.x * mOutfit.mPivot.x,
                       region.origin.y + mOutfit.mSize.y * mOutfit.mPivot.y, s.getZPosition() + mOutfit.mOrigin.z);
    if (mParent != nullptr) position += mParent->mOutfit.mOrigin;
    mOutfit.mPosition = position;
}

// Runs before the position and the texture placement, which are computed from the size, pivot,
// origin and scale written here.
void VXProjectionSlide::readGeometry() {
    const VXBeamedSlide& s = *mLink;
    VXSlideOutfit& o = mOutfit;
    o.mRotation = VXQuaternion(s.getRotation());
    const VXPoint pivot = s.getPivotPoint();
    o.mPivot = VXVector3(pivot.x, pivot.y, 0.0f);
    o.mScale = s.getScale();
    const VXRect region = s.getRegion();
    o.mSize = VXVector3(region.size.width, region.size.height, 0.0f);
    o.mOrigin = VXVector3(region.origin.x, region.origin.y, s.getZPosition());
    o.mTextureRegion = s.getTextureRegion();
    o.mBackFaceTextureRegion = s.getBackFaceTextureRegion();
    o.mDeformRatio = s.getDeformRatio();
    o.mRTERatio = s.getRTERatio();
    o.mOrthogonal = s.getOrthogonal();
    // These two come from the node's own setters, not from the slide, so a new setting reaches the
    // outfit with the next resolve.
    o.mBackFaceImageFlip = mBackFaceImageFlip;
    o.mBackFaceImageClear = mBackFaceImageClear;
    // The slide wins over setHidden and setClip: a value set on the node directly lasts until its
    // next resolve.
    mHidden = s.getHidden();
    mClip = s.getClipSubSlide();
}

// Runs within both kinds of resolve, so geometry is read fresh even when no geometry tag was
// recorded.
bool VXProjectionSlide::buildGeometryOutfit() {
    if (mLink == nullptr) {
        VXLog::error("VXProjectionSlide::buildOutfit()-mBeamedSlide == NULL");
        return false;
    }
    readGeometry();
    mOutfit.mOpacity = mLink->getOpacity();
    buildColors();
    resolvePosition();
    buildTextureScale();
    // Both resolves of a node end here (through buildTransform), after the
    // outfit took the z-order type.
    refreshWalkFlags();
    return true;
}

// Rebuilds the outfit from the slide whatever the tags say. Without a link it logs, returns false
// and leaves the outfit alone, and the caller then skips the transform.
bool VXProjectionSlide::buildOutfit() {
    if (mLink == nullptr) {
        VXLog::error("VXProjectionSlide::buildOutfit()-mBeamedSlide == NULL");
        return false;
    }
    const VXBeamedSlide& s = *mLink;
    VXSlideOutfit& o = mOutfit;
    o.mDeformRatioChanged = false;
    readGeometry();
    // Set ahead of resolveColors, because buildColors returns without computing the absolute
    // opacity while the mark is missing.
    o.mNeedUpdate = true;
    resolveColors();
    resolvePosition();
    // Every outfit row's field (readGeometry wrote some of them already).
#define VX_OUTFIT_FIELD(Name, Value, Tag, Type, Code, Resolve, Copy) \
    if constexpr (isOutfitRow(VXSlideResolve::Resolve)) kToOutfit[Tag](o, s);
    VX_SLIDE_PROPERTIES(VX_OUTFIT_FIELD)
#undef VX_OUTFIT_FIELD
    resolveLight();
    buildTextureScale();
    return true;
}

// The local matrix comes from the outfit, is shifted into the parent's space and is then
// multiplied by the parent's world matrix, which must be resolved by now. Matrices are in
// row-vector order: the left factor applies first and m[12] to m[14] hold the translation.
void VXProjectionSlide::buildTransform() {
    if (!mOutfit.mNeedUpdate) {
        VXLog::error("Cancel build transform");
        return;
    }
    buildGeometryOutfit();
    mOutfit.calculrate();
    if (mParent == nullptr) {
        // With no parent there is nothing to be relative to and no drawing order to notify.
        mOutfit.mWorldMatrix = mOutfit.mLocalMatrix;
        return;
    }
    const VXSlideOutfit& p = mParent->mOutfit;
    // The translation becomes relative to the parent's pivot.
    float* m = mOutfit.mLocalMatrix.m;
    // A parent at x 100, 200 wide with pivot 0.5 has its pivot at 200, so a local x of 250 becomes
    // 50.
    m[12] -= p.mOrigin.x + p.mPivot.x * p.mSize.x;
    m[13] -= p.mOrigin.y + p.mPivot.y * p.mSize.y;
    m[14] -= p.mOrigin.z;
    // Puts the inverse of the parent's own scale between the two matrices: a parent scale of 2 is
    // met by 0.5, so the node keeps its size. Only x and y are undone, and only for the direct
    // parent, not for scales further up.
    if (mOutfit.mHoldScale) {
        VXMatrix hold;
        hold.setScaling(VXVector3(1.0f / invertibleScale(p.mScale.x), 1.0f / invertibleScale(p.mScale.y), 1.0f));
        mOutfit.mWorldMatrix = mOutfit.mLocalMatrix * hold * p.mWorldMatrix;
    } else {
        mOutfit.mWorldMatrix = mOutfit.mLocalMatrix * p.mWorldMatrix;
    }
    worldMatrixWritten();
}

// The placement is in fractions of the slide's scaled size: offset 0 and scale 1 cover the slide
// exactly. Each early return keeps the previous placement, as when there is no texture to place.
void VXProjectionSlide::buildTextureScale() {
    if (mTextureContainer.isEmpty() || mLink == nullptr) return;
    const float W = mOutfit.mSize.x * mOutfit.mScale.x;
    const float H = mOutfit.mSize.y * mOutfit.mScale.y;
    // A slide with nothing to draw into keeps its placement (also for NaN sizes).
    if (!(W > 0.0f && H > 0.0f)) return;
    const VXSize image = mTextureContainer.getSize();
    const float w = image.width;
    const float h = image.height;
    const float m = std::min(W, H);
    const float M = std::max(W, H);
    // Divides only in branches where the image is larger than the slide on that axis, so it is
    // positive there.
    const float t = std::max(w, h);
    const VXRect f = mLink->getTextureScaleFitRegion();
    VXVector2 offset;
    VXVector2 scale(1.0f, 1.0f);
    switch (mLink->getImageScaleType()) {
        case VX_IMAGESCALE_FIT_REGION:
            // A fit region 50 wide starting at 25 on a slide 100 wide gives offset 0.25 and scale
            // 0.5.
            offset = VXVector2(f.origin.x / W, f.origin.y / H);
            scale = VXVector2(f.size.width / W, f.size.height / H);
            break;
        case VX_IMAGESCALE_STRETCH:
            break;
        case VX_IMAGESCALE_SHRINK_TOPLEFT:
        case VX_IMAGESCALE_SHRINK_CENTER:
        case VX_IMAGESCALE_SHRINK_BOTTOMRIGHT: {
            // Each axis shrinks only if the image overflows it. A 200 by 100 image on a 100 by 50
            // slide becomes 50 by 25, scale 0.5 on both axes; centred its offset is 0.25, at the
            // bottom right 0.5.
            const float w2 = W < w ? w * m / t : w;
            const float h2 = H < h ? h * m / t : h;
            scale = VXVector2(w2 / W, h2 / H);
            if (mLink->getImageScaleType() == VX_IMAGESCALE_SHRINK_CENTER) {
                offset = VXVector2((W - w2) / W * 0.5f, (H - h2) / H * 0.5f);
            } else if (mLink->getImageScaleType() == VX_IMAGESCALE_SHRINK_BOTTOMRIGHT) {
                offset = VXVector2((W - w2) / W, (H - h2) / H);
            }
            break;
        }
        case VX_IMAGESCALE_NATURAL_CENTER:
            // The image keeps its own size. At width 50 on a slide of 100 the offset is 0.25 and
            // the scale 0.5; at width 200 they are -0.5 and 2, so it hangs over both sides
            // equally.
            offset = VXVector2(-(w - W) * 0.5f / W, -(h - H) * 0.5f / H);
            scale = VXVector2(w / W, h / H);
            break;
        case VX_IMAGESCALE_LONGSIDE_CENTER: {
            // An axis on which the image fits is set to the slide's long side: a 20 by 20 image on
            // a 100 by 50 slide becomes 100 by 100, with vertical scale 2 and offset -0.5.
            const float w2 = W < w ? w * M / t : M;
            const float h2 = H < h ? h * M / t : M;
            offset = VXVector2((W - w2) / W * 0.5f, (H - h2) / H * 0.5f);
            scale = VXVector2(w2 / W, h2 / H);
            break;
        }
        case VX_IMAGESCALE_UNIFORM_INSIDE: {
            float s;
            if (W <= H) {
                s = w / W;
                offset = VXVector2(0.0f, (H - h) / H * 0.5f);
            } else {
                s = h / H;
                offset = VXVector2((W - w) / W * 0.5f, 0.0f);
            }
            scale = VXVector2(s, s);
            break;
        }
        case VX_IMAGESCALE_UNIFORM_FILL: {
            // The branches below divide by the image's sides, so an image without area, or with a
            // NaN side, keeps the old placement.
            if (!(w > 0.0f && h > 0.0f)) return;
            float s;
            if (w <= h) {
                s = W / w;
                scale = VXVector2(1.0f, s);
                offset = VXVector2(0.0f, (h * s - H) / h * s * 0.5f);
            } else if (W <= H) {
                s = H / h;
                scale = VXVector2(s, 1.0f);
                offset = VXVector2((w * s - W) / (w * s) * 0.5f, 0.0f);
            } else if (h <= H) {
                s = H / h;
                scale = VXVector2(s, 1.0f);
                offset = VXVector2((w * s - W) / w * s * 0.5f, 0.0f);
            } else {
                s = W / w;
                scale = VXVector2(1.0f, s);
                offset = VXVector2(0.0f, (h - H) / h * 0.5f);
            }
            break;
        }
        default:
            return;
    }
    mOutfit.mTexturePlacement = VXRect(offset.x, offset.y, scale.x, scale.y);
}

void VXProjectionSlide::buildOrthogonal(bool orthogonal) {
    for (VXProjectionSlide* child : mSubSlides) {
        child->mOutfit.mOrthogonal = orthogonal;
        child->buildOrthogonal(orthogonal);
    }
}

// Works from the outfit alone and does not read the slide. Only x and y of the position change; z
// and the matrices stay as they are. Children follow because their position includes this node's
// origin.
void VXProjectionSlide::invalidateLocalOrigin() {
    VXVector3 position = mOutfit.mSize * mOutfit.mPivot + mOutfit.mOrigin;
    if (mParent != nullptr) position += mParent->mOutfit.mOrigin;
    mOutfit.mPosition.x = position.x;
    mOutfit.mPosition.y = position.y;
    for (VXProjectionSlide* child : mSubSlides) child->invalidateLocalOrigin();
}

// There is one saved outfit and one saved parent, so each bake needs its rebake before the next; a
// second bake in between would save the baked state over the real one.
void VXProjectionSlide::bake() {
    mSavedOutfit = mOutfit;
    mSavedParent = mParent;
    mParent = nullptr;
    // The pivot measured in the scaled slide: width 100, scale 2 and pivot 0.5 give 100, the
    // middle of the 200 drawn.
    mOutfit.mPosition = mOutfit.mPivot * mOutfit.mSize * mOutfit.mScale;
    mOutfit.mRotation = VXQuaternion();
    mOutfit.mOrigin = VXVector3();
    invalidate(mOutfit);
}

// Leaves the slide unread on purpose of the baked values: the other overload would run
// readGeometry and put the slide's rotation and origin back over them. The children are resolved
// in full against the baked matrix and origin.
void VXProjectionSlide::invalidate(VXSlideOutfit&) {
    mOutfit.calculrate();
    mOutfit.mWorldMatrix = mOutfit.mLocalMatrix;
    worldMatrixWritten();
    for (VXProjectionSlide* child : mSubSlides) child->invalidate(true);
}

// The node's own state goes back as it was; only the children, resolved
// against the baked node during the capture, are resolved again.
void VXProjectionSlide::rebake() {
    mOutfit = mSavedOutfit;
    // Restored before worldMatrixWritten, which does nothing for a node without a parent.
    mParent = mSavedParent;
    worldMatrixWritten();
    refreshWalkFlags();
    for (VXProjectionSlide* child : mSubSlides) child->invalidate(true);
}

}  // namespace VorlexaAnimation
