/*
 * Adds anti-aliasing feathers to the rounded slide mesh and its border: strips one unit wide whose
 * far vertices have coverage 0. Room for the mesh feather is reserved in allocate, behind the
 * plain mesh; buildVertices lets the base class make the solid shape and then appends curved and
 * straight strips, and generateScaledVertices shifts the result by the pivot. The curved steps
 * record each arc's end vertices in byte tables, from which edgeStrips joins neighbouring corners,
 * so they must run first. The border follows the same pattern in borderSetup, feathered on both
 * edges.
 */
#include "Render/VXRoundPolyExt.h"

namespace VorlexaAnimation {

// At level 14 the feathered border has 16 * 14 + 32 = 256 vertices, numbered 0 to 255, so the last
// one just fits a byte. Level 15 would reach 271 and wrap in the corner tables.
VXRoundPolyExt::VXRoundPolyExt()
    : mCornerAAIndex(), mBorderCornerAAIndex(), mBorderPlainVerticeCount(0), mBorderPlainIndicesCount(0) {
    mIsAntiAliasing = true;
    // Vertex numbers of the feathered border are kept in bytes.
    mRoundLevel = MAX_ROUND_LEVEL;
}

int VXRoundPolyExt::allocate(int vertices) {
    const int used = VXPoly::allocate(vertices);
    if (mVertices != nullptr) {
        mVerticeCount = mOriginalVerticeCount = vertices;
    }
    return used;
}

int VXRoundPolyExt::allocate(int vertices, int indices) {
    if (vertices < 0 || indices < 0) {
        return VXPoly::allocate(vertices, indices);  // refused and logged there
    }
    const int level = mRoundLevel;
    const int used = VXPoly::allocate(vertices + 4 * level + 4, indices + 24 * level + 24);
    if (mVertices != nullptr) {
        // The counts go back to the caller's, without the feather. generateScaledVertices shifts
        // mOriginalVerticeCount vertices and then the feather separately, so an enlarged count
        // would shift the feather twice.
        mVerticeCount = mOriginalVerticeCount = vertices;
        mIndicesCount = mOriginalIndiceCount = indices;
    }
    return used;
}

void VXRoundPolyExt::buildVertices() {
    if (mVertices == nullptr || mIndices == nullptr) {
        return;
    }
    // The solid shape is built half a unit further in; the feather adds one unit outside it.
    const float width = mBorderWidth;
    // insetWidth() turns a negative width into 0 first. With radius 20 and width 4 the raised
    // width is 4.5: the solid arc lies at 15.5 and the feather at 16.5, half a unit either side of
    // 16.
    mBorderWidth = insetWidth() + 0.5f;
    // Each build starts again from the plain counts, because the patches below append at
    // mIndicesCount and raise both counts.
    mVerticeCount = plainVertices();
    mIndicesCount = plainIndices();
    VXRoundPoly::buildVertices();
    for (int corner = 0; corner < 4; ++corner) {
        cornerAAPatch(corner);
    }
    rectAAPatch();
    // Without this, every rebuild would inset the shape by another half unit.
    mBorderWidth = width;
}

// Feather point j of corner k lies one unit outside plain arc point j.
void VXRoundPolyExt::cornerAAPatch(int corner) {
    const int level = mRoundLevel;
    const float radius = mRoundRadius[0] - insetWidth() + 1.0f;
    const int firstPlain = corner * (level + 2);
    const int firstFeather = plainVertices() + corner * (level + 1);
    for (int j = 0; j <= level; ++j) {
        mVertices[firstFeather + j] = arcPoint(corner, j, radius);
        mAAcoords[firstFeather + j] = 0.0f;
        ++mVerticeCount;
    }
    uint16_t* index = mIndices.data() + mIndicesCount;
    for (int j = 0; j < level; ++j) {
        const int p = firstPlain + j;
        const int f = firstFeather + j;
        const int triangles[6] = {p, f, f + 1, p, f + 1, p + 1};
        for (int t : triangles) {
            *index++ = static_cast<uint16_t>(t);
        }
    }
    mIndicesCount += 6 * level;
    // At level 14, corner 1 stores 16 and 99 as its first plain and feather vertices and 30 and
    // 113 as its last.
    mCornerAAIndex[2 * corner] = static_cast<uint8_t>(firstPlain);
    mCornerAAIndex[2 * corner + 1] = static_cast<uint8_t>(firstFeather);
    mCornerAAIndex[8 + 2 * corner] = static_cast<uint8_t>(firstPlain + level);
    mCornerAAIndex[9 + 2 * corner] = static_cast<uint8_t>(firstFeather + level);
}

// Arcs start at the left or right and end at the top or bottom, so the left and right edges join
// first vertices and the top and bottom edges join last ones. The two triangles of an edge share a
// diagonal but wind in opposite directions.
void VXRoundPolyExt::edgeStrips(const uint8_t* ends, uint16_t* out) {
    auto ps = [ends](int k) { return ends[2 * k]; };
    auto fs = [ends](int k) { return ends[2 * k + 1]; };
    auto pe = [ends](int k) { return ends[8 + 2 * k]; };
    auto fe = [ends](int k) { return ends[9 + 2 * k]; };
    const int triangles[24] = {
        ps(0), fs(0), fs(1), ps(0), ps(1), fs(1),  // left edge
        pe(0), fe(0), fe(3), pe(0), pe(3), fe(3),  // top edge
        ps(3), fs(3), fs(2), ps(3), ps(2), fs(2),  // right edge
        pe(2), fe(2), fe(1), pe(2), pe(1), fe(1),  // bottom edge
    };
    for (int i = 0; i < 24; ++i) {
        out[i] = static_cast<uint16_t>(triangles[i]);
    }
}

void VXRoundPolyExt::rectAAPatch() {
    edgeStrips(mCornerAAIndex, mIndices.data() + mIndicesCount);
    mIndicesCount += 24;
}

void VXRoundPolyExt::generateScaledVertices() {
    if (mVertices == nullptr) {
        return;
    }
    const int plain = plainVertices();
    shiftByPivot(mVertices.data(), 0, mOriginalVerticeCount);
    // The feather starts at plainVertices(), however many vertices were asked for. The two ranges
    // must not overlap, so the count given to allocate may not exceed the plain one.
    shiftByPivot(mVertices.data(), plain, 4 * mRoundLevel + 4);
    if (mBorder && mShadowVertices != nullptr) {
        shiftByPivot(mShadowVertices.data(), 0, plain);
    }
}

void VXRoundPolyExt::allocateBorderDatas() {
    const int level = mRoundLevel;
    // Four corner rings of 2(L + 1) vertices plus four bands of 4. The feather adds another 8L + 8
    // vertices and, in indices, 48L for the arcs and 48 for the straight edges.
    mBorderPlainVerticeCount = 8 * level + 24;
    mBorderPlainIndicesCount = 24 * level + 24;
    if (makeBorderArrays(16 * level + 32, 72 * level + 72)) {
        mBorderVerticeCount = mBorderPlainVerticeCount;
        mBorderIndicesCount = mBorderPlainIndicesCount;
    }
}

// Runs inside buildVertices, with the border width raised by half a unit (w').
void VXRoundPolyExt::borderSetup() {
    allocateBorderDatas();
    if (mBorderVertices == nullptr) {
        return;
    }
    const int level = mRoundLevel;
    // The ring from radius r - 0.5 in to r - w.
    for (int corner = 0; corner < 4; ++corner) {
        generateBorderCornerVertices(corner, 0.5f);
    }
    borderSetup_InnerRect(8 * level + 8, 0.5f);
    // Must be read before borderCornerAAPatch raises the count. It is smaller than
    // mBorderPlainVerticeCount when bands were left out, while the feather still starts at that
    // fixed number, hence the two separate shifts below.
    const int written = mBorderVerticeCount;  // ring and bands, before the feather
    for (int corner = 0; corner < 4; ++corner) {
        borderCornerAAPatch(corner, -0.5f);
    }
    borderRectAAPatch(mBorderCornerAAIndex);
    borderRectAAPatch(mBorderCornerAAIndex + 16);
    shiftByPivot(mBorderVertices.data(), 0, written);
    shiftByPivot(mBorderVertices.data(), mBorderPlainVerticeCount, 8 * level + 8);
}

// The four bands between the corner rings, half a unit inside the slide's edge.
void VXRoundPolyExt::borderSetup_InnerRect(int first, float inset) {
    const float r = mRoundRadius[0];
    // With the raised width w' = w + 0.5 this is w - 0.5, so a band runs from 0.5 to w, in line
    // with the corner rings.
    const float band = insetWidth() - 2.0f * inset;
    const float W = mSize.x;
    const float H = mSize.y;
    const VXVector3* c = mCornerCenters;
    int vertex = first;
    int index = 24 * mRoundLevel;
    if (H > 2.0f * r) {
        vertex = generateBorderRectangle(vertex, &index, inset, r, band, c[1].y - c[0].y);
        vertex = generateBorderRectangle(vertex, &index, W - inset - band, r, band, c[1].y - c[0].y);
    } else {
        // The corners meet, as with H = 40 and r = 20, so the left and right bands have no length.
        // The top and bottom bands then take their slots, which keeps the indices contiguous for
        // the feather appended at mBorderIndicesCount.
        mBorderVerticeCount -= 8;
        mBorderIndicesCount -= 12;
    }
    if (W > 2.0f * r) {
        vertex = generateBorderRectangle(vertex, &index, r, inset, c[3].x - c[0].x, band);
        generateBorderRectangle(vertex, &index, r, H - inset - band, c[2].x - c[1].x, band);
    } else {
        mBorderVerticeCount -= 8;
        mBorderIndicesCount -= 12;
    }
}

// Feather rings one unit outside the ring's outer edge and one unit inside its inner edge.
void VXRoundPolyExt::borderCornerAAPatch(int corner, float inset) {
    const int level = mRoundLevel;
    const float r = mRoundRadius[0];
    const float w = insetWidth();
    const int firstRing = 2 * corner * (level + 1);
    const int firstFeather = mBorderPlainVerticeCount + corner * (2 * level + 2);
    for (int j = 0; j <= level; ++j) {
        mBorderVertices[firstFeather + 2 * j] = arcPoint(corner, j, r - inset);
        // Called with inset -0.5, this gives r - w' - 0.5. For r = 20 and w = 4 (w' = 4.5) the
        // solid ring spans 19.5 to 16 and the feathers lie at 20.5 and 15.
        mBorderVertices[firstFeather + 2 * j + 1] = arcPoint(corner, j, r - inset - (w - 2.0f * inset));
        mBorderAAcoords[firstFeather + 2 * j] = 0.0f;
        mBorderAAcoords[firstFeather + 2 * j + 1] = 0.0f;
        mBorderVerticeCount += 2;
    }
    uint16_t* index = mBorderIndices.data() + mBorderIndicesCount;
    for (int j = 0; j < level; ++j) {
        // Ring and feather vertices alternate outer, inner, so o and fo are on the outer edge, o +
        // 1 and fo + 1 on the inner one, and a step along the arc is 2.
        const int o = firstRing + 2 * j;
        const int fo = firstFeather + 2 * j;
        const int triangles[12] = {o,     fo,     fo + 2, o,     fo + 2, o + 2,
                                   o + 1, fo + 1, fo + 3, o + 1, fo + 3, o + 3};
        for (int t : triangles) {
            *index++ = static_cast<uint16_t>(t);
        }
    }
    mBorderIndicesCount += 12 * level;
    uint8_t* outer = mBorderCornerAAIndex;
    uint8_t* inner = mBorderCornerAAIndex + 16;
    outer[2 * corner] = static_cast<uint8_t>(firstRing);
    outer[2 * corner + 1] = static_cast<uint8_t>(firstFeather);
    outer[8 + 2 * corner] = static_cast<uint8_t>(firstRing + 2 * level);
    outer[9 + 2 * corner] = static_cast<uint8_t>(firstFeather + 2 * level);
    inner[2 * corner] = static_cast<uint8_t>(firstRing + 1);
    inner[2 * corner + 1] = static_cast<uint8_t>(firstFeather + 1);
    inner[8 + 2 * corner] = static_cast<uint8_t>(firstRing + 2 * level + 1);
    inner[9 + 2 * corner] = static_cast<uint8_t>(firstFeather + 2 * level + 1);
}

// Called once per edge of the border, after all four corners have filled the table; each call
// appends the strips for four straight edges.
void VXRoundPolyExt::borderRectAAPatch(const uint8_t* ends) {
    edgeStrips(ends, mBorderIndices.data() + mBorderIndicesCount);
    mBorderIndicesCount += 24;
}

}  // namespace VorlexaAnimation
