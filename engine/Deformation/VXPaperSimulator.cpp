/*
 * Turns touch events into pulls on a spring sheet, steps that sheet and turns it into a smoothed
 * mesh for drawing. Each frame, update decodes the touch, passes it to one of the touch actions
 * and runs the physics step, which fits a control grid to the sheet, interpolates it into
 * coordsArray and normsArray and refreshes the page flags. writeMesh then copies the result into
 * the caller's arrays. Size, place and section counts must be set before a page can be built. A
 * stop request just sets atomics; the page itself is dropped when the next update, CreatePage or
 * reCreatePage begins.
 */
#include "Deformation/VXPaperSimulator.h"

#include <cmath>
#include <new>

#include "BaseType/VXLog.h"
#include "BaseType/VXTime.h"
#include "Deformation/VXBezierSurfaceCached.h"
#include "Deformation/VXPaper.h"
#include "Deformation/VXPaperPoint.h"
#include "Mathematics/VXVector2.h"

namespace VorlexaAnimation {

namespace {

// Steps of the sheet per frame.
const int kStepsPerFrame = 5;
// The finger pulls the force point by this much per pixel of sheet x it lags behind.
const float kFingerStiffness = 20.0f;

const char* text(bool value) { return value ? "true" : "false"; }

// The touch code of a deformation ratio's z, as an integer: values that do
// not fit an int (and NaN) give -1, which starts, moves and ends nothing.
int touchCode(float z) {
    // The negated range test also catches NaN, which fails both comparisons. Without it the cast
    // below would be undefined for values an int cannot hold.
    if (!(z > -2147483648.0f && z < 2147483648.0f)) {
        return -1;
    }
    // The cast cuts towards zero, so 0.9 and -0.9 both read as code 0.
    return static_cast<int>(z);
}

// The 2D cross product of the corners a and b seen from p.
float crossFrom(const VXVector2& p, const VXVector3& a, const VXVector3& b) {
    // The sign tells on which side of the line through a and b the point p lies, and zero means on
    // that line. With p = (0, 0), a = (1, 0) and b = (0, 1) the result is 1; swapping a and b
    // gives -1.
    return (a.x - p.x) * (b.y - p.y) - (a.y - p.y) * (b.x - p.x);
}

}  // namespace

// Cosine of the angle between two vectors, as their dot product over the product of their lengths.
// (1, 0) and (1, 1) give 1 / 1.414, about 0.707. A zero vector has no angle and gives 0.
float cosinus(float ax, float ay, float bx, float by) {
    const float lengths = std::sqrt(ax * ax + ay * ay) * std::sqrt(bx * bx + by * by);
    if (!(lengths > 0.0f)) {
        return 0.0f;
    }
    return (ax * bx + ay * by) / lengths;
}

// Slides q along the line from p until their distance is length; p stays. With p at 0, q at x = 10
// and length 4, the root of 16 / 100 is 0.4, so q moves back by 0.6 * 10 to x = 4. A q that is too
// near gets a negative factor and is pushed outwards.
void _match_two_points(const VXVector3& p, VXVector3& q, float length) {
    const VXVector3 d = q - p;
    const float distanceSquared = d.x * d.x + d.y * d.y + d.z * d.z;
    // Coinciding points give no direction to move along and would divide by zero, so q is left
    // where it is.
    if (!(distanceSquared > 0.0f)) {
        return;
    }
    q -= d * (1.0f - std::sqrt(length * length / distanceSquared));
}

// Copies the sheet's points into the control grid and evens out their spacing along each row;
// distances between rows are not corrected. The positions come last point first, which is why the
// sheet's column 0 ends up in the last control column.
void MatchConstraints(const float* positions, int positionCount, VXVector3* control, int sectionsWidth,
                      int sectionsHeight, float length) {
    const int rowLength = sectionsWidth + 1;
    const int count = rowLength * (sectionsHeight + 1);
    for (int i = 0; i < count; ++i) {
        // The sheet has as many rows as columns, so a control grid with more rows than that runs
        // past its points. Those control points start as default vectors, as they do when there
        // are no positions.
        control[i] = positions != nullptr && i < positionCount ? VXVector3(positions + 3 * i) : VXVector3();
    }
    // The last column holds the sheet's held edge; each column before it is
    // laid at the rest spacing from the one after it.
    for (int c = sectionsWidth; c >= 1; --c) {
        // Columns must run from the held edge outwards: each point is measured from a neighbour
        // that already has its final place. In the other direction, a later correction would move
        // the anchor and spoil the spacing just set.
        for (int r = 0; r <= sectionsHeight; ++r) {
            _match_two_points(control[r * rowLength + c], control[r * rowLength + c - 1], length);
        }
    }
}

// The one instance is made at the first call and is not deleted here, so the returned pointer can
// be kept.
VXPaperSimulator* VXPaperSimulator::getInstance() {
    // Thread-safe first use: the test natives may come first, from another thread.
    static VXPaperSimulator* const instance = new VXPaperSimulator();
    return instance;
}

VXPaperSimulator::VXPaperSimulator()
    : isPageLeaned(true),
      isPageTurned(false),
      rightSideFixed(false),
      isPageVisible(false),
      isStopped(true),
      stopPending(false),
      lastTime(0),
      frameDelta(0),
      doublePage(false),
      paper(nullptr),
      initialX(0.0f),
      initialY(0.0f),
      initialZ(0.0f),
      sizeHeight(0.0f),
      sizeWidth(0.0f),
      ground(0.0f),
      gravity(0.0f),
      mass(0.0f),
      sectionsHeight(0),
      sectionsWidth(0),
      detailSectionsHeight(0),
      detailSectionsWidth(0),
      vertexCountOut(0),
      lastMoveX(0.0f),
      bezier(nullptr),
      touchDownStarted(false),
      touchMoved(false),
      needBuild(true) {
    VXLog::info("QZ: VXPaperSimulator::VXPaperSimulator is created");
    // Needs paper and bezier to be null already, because init goes through reset, which deletes
    // both.
    init();
}

// Raising isStopped makes the next requestIfPageTurned answer 4.
void VXPaperSimulator::init() {
    isStopped.store(true, std::memory_order_relaxed);
    reset();
}

// Drops the page, the surface and any hold, but keeps size, place and section counts. That is what
// lets the next update build the same page again, flat.
void VXPaperSimulator::reset() {
    stopPending.store(false, std::memory_order_relaxed);
    isPageLeaned = true;
    needBuild = true;
    doublePage = false;
    ground = 0.0f;
    // A finger that held the old sheet holds nothing now.
    isPageTurned.store(false, std::memory_order_relaxed);
    isPageVisible.store(false, std::memory_order_relaxed);
    rightSideFixed = false;
    touchDownStarted = false;
    touchMoved = false;
    for (VXTouchItem& item : touchItems) {
        item.Init();
    }
    // The surface was handed pointers into the arrays freed here, so it is replaced together with
    // them.
    releasePage();
    delete bezier;
    // A failed allocation leaves null, which CreatePage checks and answers by making no page.
    bezier = new (std::nothrow) VXBezierSurfaceCached();
}

// Touches nothing but atomics, so it can come from another thread while a frame is using the page.
// The flags read as not turned and not visible until a physics step writes them again.
void VXPaperSimulator::requestStop() {
    isPageTurned.store(false, std::memory_order_relaxed);
    isPageVisible.store(false, std::memory_order_relaxed);
    isStopped.store(true, std::memory_order_relaxed);
    // Stored last and with release order, so the thread that takes the request also sees the three
    // stores above.
    stopPending.store(true, std::memory_order_release);
}

// Has to run before the page is used, since reset deletes it. The exchange consumes the request,
// so several stops between two frames cause a single reset.
void VXPaperSimulator::takePendingStop() {
    // The stop flag was set by the request (and may have been reported since).
    if (stopPending.exchange(false, std::memory_order_acquire)) {
        reset();
    }
}

// The exchange clears the stop flag, so 4 is reported once per stop. Otherwise the answer is two
// flags added up, 1 for turned and 2 for visible: a visible page that is not turned gives 2.
int VXPaperSimulator::requestIfPageTurned() {
    if (isStopped.exchange(false, std::memory_order_relaxed)) {
        return 4;
    }
    const bool turned = isPageTurned.load(std::memory_order_relaxed);
    if (isPageVisible.load(std::memory_order_relaxed)) {
        return turned ? 3 : 2;
    }
    return turned ? 1 : 0;
}

// vertexCountOut keeps its value here, so code that walks coordsArray up to that count must first
// check that paper is not null.
void VXPaperSimulator::releasePage() {
    delete paper;
    paper = nullptr;
    controlPoints.reset();
    coordsArray.reset();
    normsArray.reset();
}

VXPaperSimulator* VXPaperSimulator::setDoublePage(bool isDoublePage) {
    doublePage = isDoublePage;
    return this;
}

VXPaperSimulator* VXPaperSimulator::SetInitialCoordinates(float x, float y, float z) {
    initialX = x;
    initialY = y;
    initialZ = z;
    return this;
}

// The width also sets the control spacing and the clamps of a move, so a change reaches an
// existing page before it is rebuilt.
VXPaperSimulator* VXPaperSimulator::SetSize(float width, float height) {
    sizeWidth = width;
    sizeHeight = height;
    return this;
}

// The control loops run over these counts while the arrays keep the length they were allocated
// with. After a change, CreatePage or reCreatePage must run before the next physics step.
VXPaperSimulator* VXPaperSimulator::SetSections(uint32_t width, uint32_t height) {
    sectionsWidth = width;
    sectionsHeight = height;
    return this;
}

VXPaperSimulator* VXPaperSimulator::SetDetailSections(uint32_t width, uint32_t height) {
    detailSectionsWidth = width;
    detailSectionsHeight = height;
    return this;
}

VXPaperSimulator* VXPaperSimulator::SetMass(float value) {
    mass = value;
    return this;
}

VXPaperSimulator* VXPaperSimulator::SetGravity(float value) {
    gravity = value;
    return this;
}

VXPaperSimulator* VXPaperSimulator::SetGround(float value) {
    ground = value;
    return this;
}

// The finite checks reject NaN and infinity. At least one section is needed because the spacing
// divides by sectionsWidth, and the upper limits bound the grid products CreatePage allocates.
bool VXPaperSimulator::configurationValid() const {
    const auto within = [](uint32_t count, int most) { return count >= 1 && count <= static_cast<uint32_t>(most); };
    return std::isfinite(sizeWidth) && sizeWidth > 0.0f && std::isfinite(sizeHeight) && sizeHeight > 0.0f &&
           std::isfinite(initialX) && std::isfinite(initialY) && std::isfinite(initialZ) &&
           within(sectionsWidth, kMaxSections) && within(sectionsHeight, kMaxSections) &&
           within(detailSectionsWidth, kMaxDetailSections) && within(detailSectionsHeight, kMaxDetailSections);
}

// The old page goes first, so a failure leaves no page and a vertex count of 0. While the
// configuration is valid, update tries again on its next call.
bool VXPaperSimulator::CreatePage() {
    takePendingStop();
    releasePage();
    if (!configurationValid() || bezier == nullptr) {
        VXLog::error(
            "VXPaperSimulator::CreatePage : no page of %f x %f with %u x %u sections and %u x %u "
            "detail sections !!!",
            static_cast<double>(sizeWidth), static_cast<double>(sizeHeight), sectionsWidth, sectionsHeight,
            detailSectionsWidth, detailSectionsHeight);
        vertexCountOut = 0;
        return false;
    }
    // A row of n sections has n + 1 points: 20 x 30 detail sections make 21 * 31 = 651 vertices.
    vertexCountOut = static_cast<int32_t>((detailSectionsWidth + 1) * (detailSectionsHeight + 1));
    const int controlCount = static_cast<int>((sectionsWidth + 1) * (sectionsHeight + 1));
    paper = new (std::nothrow) VXPaper();
    // The tests stop at the first failure, so the sheet and surface are set up after all three
    // arrays exist. Whatever was made by then is released below.
    if (paper == nullptr || !controlPoints.allocate(controlCount) || !coordsArray.allocate(vertexCountOut) ||
        !normsArray.allocate(vertexCountOut) ||
        !paper->AddSoftPatch(initialX, initialY, initialZ, sizeWidth, sizeHeight, sectionsWidth + 1,
                             sectionsHeight + 1) ||
        !bezier->InitParams(sizeWidth, sizeHeight, static_cast<int>(sectionsWidth), static_cast<int>(sectionsHeight),
                            static_cast<int>(detailSectionsWidth), static_cast<int>(detailSectionsHeight))) {
        VXLog::error("VXPaperSimulator::CreatePage : the page could not be made !!!");
        releasePage();
        vertexCountOut = 0;
        return false;
    }
    paper->SetAutoMoveBlocked(false);
    // The surface must have its buffers before _update_coord_array interpolates. That call fills
    // the mesh with the flat page before any physics step has run.
    bezier->InitPoints(controlPoints.data(), coordsArray.data(), normsArray.data());
    _update_coord_array();
    // No finger holds a new page.
    for (VXTouchItem& item : touchItems) {
        item.Init();
    }
    touchDownStarted = false;
    needBuild = true;
    return true;
}

// Lays the existing sheet flat again without new allocations. Unlike CreatePage it leaves the
// touch items alone, and a refused patch keeps the old sheet.
bool VXPaperSimulator::reCreatePage() {
    takePendingStop();
    // The arrays and the weights fit the counts they were made for: any other
    // configuration needs a new page.
    if (paper == nullptr || bezier == nullptr || !configurationValid() ||
        paper->GetPointsPerSide() != static_cast<int32_t>(sectionsWidth + 1) ||
        bezier->GetSectionsWidth() != static_cast<int>(sectionsWidth) ||
        bezier->GetSectionsHeight() != static_cast<int>(sectionsHeight) ||
        bezier->GetDetailWidth() != static_cast<int>(detailSectionsWidth) ||
        bezier->GetDetailHeight() != static_cast<int>(detailSectionsHeight)) {
        return CreatePage();
    }
    if (!paper->AddSoftPatch(initialX, initialY, initialZ, sizeWidth, sizeHeight, sectionsWidth + 1,
                             sectionsHeight + 1)) {
        return false;
    }
    // AddSoftPatch keeps the auto-move settings, so a block left from before has to be lifted
    // here.
    paper->SetAutoMoveBlocked(false);
    // Same counts, so the surface's weights are those InitParams would make again.
    bezier->InitPoints(controlPoints.data(), coordsArray.data(), normsArray.data());
    _update_coord_array();
    return true;
}

// Points into an array the simulator owns, so the pointer is stale once the page is released by
// CreatePage or a stop.
float* VXPaperSimulator::CoordsArray() { return coordsArray != nullptr ? &coordsArray[0].x : nullptr; }

float* VXPaperSimulator::NormsArray() { return normsArray != nullptr ? &normsArray[0].x : nullptr; }

void VXPaperSimulator::_update_coord_array() {
    if (paper == nullptr || controlPoints == nullptr || bezier == nullptr) {
        return;
    }
    // The last argument is the rest spacing along a row: a width of 400 with 20 sections gives 20.
    MatchConstraints(paper->GetPointersToPositionFloat(), static_cast<int>(paper->GetNumPoints()), controlPoints.data(),
                     static_cast<int>(sectionsWidth), static_cast<int>(sectionsHeight),
                     sizeWidth / static_cast<float>(sectionsWidth));
    bezier->Interpolate();
}

// Maps a touch x to u, where -1 is the held edge and 1 the free edge of the flat sheet. On a
// double page 800 wide, tx = 800 and tx = 0 both give 1 on touch-down, tx = 400 gives -1 and tx =
// 600 gives 4 * 200 / 800 - 1 = 0.
float VXPaperSimulator::touchParameter(float tx, float width, bool touchDown, bool isDoublePage) const {
    if (isDoublePage) {
        if (touchDown) {
            VXLog::info("QZ: VXPaperSimulator::update: touch_down with ratio.x = %f, width = %f",
                        static_cast<double>(tx), static_cast<double>(width));
            // The right half maps as its moves do: the finger grabs the sheet
            // where its first move will hold it, not half a page nearer the
            // held edge (where no finger force acts).
            const float u = tx > width / 2.0f ? 4.0f * (tx - width / 2.0f) / width - 1.0f : 1.0f - 4.0f * tx / width;
            VXLog::info("QZ: VXPaperSimulator::update: touch_down with x = %f", static_cast<double>(u));
            return u;
        }
        VXLog::info("QZ: VXPaperSimulator::update: move: rightSideFixed = %s", text(rightSideFixed));
        float u;
        // Moves keep the formula of the half where the finger came down, so u runs on smoothly
        // across the middle. A drag from the right half to tx = 200 of 800 gives -2, beyond the
        // held edge.
        if (rightSideFixed) {
            u = 1.0f - 4.0f * tx / width;
            VXLog::info("QZ: VXPaperSimulator::update: move: right side");
        } else {
            u = 4.0f * (tx - width / 2.0f) / width - 1.0f;
            VXLog::info("QZ: VXPaperSimulator::update: move: left side");
        }
        VXLog::info("QZ: VXPaperSimulator::update: touch_move(up) with x = %f", static_cast<double>(u));
        return u;
    }
    // A single page folds from whichever edge the finger came down nearer.
    const float u = 2.0f * tx / width - 1.0f;
    // On touch-down rightSideFixed still belongs to the previous touch, because update sets it
    // after this call, so the side is taken from tx. With width 800, tx = 200 gives -0.5 and is
    // mirrored to 0.5.
    const bool mirrored = touchDown ? tx < width / 2.0f : rightSideFixed;
    return mirrored ? -u : u;
}

// changed marks a new touch event; without it the sheet still advances by one frame. touch.x and
// touch.y are in the units of width and height, and touch.z carries the action code.
void VXPaperSimulator::update(VXVector3 touch, VXVector3* vertices, uint16_t* indices, VXVector3* normals,
                              float width, float height, int columns, int rows, int vertexCount, bool changed,
                              bool isDoublePage, float pivotX, float pivotY, int direction) {
    (void)indices;
    takePendingStop();
    if (paper == nullptr && configurationValid()) {
        // After a stop the page comes back flat with the next frame.
        doublePage = isDoublePage;
        CreatePage();
    }
    // Read after the page may have been created, since building a sheet changes SIDE.
    const float side = VXPaper::SIDE;
    const float tx = touch.x;
    const float ty = touch.y;
    const float z = touch.z;
    VXLog::info("QZ: VXPaperSimulator::update: xScreenRatio = %f, yScreenRatio = %f", static_cast<double>(width / side),
                static_cast<double>(height / side));
    VXLog::info("QZ: VXPaperSimulator::update: width = %f, height = %f, VXPaper::SIDE = %f", static_cast<double>(width),
                static_cast<double>(height), static_cast<double>(side));
    VXLog::info("QZ: VXPaperSimulator::update: ratio.x upper touch = %f, rightSideFixed = %s", static_cast<double>(tx),
                text(rightSideFixed));
    // Width and height are divisors below; the negated tests turn away NaN as well as zero.
    if (paper == nullptr || !(width > 0.0f) || !(height > 0.0f) || !(side > 0.0f)) {
        return;
    }

    if (changed) {
        const int code = touchCode(z);
        // Each touch-down starts from a flat sheet. The rebuild can fall back to CreatePage and
        // fail, which is why paper is tested again further down.
        if (code == 0) {
            reCreatePage();
        }
        const float u = touchParameter(tx, width, code == 0, isDoublePage);
        // Brings u from -1..1 to 0..side. The sheet's rows run towards negative y, hence the sign
        // below: with side 400 and height 800, ty = 200 becomes y = -100.
        const float x = (u + 1.0f) * side / 2.0f;
        const float y = -ty * side / height;
        VXLog::info("QZ: VXPaperSimulator::update: ratio.x = %f", static_cast<double>(tx));
        VXLog::info("QZ: VXPaperSimulator::update: isPageLeaned = %s", text(isPageLeaned));
        VXLog::info("QZ: VXPaperSimulator::update: z = %f, int z = %i", static_cast<double>(z), code);
        switch (code) {
            case 0:
                VXLog::info("QZ: VXPaperSimulator::update: action: touch_down: ratio.x = %f", static_cast<double>(tx));
                if (tx > width / 2.0f) {
                    VXLog::info("QZ: VXPaperSimulator::update: ratio.x > width/2.f");
                    // Decides the mapping of the moves that follow and how updateFlags reads the
                    // page. A touch exactly in the middle takes the other branch.
                    rightSideFixed = false;
                } else {
                    VXLog::info("QZ: VXPaperSimulator::update: ratio.x < width/2.f");
                    if (paper != nullptr) {
                        paper->setLeftEdgeFixed();
                    }
                    rightSideFixed = true;
                }
                TouchDownAction(0, x, y, 1.0f);
                break;
            case 1:
            case 2:
            case 4:
                VXLog::info("QZ: VXPaperSimulator::update: action: ACTION_MOVE: x = %f, y = %f, ratio.x = %f",
                            static_cast<double>(x), static_cast<double>(y), static_cast<double>(tx));
                TouchMoveAction(0, x, y);
                break;
            case 3:
            case 5:
                TouchUpAction(0, x, y);
                break;
            default:
                break;
        }
        // Twice the time between the last two touch events, the auto-move's pace.
        const int now = VXTime::currentTimeMillis();
        // Updated by touch events alone, so frames between them reuse the last value. Events 16 ms
        // apart give 32.
        frameDelta = static_cast<uint32_t>(2 * VXTime::elapsedMillis(lastTime, now));
        lastTime = static_cast<uint32_t>(now);
    }

    isPageLeaned = tx == 0.0f || tx == width;
    SimulatePhysicsStep();
    if (paper == nullptr) {
        return;
    }

    // The smaller count keeps the shift within both the caller's mesh and coordsArray.
    const int count = vertexCount < vertexCountOut ? vertexCount : vertexCountOut;
    for (int i = 0; i < count; ++i) {
        // The shift comes after the physics step, so updateFlags has judged the page by its
        // unshifted x. The x shift is in units of width, but y is still in sheet units: with side
        // 400, height 800 and pivotY 0.5 it adds 200, which writeMesh scales to 400.
        coordsArray[i].x += rightSideFixed ? pivotX * width : -pivotX * width;
        coordsArray[i].y += (1.0f - pivotY) * side;
    }
    // A grid that does not match the page leaves the caller's arrays untouched. Just the product
    // of columns and rows is compared, so columns must be the length of a coordsArray row.
    if (vertices != nullptr && normals != nullptr && columns > 0 && rows > 0 && columns * rows == vertexCount &&
        vertexCount == vertexCountOut) {
        writeMesh(vertices, normals, width, height, columns, rows, vertexCount, isDoublePage, direction);
    }
    VXLog::info("QZ: VXPaperSimulator::update: rightSideFixed at the end of update = %s", text(rightSideFixed));
    VXLog::info("QZ: VXPaperSimulator::update: isPageLeaned = %s", text(isPageLeaned));
}

// Scales y from sheet units back to height. Direction 0 copies the points in order; any other
// direction mirrors the page in x.
void VXPaperSimulator::writeMesh(VXVector3* vertices, VXVector3* normals, float width, float height, int columns,
                                 int rows, int count, bool isDoublePage, int direction) const {
    const float side = VXPaper::SIDE;
    // The sheet rises towards negative z; a single page is drawn rising the other way.
    const float zSign = isDoublePage ? 1.0f : -1.0f;
    if (direction == 0) {
        for (int i = 0; i < count; ++i) {
            const VXVector3& p = coordsArray[i];
            const VXVector3& n = normsArray[i];
            normals[i] = VXVector3(-n.x, -n.y, n.z);
            vertices[i] = VXVector3(p.x, p.y * height / side, zSign * p.z);
        }
        return;
    }
    int out = 0;
    for (int r = 0; r < rows; ++r) {
        for (int m = 0; m < columns; ++m) {
            // Reads each row backwards: with 5 columns, row 1 takes sources 9 down to 5. Mirroring
            // x alone would flip the orientation of the triangles, and the reversed order flips it
            // back.
            const int source = (r + 1) * columns - 1 - m;
            const VXVector3& p = coordsArray[source];
            const VXVector3& n = normsArray[source];
            normals[out] = VXVector3(-n.x, -n.y, n.z);
            // A double page is mirrored about x = 0, a single page within its own width. With
            // width 800, p.x = 100 becomes -100 or 700.
            vertices[out] = VXVector3(isDoublePage ? -p.x : width - p.x, p.y * height / side, zSign * p.z);
            ++out;
        }
    }
}

// Sets the force point, then looks for the sheet cell under the finger. If no cell contains it the
// item stays inactive, and later moves and physics steps pass over it. Other fingers than index 0
// are ignored.
void VXPaperSimulator::TouchDownAction(int index, float x, float y, float weight) {
    (void)weight;
    if (index != 0) {
        return;
    }
    touchDownStarted = true;
    touchMoved = false;
    needBuild = false;
    VXTouchItem& item = touchItems[0];
    item.Init();
    item.currentPos = VXVector2(x, y);
    item.newPos = VXVector2(x, y);
    if (paper == nullptr) {
        return;
    }
    // The held edge lies at x = 0: a touch there grabs the point next to it.
    if (x == 0.0f) {
        x = 1.0f;
    }
    paper->SetRelativePointOfForce(VXVector3(x, y, 0.0f));

    const VXVector2 p(x, y);
    const int rowLength = static_cast<int>(sectionsWidth) + 1;
    for (int row = 0; row < static_cast<int>(sectionsHeight); ++row) {
        for (int column = 0; column < static_cast<int>(sectionsWidth); ++column) {
            const int first = row * rowLength + column;
            // The corners go round the cell so that neighbours in the list share an edge, as the
            // cross products need. With 5 points a row, row 1 and column 2 give 7, 8, 13, 12.
            const int corners[4] = {first, first + 1, first + rowLength + 1, first + rowLength};
            const VXPaperPoint* points[4];
            bool complete = true;
            for (int c = 0; c < 4; ++c) {
                points[c] = paper->GetPointByIndex(corners[c]);
                complete = complete && points[c] != nullptr;
            }
            if (!complete) {
                continue;
            }
            // Inside, or on an edge, when no two corners' cross products have
            // opposite signs.  A zero alone does not do: a point on the line
            // through an edge but beyond the cell lies off it.
            bool positive = false;
            bool negative = false;
            for (int c = 0; c < 4; ++c) {
                const float cross = crossFrom(p, points[c]->position, points[(c + 1) % 4]->position);
                positive = positive || cross > 0.0f;
                negative = negative || cross < 0.0f;
            }
            // Works for corners listed in either turning direction. A point on an edge shared by
            // two cells goes to the one found first.
            if (!(positive && negative)) {
                item.isActive = true;
                for (int c = 0; c < 4; ++c) {
                    item.pointIndices[c] = corners[c];
                }
                return;
            }
        }
    }
}

// The flags change even when nothing is held, but an inactive item takes no position.
void VXPaperSimulator::TouchMoveAction(int index, float x, float y) {
    (void)index;
    touchDownStarted = false;
    touchMoved = true;
    VXLog::info("QZ: VXPaperSimulator::TouchMoveAction: X = %f Y = %f", static_cast<double>(x), static_cast<double>(y));
    VXTouchItem& item = touchItems[0];
    if (!item.isActive) {
        return;
    }
    if (paper != nullptr) {
        paper->SetDragDeltaX(x - lastMoveX);
    }
    // Stored before the clamp, so the drag delta follows the finger itself even where the target
    // position stops at the limit.
    lastMoveX = x;
    const auto clamp = [](float value, float low, float high) {
        return value < low ? low : (value > high ? high : value);
    };
    // The finger may reach one page width to either side of the held edge, so the page can be laid
    // over: with initialX 0 and width 400, x stays within -400..400.
    x = clamp(x, initialX - sizeWidth, initialX + sizeWidth);
    y = clamp(y, initialY - sizeHeight, initialY);
    if (item.currentPos.x == x && item.currentPos.y == y) {
        return;
    }
    item.currentPos = VXVector2(x, y);
    item.newPos = VXVector2(x, y);
}

// Ends the hold. The coordinates are ignored, so the page goes on from where the last step left
// it.
void VXPaperSimulator::TouchUpAction(int index, float x, float y) {
    (void)index;
    (void)x;
    (void)y;
    int count = 0;
    for (const VXTouchItem& item : touchItems) {
        count += item.isActive ? 1 : 0;
    }
    VXLog::info("QZ: touch_count = %i", count);
    // The hold ends with the touch even when the finger came down off the
    // page: otherwise the mesh would not be rebuilt until a later grab.
    needBuild = true;
    if (count == 0) {
        return;
    }
    VXTouchItem& item = touchItems[0];
    item.force = VXVector3();
    if (paper != nullptr) {
        // The zero force replaces the one the sheet remembers from the last pull.
        paper->MovePage(item.force);
    }
    for (int32_t& corner : item.pointIndices) {
        corner = -1;
    }
    item.isActive = false;
    // A tap without a move does not start the page turning by itself.
    if (count == 1 && touchMoved && paper != nullptr) {
        // Let go while moving: the page goes on turning by itself.
        paper->SetApplyLastForce(true);
    }
    item.currentPos = VXVector2();
    item.newPos = VXVector2();
}

// Pulls the held point towards the finger, advances the sheet, then refreshes the surface and the
// flags. The flags come last because they are read from the surface.
void VXPaperSimulator::SimulatePhysicsStep() {
    VXLog::info("QZ: VXPaperSimulator::SimulatePhysicsStep() is called");
    if (paper == nullptr) {
        return;
    }
    for (VXTouchItem& item : touchItems) {
        if (!item.isActive) {
            continue;
        }
        item.force = VXVector3();
        VXVector2 point;
        if (paper->GetCurrentPointWithForce(point)) {
            // The pull acts in x alone and grows with the gap: a finger at 250 and a point at 240
            // give 20 * 10 = 200. Without a force point the force stays zero.
            const float dx = item.newPos.x - point.x;
            if (std::fabs(dx) > 0.0f) {
                item.force.x = kFingerStiffness * dx;
            }
        }
        // The frame of the touch-down only grabs; the pull starts with the first move.
        if (!touchDownStarted) {
            paper->MovePage(item.force);
        }
    }
    // Both values scale the auto-move inside StepSimulation, so they are handed over before the
    // steps.
    paper->SetFrameDelta(frameDelta);
    paper->SetDoublePage(doublePage);
    // Each step has a fixed length, so a call advances the sheet by the same amount however long
    // the frame took.
    for (int i = 0; i < kStepsPerFrame; ++i) {
        paper->StepSimulation();
    }
    // Compares the mean height, on either side of the ground: with a width of 400 the sheet is
    // reset beyond 800.
    if (std::fabs(paper->PaperOffsetFromGround()) > 2.0f * sizeWidth) {
        // Flung far off the ground: lay it flat again.
        paper->MatchPoints();
        paper->SetApplyLastForce(false);
    }
    _update_coord_array();
    updateFlags();
}

// Expects a page to exist, which SimulatePhysicsStep has checked. It samples a few vertices of the
// smoothed surface; with 20 x 20 sections the turned test reads vertices 20 and 400.
void VXPaperSimulator::updateFlags() {
    const int32_t w = static_cast<int32_t>(sectionsWidth);
    const int32_t h = static_cast<int32_t>(sectionsHeight);
    // Points the smoothed grid does not have count as failing the test.
    const auto at = [this](int64_t i) -> const VXVector3* {
        return i >= 0 && i < vertexCountOut ? &coordsArray[i] : nullptr;
    };
    const VXVector3* edge = at(w);
    const VXVector3* inner = at(static_cast<int64_t>(w) * h);
    // The held edge is near x = 0, so the sign of the sum shows on which side the page lies. For a
    // page grabbed on the right half the result is inverted: it counts as turned once the sum is
    // zero or less. A missing vertex gives false here, which that inversion makes true.
    bool turned = edge != nullptr && inner != nullptr && edge->x + inner->x > 0.0f;
    if (!rightSideFixed) {
        turned = !turned;
    }
    bool visible;
    if (doublePage) {
        const VXVector3* a = at(h - 1);
        const VXVector3* b = at(4 * static_cast<int64_t>(h) - 1);
        // Up is negative z, so both vertices must have risen more than 2 above the ground.
        visible = a != nullptr && b != nullptr && a->z < -2.0f && b->z < -2.0f;
    } else {
        const int64_t n = static_cast<int64_t>(w + 1) * (h + 1);
        const auto between = [this](const VXVector3* p) {
            // A page at rest has its free edge at the full width, outside this range: with a width
            // of 400 the limit is 398.5. One of the two sampled vertices inside the range is
            // enough.
            return p != nullptr && p->x > -1.0f && p->x < sizeWidth - 1.5f;
        };
        visible = between(at(n - w - 1)) || between(at(0));
    }
    isPageTurned.store(turned, std::memory_order_relaxed);
    isPageVisible.store(visible, std::memory_order_relaxed);
    // Once the page no longer shows, the self-turning started by TouchUpAction ends.
    if (!visible) {
        paper->SetApplyLastForce(false);
    }
}

}  // namespace VorlexaAnimation
