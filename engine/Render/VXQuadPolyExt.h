#ifndef VORLEXA_RENDER_VXQUADPOLYEXT_H
#define VORLEXA_RENDER_VXQUADPOLYEXT_H

#include <cstdint>

#include "Render/VXQuadPoly.h"

namespace VorlexaAnimation {

// The anti-aliased square-cornered mesh: the rectangle and both edges of the
// border get a one-unit feather ring whose coverage falls to 0, so edges fade
// over about one pixel. Drawn as indexed triangle lists.
class VXQuadPolyExt : public VXQuadPoly {
public:
    VXQuadPolyExt();
    ~VXQuadPolyExt() override;

    // Both add room for the feather ring and report the plain counts.
    int allocate(int vertices) override;
    int allocate(int vertices, int indices) override;
    using VXQuadPoly::allocate;
    void buildVertices() override;
    void additionalRender(VXSlideTextureContainer* container) override;
    void allocateBorderDatas() override;
    void deallocateBorderDatas() override;
    void borderSetup() override;

    uint8_t* getBorderIndices() const { return mBorderIndices.data(); }
    int getBorderIndicesCount() const { return mBorderIndicesCount; }
    // Also writes the indices first ... first + 5 at the same positions.
    int generateBorderRectangle(int first, float x, float y, float dx, float dy);

private:
    // Eight triangles joining the corners p0 (top left), p1 (top right), p2 (bottom
    // left) and p3 (bottom right) to their feather vertices a ... a + 3.
    int borderSetup_AA_index(int position, int a, int p0, int p1, int p2, int p3);

    VXBuffer<uint8_t> mBorderIndices;
    int mBorderIndicesCount;
    int mBorderAllocVerticeCount;
    int mBorderAllocIndicesCount;
    // The border's outer corners, then its inner corners.
    uint8_t mBorderAACorners[8];
};

}  // namespace VorlexaAnimation

#endif
