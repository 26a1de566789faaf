#ifndef VORLEXA_DEFORMATION_VXSECTORLINE_H
#define VORLEXA_DEFORMATION_VXSECTORLINE_H

#include <vector>

namespace VorlexaAnimation {

class VXPivot;

// An ordered line of pivots borrowed from a grid (a row, a column or a free
// edge).  The owner fills it at set-up; after that the line only reads and
// writes its pivots, so nothing allocates per frame.
class VXSectorLine {
public:
    VXSectorLine() = default;

    // Holds start[0], start[stride], ... (count pivots), first and last at the
    // ends, both lengths back to 1.  A null start or a count below 1 leaves
    // the line empty with no first or last pivot.
    void assignPivots(VXPivot* start, int count, int stride);
    // Appends a pivot and makes it the last (the first too on an empty line);
    // a null pivot is not added.
    void addPivot(VXPivot* pivot);
    void clear();

    const std::vector<VXPivot*>& getPivots() const { return mPivots; }
    int getPivotCount() const { return static_cast<int>(mPivots.size()); }
    // Null outside 0 .. count - 1.
    VXPivot* getPivot(int index) const;

    VXPivot* getFirst() const { return mFirst; }
    void setFirst(VXPivot* pivot) { mFirst = pivot; }
    VXPivot* getLast() const { return mLast; }
    void setLast(VXPivot* pivot) { mLast = pivot; }
    // The longest the line may be from its first to its last pivot.
    float getLength() const { return mLength; }
    void setLength(float length) { mLength = length; }
    float getActiveLength() const { return mActiveLength; }
    void setActiveLength(float length) { mActiveLength = length; }

    // Gives every pivot, as its mass, the distance walked along the line from
    // the first pivot to it; the total becomes the active length (0 for an
    // empty line).
    void calculateActiveLength();

private:
    std::vector<VXPivot*> mPivots;
    float mLength = 1.0f;
    float mActiveLength = 1.0f;
    VXPivot* mFirst = nullptr;
    VXPivot* mLast = nullptr;
};

}  // namespace VorlexaAnimation

#endif
