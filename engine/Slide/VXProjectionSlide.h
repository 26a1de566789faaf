#ifndef VORLEXA_SLIDE_VXPROJECTIONSLIDE_H
#define VORLEXA_SLIDE_VXPROJECTIONSLIDE_H

#include <cstdint>
#include <vector>

#include "Slide/VXSlideOutfit.h"
#include "Slide/VXSlideTextureContainer.h"

namespace VorlexaAnimation {

class VX3DScene;
class VXBeamedSlide;
class VXCaptureData;
class VXImage;
class VXParticleEffect;
class VXRenderPatch;
class VXTexture;

// The render node of one beamed slide: it forms the tree the renderer walks,
// resolves the linked slide into its outfit from the slide's change tags, and
// owns what is drawn for the slide. GL thread, under the frame manager's main
// lock; nodes are made on application threads before anything can draw them.
//
// The render tree follows the beamed tree's rules: a node never lists a child
// twice, never lists itself or an ancestor, and a child joining this node
// leaves its old parent node first.
class VXProjectionSlide {
public:
    VXProjectionSlide();
    // Leaves the parent, orphans the children, finalises, and deletes the
    // texture container.
    virtual ~VXProjectionSlide();
    VXProjectionSlide(const VXProjectionSlide&) = delete;
    VXProjectionSlide& operator=(const VXProjectionSlide&) = delete;

    virtual void invalidateLocalOrigin();
    // Resolves this node and its subtree again; resetAll rebuilds the whole outfit.
    virtual void invalidate(bool resetAll);
    // Capture support: the node drawn detached at its own origin.
    virtual void invalidate(VXSlideOutfit& outfit);
    bool initialize(VXProjectionSlide* parentNode, VXBeamedSlide* link, VXImage* image, int slideType);
    // The renderer's call on the root.
    virtual void initialize();
    // Stops a capture of the node and deletes its render patch.
    virtual void finalize();

    void addSubSlide(VXProjectionSlide* child);
    bool insertSubSlide(int index, VXProjectionSlide* child);
    bool removeSubSlide(VXProjectionSlide* child);
    void removeFromSuperSlide();

    VXSlideOutfit* getOutfit() { return &mOutfit; }
    const VXSlideOutfit* getOutfit() const { return &mOutfit; }
    VXSlideTextureContainer* getTextureContainer() { return &mTextureContainer; }
    const VXSlideTextureContainer* getTextureContainer() const { return &mTextureContainer; }
    VXRenderPatch* getRenderPatch() const { return mRenderPatch; }
    // The render patch's page status; -1 while there is no patch.
    int getPageStatus() const;
    void setRenderPatch(VXRenderPatch* patch) { mRenderPatch = patch; }
    VXBeamedSlide* getLink() const { return mLink; }
    int getSlideType() const { return mSlideType; }
    VXProjectionSlide* getParent() const { return mParent; }
    void setParent(VXProjectionSlide* parent) { mParent = parent; }
    unsigned int getSubCount() const { return static_cast<unsigned int>(mSubSlides.size()); }
    // Not range-checked.
    VXProjectionSlide* getSub(unsigned int index) const { return mSubSlides[index]; }
    unsigned int getDepthLevel() const { return mDepthLevel; }
    void setDepthLevel(unsigned int depth) { mDepthLevel = depth; }
    unsigned int getSideLevel() const { return mSideLevel; }
    void setSideLevel(unsigned int side) { mSideLevel = side; }
    // False once the node was resolved in the frame manager's current pass.
    bool isNeedInvalidate() const;
    void resetInvalidate() { mInvalidatedPass = 0; }
    bool isClip() const { return mClip; }
    void setClip(bool clip) { mClip = clip; }
    bool isHidden() const { return mHidden; }
    void setHidden(bool hidden) { mHidden = hidden; }
    bool isAbsoluteRoot() const { return mAbsoluteRoot; }
    void setAbsoluteRoot() { mAbsoluteRoot = true; }
    VX3DScene* get3DScene() const { return m3DScene; }
    bool has3DScene() const { return m3DScene != nullptr; }
    std::vector<VXParticleEffect*> getParticleEffectList() const { return mParticleEffects; }
    // The list itself, for the frame's drawing under "RenderPartMainLock" (no copy per frame).
    const std::vector<VXParticleEffect*>& particleEffects() const { return mParticleEffects; }

    // The layer as the node was last resolved (the outfit's z-order type).
    bool isTopMost() const { return mTopMost; }
    bool isBottom() const { return mBottom; }
    bool isLayered() const { return mTopMost || mBottom; }
    // The container holds a front capture.
    bool isRenderTarget() const { return mTextureContainer.hasCaptureData(); }
    // 2 under a top-most ancestor, 0 under a bottom one, 1 otherwise; 0 without a parent.
    int hasZOrderedParent() const;
    // Reads the linked slide's own values, not the resolved ones.
    bool isTransparent() const;
    // isTransparent as of the node's last resolve: what the render scene's walk
    // asks every frame, without reading the linked slide. Every change of the
    // values it reads records a change tag, so the frame resolves the node
    // before it is drawn.
    bool wasTransparentWhenResolved() const { return mTransparent; }

    // The children in drawing order: far to near (greater world z first), equal
    // z in index order. The render scene sorts them again only while the order
    // is stale, which the child list changing or a child's world z moving
    // makes it; a stale order is not to be read.
    bool isDrawOrderStale() const { return mDrawOrderStale; }
    const std::vector<VXProjectionSlide*>& getDrawOrder() const { return mDrawOrder; }
    void setDrawOrder(const std::vector<VXProjectionSlide*>& order);
    bool isSelfOrAncestor(const VXProjectionSlide* node) const;

    void setImage(VXImage* image);
    void setBackFaceImage(VXImage* image);
    void setBackFaceImageFlip(bool flip) { mBackFaceImageFlip = flip; }
    void setBackFaceImageClear(bool clear) { mBackFaceImageClear = clear; }
    void setTexture(VXTexture* texture);
    void setBackFaceTexture(VXTexture* texture);
    void setCaptureTexture(VXCaptureData* capture);
    void set3DScene(VX3DScene* scene);
    void setHoldDeformDown(float x, float y);
    // The node owns the effect; null is ignored.
    void addParticleEffect(VXParticleEffect* effect);
    // Once per drawn frame: deletes the effects that ended, updates the others
    // with the frame's draw time and asks for another frame while any runs.
    void updateParticleEffect();

    // Capture support: drawn detached at the origin, then put back as it was.
    void bake();
    void rebake();

    // Outfit resolution; invalidate runs them in order.
    void updateOutfit(bool* colourChanged, bool* geometryChanged);
    bool buildOutfit();
    bool buildGeometryOutfit();
    void buildTransform();
    void buildColors();
    void buildTextureScale();
    void buildOrthogonal(bool orthogonal);

private:
    void childrenChanged();
    // After each write of the world matrix: a child whose world z moved makes
    // its parent sort its children again.
    void worldMatrixWritten();
    // The layer and transparency the walk reads, from the outfit and the slide.
    void refreshWalkFlags();
    // Absolute opacity, border and shadow colour from the slide and the parent.
    void resolveColors();
    void resolvePosition();
    void resolveLight();
    // The attached 3D scene's root node takes the model transform the tag names.
    void resolveModel(int tag);
    // Gives the child its parent, depth and side level, registers its textures.
    void adopt(VXProjectionSlide* child, unsigned int sideLevel);
    // The properties both rebuilds read straight from the slide.
    void readGeometry();
    void attachImage(VXTexture*& texture, VXImage* image);

    // The fields the resolve pass and the render scene's walk read every frame
    // share the node's first cache lines; the outfit follows, and the saved
    // outfit, used only around captures, comes last.
    VXBeamedSlide* mLink = nullptr;
    VXProjectionSlide* mParent = nullptr;
    // The frame manager's resolve pass in which the node was last resolved.
    uint64_t mInvalidatedPass = 0;
    unsigned int mDepthLevel = 0;
    unsigned int mSideLevel = 0;
    unsigned int mNextSideLevel = 0;
    int mSlideType = 0;
    bool mAbsoluteRoot = false;
    bool mHidden = false;
    bool mClip = false;
    bool mTopMost = false;
    bool mBottom = false;
    // No link yet: nothing to draw.
    bool mTransparent = true;
    bool mDrawOrderStale = true;
    bool mBackFaceImageFlip = true;
    bool mBackFaceImageClear = false;
    // The world z the parent's drawing order was last told of.
    float mNotedWorldZ = 0.0f;
    std::vector<VXProjectionSlide*> mSubSlides;
    std::vector<VXProjectionSlide*> mDrawOrder;
    // In the node, so the walk's render-target test reads no other block.
    VXSlideTextureContainer mTextureContainer;
    VXRenderPatch* mRenderPatch = nullptr;
    VX3DScene* m3DScene = nullptr;
    std::vector<VXParticleEffect*> mParticleEffects;
    VXSlideOutfit mOutfit;
    VXProjectionSlide* mSavedParent = nullptr;
    VXSlideOutfit mSavedOutfit;
};

}  // namespace VorlexaAnimation

#endif
