/*
 * Holds the vertex arrays and draw settings of a slide mesh and has its geometry rebuilt only
 * after a setting has changed. The allocate overloads, one per array layout, share reusable,
 * releaseArrays and setCounts, so that arrays, byte total and element counts change together.
 * Setters compare before they raise the dirty flags, build runs the subclass steps while the mesh
 * is dirty, and releaseUpdate lowers the flags afterwards. At draw time setSlideUniforms hands the
 * stored settings to the shader. Once deallocate has run, build does no more work.
 */
#include "Render/VXPoly.h"

#include "BaseType/VXLog.h"
#include "Render/VXProgramHandler.h"
#include "Render/VXViewport.h"

namespace VorlexaAnimation {

// A new mesh is dirty, so the first build runs its steps, but the size of 0 keeps isValid false
// until setSize gives it a width and a height. The form NONE matches no allocate request, so the
// first one really allocates.
VXPoly::VXPoly()
    : mHasTexcoords(false),
      mHasNormals(false),
      mHasIndices(false),
      mNeedBuild(true),
      mNeedTexcoordBuild(true),
      mHasBackFace(false),
      mHasAdditionalRender(false),
      mHasAdditionalUpdate(false),
      mOrthogonal(false),
      mAddBlend(false),
      mBorder(false),
      mFreed(false),
      mMemoryUsed(0),
      mVerticeCount(0),
      mPrimitiveType(VX_PRIMITIVE_FAN),
      mGeometryType(VX_PATCH_QUAD),
      mIndicesCount(0),
      mNormalCount(0),
      mOpacity(1.0f),
      mColor(0.0f, 0.0f, 0.0f, 1.0f),
      mPivot(0.5f, 0.5f, 0.0f),
      mScale(1.0f, 1.0f, 1.0f),
      mTextureScale(0.0f, 0.0f),
      mSize(0.0f, 0.0f, 0.0f),
      mBackFaceTextureRegionOffset(0.0f, 0.0f),
      mBackFaceTextureRegionSize(1.0f, 1.0f),
      mTextureRegionOffset(0.0f, 0.0f),
      mTextureRegionSize(1.0f, 1.0f),
      mTextureScaleFitRegionOffset(0.0f, 0.0f),
      mTextureScaleFitRegionSize(1.0f, 1.0f),
      mIsAntiAliasing(false),
      mOriginalVerticeCount(0),
      mOriginalIndiceCount(0),
      mRenderPatch(nullptr),
      mAllocationForm(NONE),
      mAllocatedVertices(0),
      mAllocatedIndices(0),
      mAllocatedNormals(0),
      mArrayBytes(0) {}

VXPoly::~VXPoly() { releaseArrays(); }

// Takes only mArrayBytes off the total, so bytes a subclass added through countMemory survive a
// reallocation: with 76 for the arrays and 20 from a subclass, mMemoryUsed drops from 96 to 20.
// Zeroing mArrayBytes makes a repeated call, such as the destructor's after deallocate, subtract
// nothing.
void VXPoly::releaseArrays() {
    mVertices.reset();
    mTextureCoordinates.reset();
    mIndices.reset();
    mNormals.reset();
    mAAcoords.reset();
    mMemoryUsed -= mArrayBytes;
    mArrayBytes = 0;
    mAllocationForm = NONE;
    mAllocatedVertices = 0;
    mAllocatedIndices = 0;
    mAllocatedNormals = 0;
    setCounts(0, 0, 0);
}

int VXPoly::deallocate() {
    if (mFreed) {
        return 0;
    }
    // Includes what subclasses counted for their own arrays, which go with the object.
    const int used = mMemoryUsed;
    releaseArrays();
    mMemoryUsed = 0;
    mFreed = true;
    return used;
}

// The original counts start equal to the drawn ones and differ only once a subclass changes either
// of them.
void VXPoly::setCounts(int vertices, int indices, int normals) {
    mVerticeCount = vertices;
    mOriginalVerticeCount = vertices;
    mIndicesCount = indices;
    mOriginalIndiceCount = indices;
    mNormalCount = normals;
}

// Counts must match exactly: arrays for 8 vertices are not reused for 4. The form is compared too,
// because each overload needs a different set of arrays.
bool VXPoly::reusable(AllocationForm form, int vertices, int indices, int normals) const {
    return mAllocationForm == form && mAllocatedVertices == vertices && mAllocatedIndices == indices &&
           mAllocatedNormals == normals && mVertices != nullptr;
}

int VXPoly::allocate(int vertices) {
    if (vertices < 0) {
        VXLog::error("VXPoly::allocate : negative count %d !!!", vertices);
        return mMemoryUsed;
    }
    mHasIndices = false;
    if (reusable(VERTICES, vertices, 0, 0)) {
        // Kept arrays are not cleared and still hold the values last written. The counts are set
        // again because a subclass may have changed the drawn ones since.
        setCounts(vertices, 0, 0);
        return mMemoryUsed;
    }
    releaseArrays();
    if (!mVertices.allocate(vertices) || !mAAcoords.allocate(vertices)) {
        VXLog::error("VXPoly::allocate : out of memory for %d vertices !!!", vertices);
        // An earlier array may exist when a later one fails. Dropping them all also returns the
        // form to NONE, so the next request allocates afresh instead of reusing half a set.
        releaseArrays();
        return mMemoryUsed;
    }
    for (int i = 0; i < vertices; ++i) {
        mAAcoords[i] = 1.0f;
    }
    mAllocationForm = VERTICES;
    mAllocatedVertices = vertices;
    // 12 bytes of position and 4 of coverage per vertex, so 4 vertices count as 64.
    mArrayBytes = 16 * vertices;
    mMemoryUsed += mArrayBytes;
    setCounts(vertices, 0, 0);
    return mMemoryUsed;
}

int VXPoly::allocate(int vertices, int indices) {
    if (vertices < 0 || indices < 0) {
        VXLog::error("VXPoly::allocate : negative count %d, %d !!!", vertices, indices);
        return mMemoryUsed;
    }
    if (reusable(INDEXED, vertices, indices, 0) && mIndices != nullptr) {
        mHasIndices = true;
        setCounts(vertices, indices, 0);
        return mMemoryUsed;
    }
    releaseArrays();
    if (!mVertices.allocate(vertices) || !mIndices.allocateZeroed(indices) || !mAAcoords.allocate(vertices)) {
        VXLog::error("VXPoly::allocate : out of memory for %d vertices, %d indices !!!", vertices, indices);
        releaseArrays();
        return mMemoryUsed;
    }
    for (int i = 0; i < vertices; ++i) {
        mAAcoords[i] = 1.0f;
    }
    mAllocationForm = INDEXED;
    mAllocatedVertices = vertices;
    mAllocatedIndices = indices;
    // Positions, 16-bit indices and coverage: 4 vertices with 6 indices count as 48 + 12 + 16 = 76
    // bytes.
    mArrayBytes = 12 * vertices + 2 * indices + 4 * vertices;
    mMemoryUsed += mArrayBytes;
    mHasIndices = true;
    setCounts(vertices, indices, 0);
    return mMemoryUsed;
}

int VXPoly::allocate(int vertices, int indices, int normals) {
    if (vertices < 0 || indices < 0 || normals < 0) {
        VXLog::error("VXPoly::allocate : negative count %d, %d, %d !!!", vertices, indices, normals);
        return mMemoryUsed;
    }
    if (reusable(WITH_NORMALS, vertices, indices, normals) && mIndices != nullptr && mNormals != nullptr &&
        mTextureCoordinates != nullptr) {
        mHasIndices = true;
        mHasNormals = true;
        setCounts(vertices, indices, normals);
        return mMemoryUsed;
    }
    // This also drops the coverage array of an earlier form, and none is made below.
    releaseArrays();
    // Normals are one per vertex; the normal count is what the memory is counted with.
    if (!mVertices.allocate(vertices) || !mNormals.allocate(vertices) || !mTextureCoordinates.allocate(vertices) ||
        !mIndices.allocateZeroed(indices)) {
        VXLog::error("VXPoly::allocate : out of memory for %d vertices, %d indices !!!", vertices, indices);
        releaseArrays();
        return mMemoryUsed;
    }
    mAllocationForm = WITH_NORMALS;
    mAllocatedVertices = vertices;
    mAllocatedIndices = indices;
    mAllocatedNormals = normals;
    // Positions, normals, texture coordinates and indices: 4 vertices, 6 indices and 4 normals
    // count as 48 + 48 + 32 + 12 = 140 bytes.
    mArrayBytes = 12 * vertices + 12 * normals + 8 * vertices + 2 * indices;
    mMemoryUsed += mArrayBytes;
    mHasIndices = true;
    mHasNormals = true;
    setCounts(vertices, indices, normals);
    return mMemoryUsed;
}

void VXPoly::additionalRender(VXSlideTextureContainer* container) { (void)container; }

// Leaves the dirty flags raised, so a second call before releaseUpdate runs the steps again. True
// means the mesh is up to date, also when there was nothing to do. buildIndices and buildNormals
// are not called from here; a subclass that needs them calls them from its own steps.
bool VXPoly::build() {
    if (mFreed) {
        return false;
    }
    if (!mNeedBuild) {
        return true;
    }
    setup();
    buildVertices();
    if (mNeedTexcoordBuild && mHasTexcoords) {
        buildTextureCoordinates();
    }
    buildExtraWork();
    return true;
}

// Belongs after build: lowering the flags earlier would lose the pending changes, since build
// would then return true without running a step.
void VXPoly::releaseUpdate() {
    mNeedBuild = false;
    mNeedTexcoordBuild = false;
}

void VXPoly::markDirty() {
    mNeedBuild = true;
    mNeedTexcoordBuild = true;
}

// Only exact zeros count, so a negative width or scale is still valid, and z is not looked at.
bool VXPoly::isValid() const { return mSize.x != 0.0f && mSize.y != 0.0f && mScale.x != 0.0f && mScale.y != 0.0f; }

bool VXPoly::isScaleToFit() const {
    return !(mTextureScaleFitRegionOffset.x == 0.0f && mTextureScaleFitRegionOffset.y == 0.0f &&
             mTextureScaleFitRegionSize.x == 1.0f && mTextureScaleFitRegionSize.y == 1.0f);
}

void VXPoly::setRegion(VXVector2& offset, VXVector2& size, const VXVector2& newOffset, const VXVector2& newSize) {
    if (offset != newOffset || size != newSize) {
        offset = newOffset;
        size = newSize;
        markDirty();
    }
}

void VXPoly::setTextureRegion(const VXVector2& offset, const VXVector2& size) {
    setRegion(mTextureRegionOffset, mTextureRegionSize, offset, size);
}

void VXPoly::setBackFaceTextureRegion(const VXVector2& offset, const VXVector2& size) {
    setRegion(mBackFaceTextureRegionOffset, mBackFaceTextureRegionSize, offset, size);
}

void VXPoly::setTextureScaleFitRegion(const VXVector2& offset, const VXVector2& size) {
    setRegion(mTextureScaleFitRegionOffset, mTextureScaleFitRegionSize, offset, size);
}

void VXPoly::setTextureScale(const VXVector2& scale) {
    if (mTextureScale != scale) {
        mTextureScale = scale;
        markDirty();
    }
}

// An invalid mesh is not drawn, so a change that leaves it invalid builds nothing.
void VXPoly::setPivot(const VXVector3& pivot) {
    if (mPivot != pivot) {
        mPivot = pivot;
        // A change skipped here is not lost. The mesh can become valid again only through setSize
        // or setScale, which then mark it dirty, and that build reads the current pivot as well.
        if (isValid()) markDirty();
    }
}

void VXPoly::setSize(const VXVector3& size) {
    if (mSize != size) {
        mSize = size;
        if (isValid()) markDirty();
    }
}

void VXPoly::setScale(const VXVector3& scale) {
    if (mScale != scale) {
        mScale = scale;
        if (isValid()) markDirty();
    }
}

void VXPoly::setTransform(const VXMatrix& transform) {
    if (mTransform != transform) {
        mTransform = transform;
        // Texture coordinates do not depend on the transform here, so only the vertex steps are
        // asked for.
        mNeedBuild = true;
    }
}

void VXPoly::setSlideUniforms(VXProgramHandler* handler) const {
    handler->setUniform(VX_UNIFORM_TEX_INFO, mTextureRegionOffset.x, mTextureRegionOffset.y, mTextureRegionSize.x,
                        mTextureRegionSize.y);
    handler->setUniform(VX_UNIFORM_FIT_INFO, mTextureScaleFitRegionOffset.x, mTextureScaleFitRegionOffset.y,
                        mTextureScaleFitRegionSize.x, mTextureScaleFitRegionSize.y);
    handler->setUniform(VX_UNIFORM_SIZE, mSize.x, mSize.y);
    handler->setUniform(VX_UNIFORM_OFFSET, mPivot.x, mPivot.y);
    // Works on a copy, so the shift below does not add up from draw to draw. Element 14 is the z
    // translation: a transform at z 0 is sent as -1.
    VXMatrix view = mTransform;
    view.m[14] -= 1.0f;
    handler->setUniform(VX_UNIFORM_VIEW, view);
    VXMatrix projection = VXViewport::getProjection();
    if (mOrthogonal) {
        // Element 11 is the share of z in the clip-space w. At 0, depth no longer affects the
        // perspective divide. The change stays in the local copy.
        projection.m[11] = 0.0f;
    }
    handler->setUniform(VX_UNIFORM_PROJECTION, projection);
}

}  // namespace VorlexaAnimation
