#ifndef VORLEXA_DEFORMATION_VXMATHPAGEPOLY_H
#define VORLEXA_DEFORMATION_VXMATHPAGEPOLY_H

#include "Deformation/MPaperModel.h"
#include "Deformation/PageInfo.h"
#include "Render/VXPoly.h"

namespace VorlexaAnimation {

struct VXSlideOutfit;

// A slide bent as an analytic page (deformation type 7) or book (8): the
// page-bend model's 17 x 17 grid, lit and drawn from both sides.  Each frame
// the slide's deformation ratio (x and y as fractions of the slide, z the
// touch code) becomes finger positions for the model, or, for codes 2 to 5,
// the progress of a page animation; the model's verdict on the input
// (MPaperModel::CalcStatus) is the slide's page status.  The page is laid
// out from the slide's pivot: the spine on it, the page one slide width to
// one side of it and one slide height below it.  The page and the book
// behave alike.  GL thread only.
class VXMathPagePoly : public VXPoly {
public:
    VXMathPagePoly();
    explicit VXMathPagePoly(bool book);
    ~VXMathPagePoly() override;

    void additionalUpdate() override;
    void prepareBackFace() override;
    // Nothing: every frame's additionalUpdate writes the front face.
    void prepareFrontFace() override {}
    // The model (its precomputed frames too) and the arrays.
    void setup() override;
    void buildVertices() override;
    // A touch-down at the render state's held point.
    virtual void preUpdateForDown();

    VXMathPagePoly* setOutfit(VXSlideOutfit* outfit);
    VXSlideOutfit* getOutfit() const { return mOutfit; }
    // The base's build, once: the arrays live as long as the mesh; false after.
    bool build();
    void playAnimation(const VXSlideOutfit& outfit);
    // Vertices, normals, texture coordinates and indices from the model.
    void fillBuffers();

    bool isBook() const { return mBook; }
    bool isRightSide() const { return mRightSide; }
    bool isMirrored() const { return mMirrored; }
    bool isFrontSide() const { return mFrontSide; }
    // The status this mesh last reported (CS_UNDEFINED before the model's first verdict).
    MPaperModel::CalcStatus getStatus() const { return mStatus; }
    const PageInfo& getInfo() const { return mInfo; }
    const PageInfo& getLastGoodInfo() const { return mLastGoodInfo; }
    const MPaperModel* getModel() const { return mModel; }

private:
    // The finger x, in the model's units, of a touch at ratio x t.
    float fingerX(float t) const;
    // Fingers for a touch-down at (px, py) in ratio units; the model's verdict.
    MPaperModel::CalcStatus touchDown(float px, float py);
    void move(float rx, float ry);
    void takeDirection();

    bool mBook;
    bool mRightSide;
    bool mBuilt;
    VXSlideOutfit* mOutfit;
    MPaperModel* mModel;
    bool mFrontSide;
    float mCurlScaleFlipped;
    float mCurlScale;
    PageInfo mInfo;
    PageInfo mLastGoodInfo;
    bool mMirrored;
    // This frame's finger x scale: mCurlScale on the front side, else mCurlScaleFlipped.
    float mFingerScale;
    MPaperModel::CalcStatus mStatus;
};

}  // namespace VorlexaAnimation

#endif
