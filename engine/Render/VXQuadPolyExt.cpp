#include "Render/VXQuadPolyExt.h"

#include <GLES2/gl2.h>

#include "Render/VXGLState.h"
#include "Render/VXProgramHandler.h"

namespace VorlexaAnimation {

namespace {

// 24 vertices for the four bands, then 4 for the outer and 4 for the inner feather.
const int kBorderVertices = 32;
// 24 indices for the bands and 24 for each of the two feather rings. The highest index is 31, so a
// byte is enough.
const int kBorderIndices = 72;

// The inner rectangle, then the feather ring around it.
const uint16_t kQuadIndices[30] = {0, 1, 3, 1, 3, 2, 4, 0, 7, 7, 3, 0, 7, 3, 6, 6, 2, 3,
                                   6, 2, 5, 5, 1, 2, 5, 1, 4, 4, 0, 1};

}  // namespace

VXQuadPolyExt::VXQuadPolyExt()
    : mBorderIndicesCount(0),
      mBorderAllocVerticeCount(kBorderVertices),
      mBorderAllocIndicesCount(kBorderIndices),
      mBorderAACorners() {
    mIsAntiAliasing = true;
    mPrimitiveType = VX_PRIMITIVE_LIST;
}

// By the time the base destructor runs, its call reaches the base version, which knows nothing of
// the indices, so they are freed here. The second pass finds null pointers and does nothing.
VXQuadPolyExt::~VXQuadPolyExt() { deallocateBorderDatas(); }

void VXQuadPolyExt::deallocateBorderDatas() {
    mBorderIndices.reset();
    mBorderIndicesCount = 0;
    VXQuadPoly::deallocateBorderDatas();
}

int VXQuadPolyExt::allocate(int vertices) { return allocate(vertices, 6); }

int VXQuadPolyExt::allocate(int vertices, int indices) {
    if (vertices < 0 || indices < 0) {
        return VXPoly::allocate(vertices, indices);  // refused and logged there
    }
    // setup asks for 4 vertices, which gives room for 8 vertices and 30 indices. The counts are
    // then put back to 4 and 6, so the shadow pass, which draws by the original count, takes the
    // solid part alone.
    const int used = VXPoly::allocate(vertices + 4, indices + 24);
    if (mVertices != nullptr) {
        mVerticeCount = mOriginalVerticeCount = vertices;
        mIndicesCount = mOriginalIndiceCount = indices;
        mHasIndices = true;
    }
    return used;
}

void VXQuadPolyExt::buildVertices() {
    if (mVertices == nullptr) {
        return;
    }
    // setup clears this flag after allocate has set it, so it is set again for the indexed draw.
    mHasIndices = true;
    // The solid part is inset by another half unit; the feather reaches one unit beyond it.
    const float width = mBorderWidth;
    // For size 200, pivot 0.5 and border 4 the width becomes 4.5: the solid part ends at 95.5 and
    // the feather at 96.5, so coverage is one half at 96, the nominal edge.
    mBorderWidth = insetWidth() + 0.5f;
    VXQuadPoly::buildVertices();
    mVertices[4] = mVertices[0] + VXVector3(1.0f, 1.0f, 0.0f);
    mVertices[5] = mVertices[1] + VXVector3(1.0f, -1.0f, 0.0f);
    mVertices[6] = mVertices[2] + VXVector3(-1.0f, -1.0f, 0.0f);
    mVertices[7] = mVertices[3] + VXVector3(-1.0f, 1.0f, 0.0f);
    for (int i = 0; i < 8; ++i) {
        mAAcoords[i] = i < 4 ? 1.0f : 0.0f;
    }
    for (int i = 0; i < 30; ++i) {
        mIndices[i] = kQuadIndices[i];
    }
    // The draw count now includes the feather ring, while the original count stays as it was.
    mIndicesCount = 30;
    // Put back so that getBorderWidth and the change test in setBorderWidth see the width that was
    // set.
    mBorderWidth = width;
}

void VXQuadPolyExt::allocateBorderDatas() {
    if (mBorderVertices == nullptr && mBorderVertices.allocate(mBorderAllocVerticeCount)) {
        countMemory(mBorderAllocVerticeCount * 12);
    }
    if (mBorderIndices == nullptr && mBorderIndices.allocateZeroed(mBorderAllocIndicesCount)) {
        countMemory(mBorderAllocIndicesCount);
    }
    if (mBorderAAcoords == nullptr && mBorderAAcoords.allocate(mBorderAllocVerticeCount)) {
        for (int i = 0; i < mBorderAllocVerticeCount; ++i) mBorderAAcoords[i] = 1.0f;
    }
    mBorderVerticeCount = mBorderAllocVerticeCount;
    mBorderIndicesCount = mBorderAllocIndicesCount;
}

// Runs inside buildVertices, with the border width raised by half a unit (b).
void VXQuadPolyExt::borderSetup() {
    if (!mBorder) {
        return;
    }
    allocateBorderDatas();
    // A partly allocated border cannot be drawn; the zero vertex count makes beginBorderDraw
    // return null.
    if (mBorderVertices == nullptr || mBorderIndices == nullptr || mBorderAAcoords == nullptr) {
        mBorderVerticeCount = 0;
        mBorderIndicesCount = 0;
        return;
    }
    const float b = mBorderWidth;
    const VXVector3 p0 = mVertices[0];
    const VXVector3 p1 = mVertices[1];
    const VXVector3 p3 = mVertices[3];
    // With b = 4.5 and p0 = (95.5, 45.5), this band runs from x = 99.5 to -99.5 and from y = 45 to
    // 49.5. The solid border thus starts at 45, half a unit inside the slide's solid edge at 45.5,
    // and leaves no gap between them.
    generateBorderRectangle(0, p0.x + b - 0.5f, p0.y - 0.5f, p3.x - p0.x - 2.0f * b + 1.0f, b);
    generateBorderRectangle(6, p0.x - 0.5f, p0.y - 0.5f, b, p1.y - p0.y + 1.0f);
    generateBorderRectangle(12, p0.x + b - 0.5f, p1.y + 0.5f, p3.x - p0.x - 2.0f * b + 1.0f, -b);
    generateBorderRectangle(18, p3.x + 0.5f, p0.y - 0.5f, -b, p1.y - p0.y + 1.0f);

    // Outer corners (top left, top right, bottom left, bottom right), then inner ones.
    const uint8_t corners[8] = {16, 15, 4, 3, 19, 7, 18, 6};
    for (int i = 0; i < 8; ++i) {
        mBorderAACorners[i] = corners[i];
    }
    // The outer feather one unit outside, the inner one unit towards the slide's centre.
    const VXVector3 outward[4] = {VXVector3(-1, -1, 0), VXVector3(1, -1, 0), VXVector3(-1, 1, 0), VXVector3(1, 1, 0)};
    for (int i = 0; i < 4; ++i) {
        // In the same example the outer feather reaches 100.5 and the inner one 94 in x, against
        // solid corners at 99.5 and 95.
        mBorderVertices[24 + i] = mBorderVertices[mBorderAACorners[i]] + outward[i];
        mBorderVertices[28 + i] = mBorderVertices[mBorderAACorners[4 + i]] - outward[i];
        mBorderAAcoords[24 + i] = 0.0f;
        mBorderAAcoords[28 + i] = 0.0f;
    }
    // The first ring fills indices 24 to 47 and returns 48, where the second one starts.
    const int inner = borderSetup_AA_index(24, 24, corners[0], corners[1], corners[2], corners[3]);
    borderSetup_AA_index(inner, 28, corners[4], corners[5], corners[6], corners[7]);
}

int VXQuadPolyExt::borderSetup_AA_index(int position, int a, int p0, int p1, int p2, int p3) {
    const int triangles[24] = {a + 1, a,  p0, a + 1, p0, p1, a,     a + 2, p2, a,     p2, p0,
                               a + 3, a + 1, p1, a + 3, p1, p3, a + 3, a + 2, p2, a + 3, p2, p3};
    for (int i = 0; i < 24; ++i) {
        mBorderIndices[position + i] = static_cast<uint8_t>(triangles[i]);
    }
    return position + 24;
}

int VXQuadPolyExt::generateBorderRectangle(int first, float x, float y, float dx, float dy) {
    // The base method is not virtual, so this one is reached through calls made in this class. One
    // index per vertex lets the bands share a single indexed draw with the feather.
    const int next = VXQuadPoly::generateBorderRectangle(first, x, y, dx, dy);
    for (int i = first; i < next; ++i) {
        mBorderIndices[i] = static_cast<uint8_t>(i);
    }
    return next;
}

void VXQuadPolyExt::additionalRender(VXSlideTextureContainer* container) {
    (void)container;
    VXProgramHandler* handler = beginBorderDraw();
    if (handler == nullptr || mBorderIndices == nullptr) {
        if (handler != nullptr) endBorderDraw(handler);
        return;
    }
    // The feather needs blending whatever the border's alpha.
    VXGLState* gl = VXGLState::getInstance();
    gl->enable(GL_BLEND);
    gl->blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl->drawElements(GL_TRIANGLES, mBorderIndicesCount, GL_UNSIGNED_BYTE, mBorderIndices.data());
    gl->disable(GL_BLEND);
    endBorderDraw(handler);
}

}  // namespace VorlexaAnimation
