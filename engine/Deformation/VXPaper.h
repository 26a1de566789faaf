#ifndef VORLEXA_DEFORMATION_VXPAPER_H
#define VORLEXA_DEFORMATION_VXPAPER_H

#include <cstdint>
#include <vector>

#include "Deformation/Rod.h"
#include "Deformation/Spring.h"
#include "Deformation/VXPaperPoint.h"
#include "Mathematics/VXVector2.h"
#include "Mathematics/VXVector3.h"

// The physical model behind the touch-driven page: a square sheet of n x n
// mass points joined by springs (distances) and three-point rods (bending),
// stepped with a fixed time step under constant gravity.  It lies on the
// ground plane z = 0, rises towards negative z and is held along column 0.
// x grows along a row and y falls from row to row.  Point r * n + c is row r,
// column c; the position floats and the index-taking getters present the
// points in reverse order (the last point first).  GL thread only.
class VXPaper {
public:
    // Side length of the physical page's sheet: 400 at load, then the width
    // of the last sheet built.  The whole program reads the current value.
    static float SIDE;
    static const VorlexaAnimation::VXVector3 kGravity;
    // Largest n that AddSoftPatch accepts.
    static constexpr unsigned kMaxPointsPerSide = 128;

    VXPaper() = default;
    VXPaper(const VXPaper&) = delete;  // rods and springs point into the own points
    VXPaper& operator=(const VXPaper&) = delete;

    // (Re)builds the sheet in place at rest: point 0 at (x, y, z), side length
    // width (which becomes SIDE), nW points per side; height and nH are kept
    // but unused, the sheet is always square.  The auto-move settings, the
    // force point and the drag delta keep their values.  A point count outside
    // 1..kMaxPointsPerSide or a non-finite place or width is refused (logged,
    // false) and the sheet stays as it was.
    bool AddSoftPatch(float x, float y, float z, float width, float height, unsigned nW, unsigned nH);
    void InitPhysics(float) {}
    // One time step: auto-move, then rods, springs and points.
    void StepSimulation();
    // A finger force, scaled and remembered for the auto-move, applied at the
    // force point; then the force point is pulled back so that it lies no
    // farther from the two held corners than when it was grabbed.
    void MovePage(const VorlexaAnimation::VXVector3& force);
    // Same as AddUserInputForce.
    void MovePage(int index, const VorlexaAnimation::VXVector3& force);
    // A force at point `index` (row-major) and its column neighbours; points
    // of the first three columns and indices outside the sheet get none.
    void AddUserInputForce(int index, const VorlexaAnimation::VXVector3& force);
    // Chooses the point that receives the finger force from a sheet position
    // and remembers its distances from the held corners.
    void SetRelativePointOfForce(const VorlexaAnimation::VXVector3& p);
    // False while no force point is set; otherwise its (x, y).
    bool GetCurrentPointWithForce(VorlexaAnimation::VXVector2& out) const;
    // The point at position i of the reverse order; null outside the sheet.
    VXPaperPoint* GetPointByIndex(int i);
    unsigned GetNumPoints() const { return static_cast<unsigned>(mPointCount); }
    // Three floats a point, reverse order; null for an empty sheet.
    float* GetPointersToPositionFloat() { return mPositions.empty() ? nullptr : mPositions.data(); }
    // Mean z of all points (0 for none).
    float PaperOffsetFromGround() const;
    // Every point back to its rest position; velocities and tensions stay.
    void MatchPoints();
    // In every row the first point held and the last free.
    void setLeftEdgeFixed();
    void SetApplyLastForce(bool apply) { mApplyLastForce = apply; }
    // Distance of the points at positions i and j of the reverse order; an
    // index past either end is taken as that end.
    float Distance2N(int i, int j) const;

    // Written by the simulator at each move: the change of the finger's sheet x.
    void SetDragDeltaX(float delta) { mDragDeltaX = delta; }
    void SetAutoMoveBlocked(bool blocked) { mAutoMoveBlocked = blocked; }
    // The simulator's frame delta and page kind, which scale the auto-move.
    void SetFrameDelta(uint32_t delta) { mFrameDelta = delta; }
    void SetDoublePage(bool doublePage) { mDoublePage = doublePage; }

    float GetDragDeltaX() const { return mDragDeltaX; }
    bool IsAutoMoveBlocked() const { return mAutoMoveBlocked; }
    bool IsApplyLastForce() const { return mApplyLastForce; }
    int32_t GetForcePointIndex() const { return mForcePointIndex; }
    const VorlexaAnimation::VXVector3& GetLastForce() const { return mLastForce; }
    const VorlexaAnimation::VXVector3& GetRelativePointOfForce() const { return mRelativePointOfForce; }
    float GetLimitToFirst() const { return mLimitToFirst; }
    float GetLimitToLast() const { return mLimitToLast; }
    int32_t GetPointsPerSide() const { return mN; }
    // Row-major, point r * n + c at row r, column c.
    const std::vector<VXPaperPoint>& GetPoints() const { return mPoints; }
    const std::vector<Rod>& GetRowRods() const { return mRowRods; }
    const std::vector<Rod>& GetColumnRods() const { return mColumnRods; }
    const std::vector<Rod>& GetDiagonalRods() const { return mDiagonalRods; }
    const std::vector<Rod>& GetAntiDiagonalRods() const { return mAntiDiagonalRods; }
    const std::vector<Spring>& GetSprings() const { return mSprings; }

private:
    void _initAll();
    void _autoMove();
    void _movePoints();
    void _writePosition(int k);
    VorlexaAnimation::VXVector3 _restPosition(int k) const;
    VXPaperPoint* _point(int row, int column) { return &mPoints[row * mN + column]; }

    std::vector<float> mPositions;
    float mDragDeltaX = 0.0f;
    bool mAutoMoveBlocked = false;
    std::vector<VXPaperPoint> mPoints;
    std::vector<Rod> mRowRods;
    std::vector<Rod> mColumnRods;
    std::vector<Rod> mDiagonalRods;
    std::vector<Rod> mAntiDiagonalRods;
    std::vector<Spring> mSprings;
    int32_t mPointCount = 0;
    int32_t mN = 0;
    VorlexaAnimation::VXVector3 mLastForce;
    bool mApplyLastForce = false;
    int32_t mForcePointIndex = -1;
    VorlexaAnimation::VXVector3 mRelativePointOfForce;
    float mOriginX = 0.0f;
    float mOriginY = 0.0f;
    float mOriginZ = 0.0f;
    // Rest distance of neighbouring points, fixed when the sheet is built.
    float mSpacing = 1.0f;
    float mHeight = 0.0f;
    unsigned mRows = 0;
    float mLimitToFirst = 0.0f;
    float mLimitToLast = 0.0f;
    uint32_t mFrameDelta = 0;
    bool mDoublePage = false;
};

#endif
