#ifndef VORLEXA_RENDER_VXROUNDPOLYEXT_H
#define VORLEXA_RENDER_VXROUNDPOLYEXT_H

#include <cstdint>

#include "Render/VXRoundPoly.h"

namespace VorlexaAnimation {

// The anti-aliased rounded mesh: one-unit feather strips with coverage 0 along
// every curved and straight edge of the shape and on both edges of the border
// ring. The solid shape is inset by half a unit and its feather reaches half a
// unit beyond the slide's edge.
class VXRoundPolyExt : public VXRoundPoly {
public:
    VXRoundPolyExt();
    ~VXRoundPolyExt() override {}

    int allocate(int vertices) override;
    // Adds room for the feather (4L + 4 vertices, 24L + 24 indices) and reports the plain counts.
    int allocate(int vertices, int indices) override;
    using VXRoundPoly::allocate;
    void buildVertices() override;
    void generateScaledVertices() override;
    void allocateBorderDatas() override;
    void borderSetup() override;

    int getBorderPlainVerticeCount() const { return mBorderPlainVerticeCount; }
    int getBorderPlainIndicesCount() const { return mBorderPlainIndicesCount; }
    // Corner k's first plain and feather arc vertex at 2k, 2k + 1; its last ones at 8 + 2k, 9 + 2k.
    const uint8_t* getCornerAAIndex() const { return mCornerAAIndex; }
    // The same for the border's outer edge, then sixteen entries for its inner edge.
    const uint8_t* getBorderCornerAAIndex() const { return mBorderCornerAAIndex; }

private:
    void cornerAAPatch(int corner);
    void rectAAPatch();
    void borderSetup_InnerRect(int first, float inset);
    void borderCornerAAPatch(int corner, float inset);
    void borderRectAAPatch(const uint8_t* ends);
    // Two triangles per straight edge between the corner ends (Ps/Fs first
    // plain/feather vertex, Pe/Fe last) of the sixteen-entry table.
    static void edgeStrips(const uint8_t* ends, uint16_t* out);

    uint8_t mCornerAAIndex[16];
    uint8_t mBorderCornerAAIndex[32];
    int mBorderPlainVerticeCount;
    int mBorderPlainIndicesCount;
};

}  // namespace VorlexaAnimation

#endif
