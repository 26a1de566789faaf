#ifndef VORLEXA_RENDER_VXQUADPOLY_H
#define VORLEXA_RENDER_VXQUADPOLY_H

#include "Render/VXPoly.h"

namespace VorlexaAnimation {

// The mesh of an undeformed square-cornered slide: four vertices around the
// pivot drawn as a fan, inset by the border, and the border as four bands that
// the mesh draws itself after the slide.
class VXQuadPoly : public VXPoly {
public:
    VXQuadPoly();
    ~VXQuadPoly() override;

    void additionalRender(VXSlideTextureContainer* container) override;
    void setup() override;
    void buildVertices() override;
    void buildTextureCoordinates() override {}

    virtual void allocateBorderDatas();
    virtual void deallocateBorderDatas();
    virtual void borderSetup();

    // A width above 0.01 draws a border; a negative width insets nothing.
    void setBorderWidth(float width);
    void setBorderColor(const VXVector4& color) { mBorderColor = color; }
    void setBorderColor(float r, float g, float b, float a) { mBorderColor = VXVector4(r, g, b, a); }
    float getBorderWidth() const { return mBorderWidth; }
    const VXVector4& getBorderColor() const { return mBorderColor; }
    // The full rectangle (made once the slide has a border): the shadow pass draws it.
    VXVector3* getShadowVertices() const { return mShadowVertices.data(); }
    VXVector3* getBorderVertices() const { return mBorderVertices.data(); }
    int getBorderVerticeCount() const { return mBorderVerticeCount; }
    float* getBorderAAcoords() const { return mBorderAAcoords.data(); }

    // Two triangles from position first on; dx and dy may be negative. Returns first + 6.
    int generateBorderRectangle(int first, float x, float y, float dx, float dy);

protected:
    // The border width the geometry uses: none for a negative width.
    float insetWidth() const { return mBorderWidth > 0.0f ? mBorderWidth : 0.0f; }
    // The colour program with the border's uniforms and attributes set; null
    // when there is nothing to draw.
    VXProgramHandler* beginBorderDraw();
    void endBorderDraw(VXProgramHandler* handler);

    VXBuffer<VXVector3> mShadowVertices;
    VXBuffer<VXVector3> mBorderVertices;
    int mBorderVerticeCount;
    VXVector4 mBorderColor;
    float mBorderWidth;
    VXBuffer<float> mBorderAAcoords;
};

}  // namespace VorlexaAnimation

#endif
