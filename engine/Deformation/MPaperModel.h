#ifndef VORLEXA_DEFORMATION_MPAPERMODEL_H
#define VORLEXA_DEFORMATION_MPAPERMODEL_H

#include <cstdint>
#include <memory>

#include "Deformation/PackedCoord.h"
#include "Deformation/PageInfo.h"
#include "Deformation/vec2T.h"
#include "Deformation/vec3T.h"

namespace VorlexaAnimation {

// The shape of a page bent by one finger, computed geometrically: every point
// of an xn x yn grid is placed on a curl around an axis through the spine
// line, the curled part is lifted by an arch as long as the paper it
// replaces, and the grid is relaxed towards even spacing and smoothed.  It
// also plays a drop, a slow turn and frames it computed in advance, and it
// judges each finger input so that its owner can refuse one that would
// stretch or over-contract the page.
//
// Grids are [column k][row j], stored column after column (k * yn + j).
// Column 0 is the spine (x = 0), x grows to the free edge at x = width, y runs
// from 0 to height (1) and z is the lift above the page (0 or more).  The
// model logs nothing; GL thread only.  Grid arguments of the public steps are
// grids of this model's size.
class MPaperModel {
public:
    enum CalcStatus {
        CS_UNDEFINED = 0,     // no result
        CS_GOOD = 1,          // the input was applied
        CS_STRETCH = 2,       // finger 2 lies farther from a spine corner than finger 1
        CS_OVERCONTRACT = 3,  // too tight a fold, or the finger too close to the spine
    };
    enum DeformationMode {
        D_NONE = 0,  // flat page
        D_DRAG1FINGER = 1,
        D_DRAG2FINGERS = 2,  // no curl of its own: the grid is only relaxed
        D_DRAG2FINGERS_WARP = 3,
    };
    enum AnimationMode {
        A_USERMODE = 0,  // follow the fingers
        A_PAGEDROP = 1,
        A_PLAYBACK = 2,  // the precomputed frames
        A_PAGETURN_SLOW = 3,
    };
    enum ProfileId {
        PROFILE_DEFAULT = 0,
    };

    static constexpr int kMaxGridSide = 129;
    static constexpr int kMaxFrames = 600;

    MPaperModel() = default;
    MPaperModel(const MPaperModel&) = delete;
    MPaperModel& operator=(const MPaperModel&) = delete;
    ~MPaperModel() = default;

    // Builds the model for an xn x yn grid on a page of width `ratio` and
    // height 1, with `frames` + 1 precomputed frames of each playback set.
    // A side outside 2..kMaxGridSide, a frame count outside 1..kMaxFrames or a
    // width that is not a positive number is refused (false, nothing
    // changed); a failed allocation leaves the model empty (false).
    bool initialize(int xn, int yn, float ratio, ProfileId profile, int frames);
    MPaperModel* setParams(float maxAngle, float stored1, float stored2, float stored3, float rowScaling,
                           float turnTarget, float drop, float minAngle, float minDepth, float stored4,
                           float overBend, float overShift, float stored5, float minFinger);
    MPaperModel* setFingerAdjustment(float adjustment);

    int getXN() const { return xn; }
    int getYN() const { return yn; }
    int getWidthDividers() const { return xn - 1; }
    int getHeightDividers() const { return yn - 1; }
    bool isInitialized() const { return positions != nullptr; }
    float getWidth() const { return width; }
    float getHeight() const { return height; }
    int getFrameCount() const { return frameCount; }

    // The result grids; null before initialize.
    const vec3T<float>* getPositions() const { return positions.get(); }
    const vec3T<float>* getNormals() const { return normals.get(); }
    const vec3T<float>& getPosition(int k, int j) const { return positions[k * yn + j]; }
    const vec3T<float>& getNormal(int k, int j) const { return normals[k * yn + j]; }
    // Frame `frame` of the middle or corner playback set (xn * yn words, j
    // fastest); null outside 0..frameCount or before initialize.
    const PackedCoord* getPackedFrame(bool corner, int frame) const;

    // The per-frame entry: the shape for this input into the positions and,
    // when the result is CS_GOOD, the normals.  CS_UNDEFINED, with nothing
    // changed, before initialize, for an unknown animation mode and for a
    // finger or progress that is NaN, infinite or beyond 1e4.
    CalcStatus recalc(const PageInfo& info);
    // The finger curl into grid G (never the normals grid, which is the
    // scratch of the relaxation).
    CalcStatus recalcStatic(const PageInfo& info, vec3T<float>* G, bool check, bool doContraction, bool doSmooth);
    CalcStatus checkPage(const PageInfo& info) const;
    void getFingersFromPageInfo(const PageInfo& info, vec2T<float>& f1, vec2T<float>& f2, vec2T<float>& f3) const;

    // A flat page hinged at the spine and lifted by `angle`.
    void calcPlane(float angle, vec3T<float>* G) const;
    // out = A (1 - t) + B t, then relaxed and smoothed.
    void calcFrame(float t, const vec3T<float>* A, const vec3T<float>* B, vec3T<float>* out);
    // Turns the positions about the spine: x and z rotate, y stays.
    void rotate(float angle);
    void checkPlane(vec3T<float>* G) const;
    void fixRootic(vec3T<float>* G) const;
    // Mirrors the page top to bottom.
    void flipHorModel(vec3T<float>* G) const;
    // Pulls neighbours along each row back towards their rest spacing.
    void contraction(vec3T<float>* G);
    void smooth(vec3T<float>* G);
    void calcNormals();
    void pack(PackedCoord* dest) const;
    void unPack(const PackedCoord* src, bool flip);

private:
    vec3T<float>& at(vec3T<float>* G, int k, int j) const { return G[k * yn + j]; }
    const vec3T<float>& at(const vec3T<float>* G, int k, int j) const { return G[k * yn + j]; }
    void layFlat(vec3T<float>* G) const;
    // The fingers, mirrored top to bottom when finger 2's y is below finger
    // 1's, so that it never is; true when mirrored.
    bool uprightFingers(const PageInfo& info, vec2T<float>& f1, vec2T<float>& f2, vec2T<float>& f3) const;
    float curlAxis(const vec2T<float>& f1, const vec2T<float>& f2) const;
    CalcStatus curl(const PageInfo& info, vec3T<float>* G, bool doContraction, bool doSmooth);
    void finish(vec3T<float>* G, bool doContraction, bool doSmooth);

    float maxAngleRatio = 0.0f;
    float rowScaleFactor = 0.0f;
    float turnTargetX = 0.0f;
    float dropSplit = 0.0f;
    float minAngleRatio = 0.0f;
    float minCenterDepth = 0.0f;
    float overBendGain = 0.0f;
    float overBendShift = 0.0f;
    float minFingerX = 0.0f;
    // setParams values that nothing reads.
    float storedParams[5] = {};
    float fingerAdjustment = 1.0f;
    ProfileId profileId = PROFILE_DEFAULT;
    float columnStep = 0.0f;
    float rowStep = 0.0f;
    std::unique_ptr<float[]> rowScale;
    std::unique_ptr<float[]> rowScaleInv;
    int32_t frameCount = 30;
    int32_t xn = 0;
    int32_t yn = 0;
    float width = 0.0f;
    float height = 0.0f;
    std::unique_ptr<float[]> columnX;
    std::unique_ptr<float[]> rowY;
    std::unique_ptr<vec3T<float>[]> workA;
    std::unique_ptr<vec3T<float>[]> workB;
    std::unique_ptr<PackedCoord[]> packedMiddle;
    std::unique_ptr<PackedCoord[]> packedCorner;
    std::unique_ptr<vec3T<float>[]> positions;
    std::unique_ptr<vec3T<float>[]> normals;
};

}  // namespace VorlexaAnimation

#endif
