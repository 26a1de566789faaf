#ifndef VORLEXA_DEFORMATION_VXBEZIER_H
#define VORLEXA_DEFORMATION_VXBEZIER_H

#include "Mathematics/VXVector3.h"

// A tensor-product Bezier surface over a row-major grid of (W + 1) x (H + 1)
// control points, sampled on a row-major grid of (D_w + 1) x (D_h + 1) points
// with one normal each.  The three arrays belong to the caller; the surface
// only reads the control points and writes the samples and normals.
// Subclasses supply the sampling; this class gives the vertex normals.
class VXBezier {
public:
    // Largest number of control cells per side: the factorial table of the
    // Bernstein weights stays finite in float up to 34!.
    static constexpr int kMaxSections = 32;
    static constexpr int kMaxDetail = 256;

    VXBezier() = default;
    VXBezier(const VXBezier&) = delete;
    VXBezier& operator=(const VXBezier&) = delete;
    virtual ~VXBezier();

    // Sets the control and sample counts (width and height are not used).
    // Counts outside 0..kMaxSections (control cells) or 0..kMaxDetail (sample
    // cells) are refused: false, and the surface samples nothing until a
    // later call succeeds.
    virtual bool InitParams(float width, float height, int W, int H, int D_w, int D_h);
    // Takes the caller's arrays and samples once.
    virtual void InitPoints(VorlexaAnimation::VXVector3* control, VorlexaAnimation::VXVector3* points,
                            VorlexaAnimation::VXVector3* normals);
    // Samples the current control points into the points and normals; does
    // nothing before a successful InitParams and InitPoints.
    virtual void Interpolate();

    int GetSectionsWidth() const { return sectionsWidth; }
    int GetSectionsHeight() const { return sectionsHeight; }
    int GetDetailWidth() const { return detailWidth; }
    int GetDetailHeight() const { return detailHeight; }
    bool IsReady() const { return ready; }

protected:
    virtual void _dispose_data();
    virtual void _calc_points() = 0;
    // Each vertex normal is the normalised sum of the unit normals of the
    // triangles around it, two triangles a sample cell.
    virtual void _calc_normals();
    virtual void _calc_triangle_normals(int r0, int c0, int r1, int c1, int r2, int c2);

    int sectionsWidth = 0;
    int sectionsHeight = 0;
    int detailWidth = 0;
    int detailHeight = 0;
    VorlexaAnimation::VXVector3* controlPoints = nullptr;
    VorlexaAnimation::VXVector3* points = nullptr;
    VorlexaAnimation::VXVector3* normals = nullptr;
    // The counts were accepted and every table of the subclasses is built.
    bool ready = false;
};

void setVXVector3InZeroState(VorlexaAnimation::VXVector3& v);

#endif
