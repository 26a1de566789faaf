#ifndef VORLEXA_DEFORMATION_VXPAPERSIMULATOR_H
#define VORLEXA_DEFORMATION_VXPAPERSIMULATOR_H

#include <atomic>
#include <cstdint>

#include "BaseType/VXBuffer.h"
#include "Deformation/VXTouchItem.h"
#include "Mathematics/VXVector3.h"

class VXBezierSurfaceCached;
class VXPaper;

namespace VorlexaAnimation {

// The touch-driven physical page of the process, shared by every physical
// page mesh: a finger on the slide drags a mass-spring-rod sheet (VXPaper),
// the sheet is smoothed through a cached Bezier surface and written into the
// mesh each frame.  The sheet lives in its own space: x from initialX
// rightward, y from initialY downward as negative values, side VXPaper::SIDE.
// Point indices number the sheet's points row-major, sectionsWidth + 1 a row,
// in the order VXPaper::GetPointByIndex presents them.
//
// GL thread only, except the page-physics test natives: they read the turned
// and visible flags and ask for a stop, which the GL thread carries out at its
// next entry (update or CreatePage), so the sheet is never released under a
// running frame.  Logs several "QZ: " lines per frame, as the page's
// diagnostics always have.
class VXPaperSimulator {
public:
    static constexpr int kMaxSections = 32;
    static constexpr int kMaxDetailSections = 256;

    // Created on first use (from any thread); lives for the whole process.
    static VXPaperSimulator* getInstance();

    VXPaperSimulator(const VXPaperSimulator&) = delete;
    VXPaperSimulator& operator=(const VXPaperSimulator&) = delete;

    // Back to the state after construction: no sheet, no arrays, a new
    // smoothing surface, the stop flag set.  GL thread.
    void init();
    // From any thread: the stop flag set and the flags cleared at once, the
    // rest of init at the GL thread's next update or CreatePage.
    void requestStop();
    // The turned report of the test wrapper: 4 once after a stop; then 3 or 2
    // while the page is visible (turned or not), else 1 or 0.
    int requestIfPageTurned();

    VXPaperSimulator* setDoublePage(bool doublePage);
    VXPaperSimulator* SetInitialCoordinates(float x, float y, float z);
    VXPaperSimulator* SetSize(float width, float height);
    VXPaperSimulator* SetSections(uint32_t width, uint32_t height);
    VXPaperSimulator* SetDetailSections(uint32_t width, uint32_t height);
    // Stored only: the sheet has its own constant gravity and ground plane.
    VXPaperSimulator* SetMass(float mass);
    VXPaperSimulator* SetGravity(float gravity);
    VXPaperSimulator* SetGround(float ground);

    // False from a touch-down to the next touch-up: the mesh is not rebuilt
    // while a finger holds the page.
    bool isNeedBuild() const { return needBuild; }
    // 5 while the touch lies exactly on the page's left or right edge, else 4.
    int pageLeanedStatus() const { return isPageLeaned ? 5 : 4; }

    // A new sheet at rest from the configuration, held by no finger; false
    // (logged, no page) for a size that is not positive or section counts
    // outside 1..kMaxSections (sheet) and 1..kMaxDetailSections (output).
    bool CreatePage();
    // The same on the existing sheet and arrays, without allocating; creates
    // the page when there is none.
    bool reCreatePage();

    // One frame: the touch (x, y in pixels of the width x height page, z the
    // touch code 0 down, 1/2/4 move, 3/5 up) moves the sheet when `changed`,
    // the sheet is stepped, and vertexCount smoothed points are written to
    // the mesh's vertices and normals (columns x rows, mirrored for a
    // direction other than 0).  `indices` is not used.  With no page yet, or
    // a page of another point count than the mesh, the mesh is left as it is.
    void update(VXVector3 touch, VXVector3* vertices, uint16_t* indices, VXVector3* normals, float width,
                float height, int columns, int rows, int vertexCount, bool changed, bool doublePage, float pivotX,
                float pivotY, int direction);

    // Finger events in sheet coordinates; only finger 0 exists.
    void TouchDownAction(int index, float x, float y, float weight);
    void TouchMoveAction(int index, float x, float y);
    void TouchUpAction(int index, float x, float y);
    // Finger force, five sheet steps, the smoothed arrays and the flags.
    void SimulatePhysicsStep();

    // vertexCountOut smoothed positions and normals, three floats each; null
    // without a page.
    float* CoordsArray();
    float* NormsArray();
    const VXVector3* ControlPoints() const { return controlPoints.data(); }

    bool hasPage() const { return paper != nullptr; }
    VXPaper* getPaper() const { return paper; }
    const VXTouchItem& getTouchItem(int index) const { return touchItems[index == 1 ? 1 : 0]; }
    bool getIsPageLeaned() const { return isPageLeaned; }
    bool getIsPageTurned() const { return isPageTurned.load(std::memory_order_relaxed); }
    bool getIsPageVisible() const { return isPageVisible.load(std::memory_order_relaxed); }
    bool getIsStopped() const { return isStopped.load(std::memory_order_relaxed); }
    bool getRightSideFixed() const { return rightSideFixed; }
    bool getTouchDownStarted() const { return touchDownStarted; }
    bool getTouchMoved() const { return touchMoved; }
    bool getDoublePage() const { return doublePage; }
    uint32_t getFrameDelta() const { return frameDelta; }
    int32_t getVertexCountOut() const { return vertexCountOut; }
    float getSizeWidth() const { return sizeWidth; }
    float getSizeHeight() const { return sizeHeight; }
    float getMass() const { return mass; }
    float getGravity() const { return gravity; }
    float getGround() const { return ground; }
    float getLastMoveX() const { return lastMoveX; }

private:
    VXPaperSimulator();
    // Never run: the singleton lives for the whole process.
    ~VXPaperSimulator() = default;

    void takePendingStop();
    // init without setting the stop flag.
    void reset();
    void releasePage();
    // The configuration's counts are usable: see CreatePage.
    bool configurationValid() const;
    // controlPoints from the sheet, then the smoothed arrays.
    void _update_coord_array();
    // The touch x of the page mapped to the sheet's horizontal parameter.
    float touchParameter(float tx, float width, bool touchDown, bool isDoublePage) const;
    void updateFlags();
    void writeMesh(VXVector3* vertices, VXVector3* normals, float width, float height, int columns, int rows,
                   int count, bool isDoublePage, int direction) const;

    bool isPageLeaned;
    std::atomic<bool> isPageTurned;
    bool rightSideFixed;
    std::atomic<bool> isPageVisible;
    std::atomic<bool> isStopped;
    // Set by requestStop; the GL thread then runs init.
    std::atomic<bool> stopPending;
    uint32_t lastTime;
    uint32_t frameDelta;
    bool doublePage;
    VXTouchItem touchItems[2];
    VXPaper* paper;
    float initialX;
    float initialY;
    float initialZ;
    float sizeHeight;
    float sizeWidth;
    float ground;
    float gravity;
    float mass;
    uint32_t sectionsHeight;
    uint32_t sectionsWidth;
    uint32_t detailSectionsHeight;
    uint32_t detailSectionsWidth;
    VXBuffer<VXVector3> controlPoints;
    VXBuffer<VXVector3> coordsArray;
    VXBuffer<VXVector3> normsArray;
    int32_t vertexCountOut;
    float lastMoveX;
    VXBezierSurfaceCached* bezier;
    bool touchDownStarted;
    bool touchMoved;
    bool needBuild;
};

// The cosine of the angle between two 2D vectors; 0 when either is zero.
float cosinus(float ax, float ay, float bx, float by);
// Moves q along the line from p so that |q - p| = length; coinciding points
// stay as they are.
void _match_two_points(const VXVector3& p, VXVector3& q, float length);
// Copies the sheet's positions (three floats a point, in the sheet's order)
// row-major into control, (sectionsWidth + 1) x (sectionsHeight + 1) points,
// as far as the sheet has points; then, from the last column down to column
// 1, pulls every row's point of column c - 1 to `length` from that of
// column c.
void MatchConstraints(const float* positions, int positionCount, VXVector3* control, int sectionsWidth,
                      int sectionsHeight, float length);

}  // namespace VorlexaAnimation

#endif
