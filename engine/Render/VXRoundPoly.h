#ifndef VORLEXA_RENDER_VXROUNDPOLY_H
#define VORLEXA_RENDER_VXROUNDPOLY_H

#include <cstdint>

#include "Render/VXPoly.h"

namespace VorlexaAnimation {

// The mesh of an undeformed slide with rounded corners: four quarter-circle fans
// and up to five rectangles between them, one indexed triangle list, and a border
// ring (four quarter-circle strips and four bands) that the mesh draws itself
// after the slide, textured with the slide's image when it has one.
//
// Shapes are built in the box 0 ... W by 0 ... H and shifted by the pivot at the
// end. Corner k has centre C_k: 0 (r, r), 1 (r, H - r), 2 (W - r, H - r),
// 3 (W - r, r); its arc runs over L segments from its left or right point
// (angle 0) to its top or bottom point (90 degrees).
class VXRoundPoly : public VXPoly {
public:
    // Border vertex numbers are kept in bytes by the anti-aliased form.
    static constexpr int MAX_ROUND_LEVEL = 14;

    VXRoundPoly();
    ~VXRoundPoly() override;

    void additionalRender(VXSlideTextureContainer* container) override;
    void setup() override;
    void buildVertices() override;
    void buildTextureCoordinates() override {}
    void buildExtraWork() override { generateScaledVertices(); }
    void buildIndices() override {}

    virtual void generateScaledVertices();
    virtual void allocateBorderDatas();
    virtual void borderSetup();

    // One radius for all four corners.
    void setRoundRadius(float radius);
    // Segments per quarter circle, clamped to 1 ... MAX_ROUND_LEVEL.
    void setRoundLevel(int level);
    // A width above 0.01 draws a border; a negative width insets nothing.
    void setBorderWidth(float width);
    void setBorderColor(const VXVector4& color) { mBorderColor = color; }
    void setBorderColor(float r, float g, float b, float a) { mBorderColor = VXVector4(r, g, b, a); }

    float getRoundRadius() const { return mRoundRadius[0]; }
    int getRoundLevel() const { return mRoundLevel; }
    float getBorderWidth() const { return mBorderWidth; }
    const VXVector4& getBorderColor() const { return mBorderColor; }
    const VXVector3& getCornerCenter(int corner) const { return mCornerCenters[corner & 3]; }
    // The uninset outline, indexed like the vertices (made once the slide has a
    // border): the shadow pass draws it with the plain indices.
    VXVector3* getShadowVertices() const { return mShadowVertices.data(); }
    int getShadowVerticeCount() const { return mShadowVertices != nullptr ? plainVertices() : 0; }
    VXVector3* getBorderVertices() const { return mBorderVertices.data(); }
    uint16_t* getBorderIndices() const { return mBorderIndices.data(); }
    float* getBorderAAcoords() const { return mBorderAAcoords.data(); }
    int getBorderVerticeCount() const { return mBorderVerticeCount; }
    int getBorderIndicesCount() const { return mBorderIndicesCount; }
    int getBorderAllocatedVerticeCount() const { return mBorderAllocatedVertices; }

    // Vertices first ... first + 3 and six indices at *indexPosition, which advances.
    int generateInnerRectangle(int first, int* indexPosition, float x, float y, float dx, float dy);
    void generateInnerShadowRectangle(int first, float x, float y, float dx, float dy);
    int generateBorderRectangle(int first, int* indexPosition, float x, float y, float dx, float dy);

protected:
    // The plain counts for the round level: L + 2 vertices and 3L indices per
    // corner, 4 and 6 per rectangle.
    int plainVertices() const { return 4 * mRoundLevel + 28; }
    int plainIndices() const { return 12 * mRoundLevel + 30; }
    float insetWidth() const { return mBorderWidth > 0.0f ? mBorderWidth : 0.0f; }
    // Arc point j of corner k at radius rho.
    VXVector3 arcPoint(int corner, int j, float rho) const;
    void generateCornerVertices(int corner);
    void generateInnerVertices();
    // The ring of corner k from radius r - inset out to r - w + inset.
    void generateBorderCornerVertices(int corner, float inset);
    void deallocateBorderDatas();
    // Makes the border arrays for the level unless they are already of that size.
    bool makeBorderArrays(int vertices, int indices);
    void shiftByPivot(VXVector3* vertices, int first, int count) const;
    static int writeRectangle(VXVector3* vertices, uint16_t* indices, int first, int* indexPosition, float x,
                              float y, float dx, float dy);

    VXBuffer<VXVector3> mShadowVertices;
    int mShadowLevel;  // the level the shadow outline was made for
    VXBuffer<uint16_t> mBorderIndices;
    VXBuffer<VXVector3> mBorderVertices;
    int mBorderVerticeCount;
    int mBorderIndicesCount;
    VXBuffer<float> mBorderAAcoords;
    int mBorderAllocatedVertices;
    int mBorderAllocatedIndices;
    int mRoundLevel;
    VXVector4 mBorderColor;
    float mBorderWidth;
    float mRoundRadius[4];
    VXVector3 mCornerCenters[4];

private:
    // Cosines and sines of the arc angles, made once per level: up to the initial level 16.
    static constexpr int ARC_TABLE_SIZE = 17;
    void buildArcTable();
    float mArcCos[ARC_TABLE_SIZE];
    float mArcSin[ARC_TABLE_SIZE];
    int mArcLevel;
};

}  // namespace VorlexaAnimation

#endif
