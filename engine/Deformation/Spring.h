#ifndef VORLEXA_DEFORMATION_SPRING_H
#define VORLEXA_DEFORMATION_SPRING_H

class VXPaperPoint;

// A spring of the paper sheet: it keeps two points at their rest distance.
// The points are borrowed from the sheet that built the spring.
class Spring {
public:
    // The stiffness shared by every spring of the sheet.
    static constexpr float Ks = 14.0f;

    Spring() = default;
    Spring(VXPaperPoint* a, VXPaperPoint* b, float rest);

    // Adds the pull (or push) that brings the two points back to the rest
    // length to both points' tension; coinciding points get none.
    void ApplyForces();

    float restLength = 0.0f;
    // The last force along the spring, (length - rest length) * Ks.
    float tension = 1.0f;
    VXPaperPoint* pointA = nullptr;
    VXPaperPoint* pointB = nullptr;
};

#endif
