#ifndef VORLEXA_RENDER_VXPOLY_H
#define VORLEXA_RENDER_VXPOLY_H

#include <cstdint>

#include "BaseType/VXBuffer.h"
#include "Mathematics/VXMatrix.h"
#include "Mathematics/VXVector2.h"
#include "Mathematics/VXVector3.h"
#include "Mathematics/VXVector4.h"

namespace VorlexaAnimation {

class VXProgramHandler;
class VXRenderPatch;
class VXSlideTextureContainer;

// How a mesh's vertices form triangles (GL_TRIANGLE_STRIP, GL_TRIANGLES, GL_TRIANGLE_FAN).
enum VXPolyPrimitiveType : uint32_t { VX_PRIMITIVE_STRIP = 0, VX_PRIMITIVE_LIST = 1, VX_PRIMITIVE_FAN = 2 };

// Which mesh class a mesh is; the render patch picks it from the slide.
enum VXPolyGeometryType : uint32_t {
    VX_PATCH_QUAD = 0,
    VX_PATCH_ROUND = 1,
    VX_PATCH_PAGE = 2,
    VX_PATCH_TWIST = 3,
    VX_PATCH_DRUM = 4,
    VX_PATCH_EXPLODE = 5,
    VX_PATCH_PHYS_PAGE = 6,
    VX_PATCH_PHYS_PAGE_DOUBLE = 7,
    VX_PATCH_MATH_PAGE = 8,
    VX_PATCH_MATH_BOOK = 9
};

// The base of every slide mesh: client-side arrays that the render patch hands
// to GL by pointer, the draw settings copied from the slide's render state, and
// the dirty flags of the lazy rebuild. Setters mark the mesh dirty only when a
// value really changes; build runs the subclass's steps only while it is dirty,
// and reuses arrays of the same sizes. GL thread only.
class VXPoly {
public:
    VXPoly();
    virtual ~VXPoly();
    VXPoly(const VXPoly&) = delete;
    VXPoly& operator=(const VXPoly&) = delete;

    // Releases the arrays for good; returns the bytes they were counted with
    // (0 the second time).
    virtual int deallocate();
    // Each returns the bytes counted afterwards. The arrays are kept when the
    // same counts are asked for again; a negative count is refused, and a failed
    // allocation leaves every array null (logged). Positions and indices start at
    // zero, coverage at 1.
    // Positions and coverage, drawn without indices.
    virtual int allocate(int vertices);
    // Positions, indices and coverage.
    virtual int allocate(int vertices, int indices);
    // Positions, normals, texture coordinates and indices; no coverage.
    virtual int allocate(int vertices, int indices, int normals);
    virtual void additionalRender(VXSlideTextureContainer* container);
    virtual void additionalUpdate() {}
    virtual void prepareBackFace() {}
    virtual void prepareFrontFace() {}
    virtual void setup() {}
    virtual void buildVertices() {}
    virtual void buildTextureCoordinates() {}
    virtual void buildExtraWork() {}
    virtual void buildIndices() {}
    virtual void buildNormals() {}

    // Runs setup, buildVertices, buildTextureCoordinates (when asked for and the
    // mesh has them) and buildExtraWork while the mesh is dirty; false once freed.
    bool build();
    // Clears the dirty flags before the render patch's next batch of setters.
    void releaseUpdate();
    // False while width, height, x scale or y scale is 0: nothing to draw.
    bool isValid() const;
    // False only for the region offset (0, 0), size (1, 1).
    bool isScaleToFit() const;

    void setOrthogonal(bool orthogonal) { mOrthogonal = orthogonal; }
    void setAddBlend(bool addBlend) { mAddBlend = addBlend; }
    void setBorder(bool border) { mBorder = border; }
    void setRenderPatch(VXRenderPatch* patch) { mRenderPatch = patch; }
    void setGeometryType(unsigned int type) { mGeometryType = type; }
    void setPrimitiveType(unsigned int type) { mPrimitiveType = type; }
    void setColor(const VXVector4& color) { mColor = color; }
    void setOpacity(const float& opacity) { mOpacity = opacity; }

    void setTextureRegion(const VXVector2& offset, const VXVector2& size);
    void setBackFaceTextureRegion(const VXVector2& offset, const VXVector2& size);
    void setTextureScaleFitRegion(const VXVector2& offset, const VXVector2& size);
    void setTextureScale(const VXVector2& scale);
    void setPivot(const VXVector3& pivot);
    void setSize(const VXVector3& size);
    void setScale(const VXVector3& scale);
    void setTransform(const VXMatrix& transform);

    VXVector3* getVertices() const { return mVertices.data(); }
    VXVector2* getTextureCoordinates() const { return mTextureCoordinates.data(); }
    VXVector3* getNormals() const { return mNormals.data(); }
    uint16_t* getIndices() const { return mIndices.data(); }
    float* getAAcoords() const { return mAAcoords.data(); }
    int getVerticeCount() const { return mVerticeCount; }
    int getIndicesCount() const { return mIndicesCount; }
    // The plain shape without its feather: what the shadow pass draws.
    int getOriginalVerticeCount() const { return mOriginalVerticeCount; }
    int getOriginalIndiceCount() const { return mOriginalIndiceCount; }
    // Elements the arrays hold (at least the counts drawn).
    int getAllocatedVerticeCount() const { return mAllocatedVertices; }
    int getAllocatedIndiceCount() const { return mAllocatedIndices; }
    unsigned int getPrimitiveType() const { return mPrimitiveType; }
    unsigned int getGeometryType() const { return mGeometryType; }
    int getMemoryUsed() const { return mMemoryUsed; }
    const VXVector4& getColor() const { return mColor; }
    float getOpacity() const { return mOpacity; }
    const VXVector3& getPivot() const { return mPivot; }
    const VXVector3& getScale() const { return mScale; }
    const VXVector3& getSize() const { return mSize; }
    const VXMatrix& getTransform() const { return mTransform; }
    const VXVector2& getTextureScale() const { return mTextureScale; }
    const VXVector2& getTextureRegionOffset() const { return mTextureRegionOffset; }
    const VXVector2& getTextureRegionSize() const { return mTextureRegionSize; }
    const VXVector2& getBackFaceTextureRegionOffset() const { return mBackFaceTextureRegionOffset; }
    const VXVector2& getBackFaceTextureRegionSize() const { return mBackFaceTextureRegionSize; }
    const VXVector2& getTextureScaleFitRegionOffset() const { return mTextureScaleFitRegionOffset; }
    const VXVector2& getTextureScaleFitRegionSize() const { return mTextureScaleFitRegionSize; }
    bool getIsAntiAliasing() const { return mIsAntiAliasing; }
    bool hasTexcoords() const { return mHasTexcoords; }
    bool hasNormals() const { return mHasNormals; }
    bool hasIndices() const { return mHasIndices; }
    bool hasBackFace() const { return mHasBackFace; }
    bool hasAdditionalRender() const { return mHasAdditionalRender; }
    bool hasAdditionalUpdate() const { return mHasAdditionalUpdate; }
    bool hasBorder() const { return mBorder; }
    bool isOrthogonal() const { return mOrthogonal; }
    bool isAddBlend() const { return mAddBlend; }
    bool isFreed() const { return mFreed; }

protected:
    // The slide uniforms of a draw: texture regions, size and pivot, the view
    // (one unit toward the viewer) and the 2D projection (flat when orthogonal).
    void setSlideUniforms(VXProgramHandler* handler) const;
    void markDirty();
    void countMemory(int bytes) { mMemoryUsed += bytes; }

    bool mHasTexcoords;
    bool mHasNormals;
    bool mHasIndices;
    bool mNeedBuild;
    bool mNeedTexcoordBuild;
    bool mHasBackFace;
    bool mHasAdditionalRender;
    bool mHasAdditionalUpdate;
    bool mOrthogonal;
    bool mAddBlend;
    bool mBorder;
    bool mFreed;
    int mMemoryUsed;
    int mVerticeCount;
    unsigned int mPrimitiveType;
    unsigned int mGeometryType;
    VXBuffer<VXVector3> mVertices;
    VXBuffer<VXVector2> mTextureCoordinates;
    VXBuffer<uint16_t> mIndices;
    int mIndicesCount;
    VXBuffer<VXVector3> mNormals;
    int mNormalCount;
    float mOpacity;
    VXVector4 mColor;
    VXVector3 mPivot;
    VXVector3 mScale;
    VXVector2 mTextureScale;
    VXVector3 mSize;
    VXVector2 mBackFaceTextureRegionOffset;
    VXVector2 mBackFaceTextureRegionSize;
    VXVector2 mTextureRegionOffset;
    VXVector2 mTextureRegionSize;
    VXVector2 mTextureScaleFitRegionOffset;
    VXVector2 mTextureScaleFitRegionSize;
    VXMatrix mTransform;
    bool mIsAntiAliasing;
    VXBuffer<float> mAAcoords;
    int mOriginalVerticeCount;
    int mOriginalIndiceCount;
    VXRenderPatch* mRenderPatch;  // borrowed

private:
    enum AllocationForm { NONE, VERTICES, INDEXED, WITH_NORMALS };
    void releaseArrays();
    // Sets the counts of an allocation that is kept or was just made.
    void setCounts(int vertices, int indices, int normals);
    bool reusable(AllocationForm form, int vertices, int indices, int normals) const;
    void setRegion(VXVector2& offset, VXVector2& size, const VXVector2& newOffset, const VXVector2& newSize);

    AllocationForm mAllocationForm;
    int mAllocatedVertices;
    int mAllocatedIndices;
    int mAllocatedNormals;
    int mArrayBytes;  // what the arrays were counted with in mMemoryUsed
};

}  // namespace VorlexaAnimation

#endif
