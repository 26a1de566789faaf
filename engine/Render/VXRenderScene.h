#ifndef VORLEXA_RENDER_VXRENDERSCENE_H
#define VORLEXA_RENDER_VXRENDERSCENE_H

#include <cstdint>
#include <vector>

#include "Render/VXZPositionInfo.h"

namespace VorlexaAnimation {

class VXProjectionSlide;
class VXRenderPatch;

// Walks the tree of render nodes once per frame and draws it: the bottom layer,
// the tree under the root, then the top-most layer; children far to near
// (greater z first), equal z in index order; clipping nodes clip their
// descendants through the stencil buffer. Makes each node's render patch on
// first draw (the node owns it) and re-initialises drawn patches once after a
// rebuild request. One scene, owned by the renderer; GL thread only, inside the
// frame under the frame manager's main lock.
class VXRenderScene {
public:
    VXRenderScene();
    virtual ~VXRenderScene();
    VXRenderScene(const VXRenderScene&) = delete;
    VXRenderScene& operator=(const VXRenderScene&) = delete;

    virtual void updateFrame() {}
    virtual void renderFrame();
    // Empties the layer lists and asks for a rebuild.
    virtual void resetFrame();
    virtual void finalize();

    // The node becomes the root; the old root's layer lists are dropped with it.
    bool buildRenderPatches(VXProjectionSlide* root);
    // Nothing without a root.
    void requestBuild();

    // Draws the node and its subtree; false for null and for a render target
    // (whose children show through its capture).
    bool renderTraversal(VXProjectionSlide* node);
    // Draws one subtree into the bound capture target; asks for a rebuild first.
    bool renderSpecifyTraversal(VXProjectionSlide* node);
    // Makes, re-initialises when needed, and draws the node's patch.
    void buildRenderPatch(VXProjectionSlide* node);
    // The same without drawing; a patch that has a render state is left alone.
    void buildUnRenderedRenderPatch(VXProjectionSlide* node);
    // Open and close the stencil clip of a clipping node; false for one that does not clip.
    bool beginStencilTest(VXProjectionSlide* node);
    bool endStencilTest(VXProjectionSlide* node);
    void resetStencilTest() { mStencilLevel = 0; }
    // Lists the visible top-most and bottom nodes that have no layered
    // ancestor below the root, depth first; the root itself is always descended.
    void preTraversal(VXProjectionSlide* node);

    VXProjectionSlide* getRoot() const { return mRoot; }
    const std::vector<VXProjectionSlide*>& getTopMostList() const { return mTopMostList; }
    const std::vector<VXProjectionSlide*>& getBottomList() const { return mBottomList; }
    bool isBuildRequested() const { return mBuildRequested; }
    int getStencilLevel() const { return mStencilLevel; }
    // How often a node's children were sorted into drawing order: once after
    // each change of a child list or a child's z, never in a frame without one.
    uint64_t getSortCount() const { return mSortCount; }

private:
    // insideLayer: the subtree is drawn from a layer list, so layered nodes in
    // it are drawn in place instead of being left to the lists.
    bool traverse(VXProjectionSlide* node, bool insideLayer);
    void listLayers(VXProjectionSlide* node);
    // The node's own drawing: its patch, alone or in a batch, and its particle effects.
    void drawNode(VXProjectionSlide* node, bool renderTarget);
    void drawParticles(VXProjectionSlide* node);
    // Sorts the node's children far to near into its drawing order.
    void sortChildren(VXProjectionSlide* node);
    // The node's patch, made and initialised for the current build when needed.
    VXRenderPatch* preparePatch(VXProjectionSlide* node);
    // The node's shape into the stencil buffer only, with the stencil op given.
    void drawStencilShape(VXProjectionSlide* node);

    VXProjectionSlide* mRoot;
    std::vector<VXProjectionSlide*> mTopMostList;
    std::vector<VXProjectionSlide*> mBottomList;
    bool mBuildRequested;
    // Raised by every rebuild request; a patch built for the current value is
    // not built again, so a clipping node is re-initialised once, not per pass.
    unsigned int mBuildGeneration;
    int mStencilLevel;
    // The sort's records and result, kept across sorts so that sorting
    // allocates nothing once grown.
    std::vector<VXZPositionInfo> mZOrder;
    std::vector<VXProjectionSlide*> mSortedChildren;
    uint64_t mSortCount = 0;
};

}  // namespace VorlexaAnimation

#endif
