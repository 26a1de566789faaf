/*
 * Answers one question for the staggered effects: at which step, or from which clock position, a
 * given grid cell starts. Each pattern is stored as two flat arrays of 135 numbers, one per
 * orientation, and the break pattern has such a pair for each of the four directions. A pointer
 * table indexed by pattern, orientation and direction picks the array, and the lookup turns row
 * and column into an index with the row length of that orientation. The data is constant and the
 * lookup keeps no state, so calls may come in any order.
 */
#include "Transition/VXTransitionDelayTable.h"

#include <algorithm>

namespace VorlexaAnimation {

namespace {

// The array size is fixed by this count, so a table with too many numbers does not compile. One
// with too few does: its last cells silently read 0 and would start at once.
constexpr int kCellCount = VXTransitionDelayTable::kCellCount;

// The delays grow outward from the centre: the single 0 is at row 4, column 7, the middle cell of
// 9 rows by 15, and the corners wait 9 steps. Neighbours differ unevenly, so the growth is ragged
// rather than a clean ring.
const int kSnailLandscape[kCellCount] = {
     8,  9,  7,  8,  5,  7,  5,  6,  7,  5,  8,  5,  7,  8,  9,
     9,  7,  6,  5,  6,  5,  6,  4,  6,  4,  5,  6,  8,  7,  7,
     7,  6,  5,  4,  5,  4,  3,  2,  4,  3,  4,  7,  5,  6,  8,
     9,  7,  6,  5,  3,  1,  2,  1,  3,  1,  4,  5,  6,  7,  6,
     7,  6,  5,  4,  3,  2,  1,  0,  2,  3,  1,  4,  8,  6,  7,
     6,  8,  7,  6,  4,  2,  3,  2,  1,  4,  2,  5,  6,  7,  6,
     8,  5,  6,  5,  3,  4,  1,  3,  2,  3,  4,  6,  5,  6,  7,
     7,  6,  5,  7,  6,  5,  4,  5,  4,  6,  7,  5,  7,  5,  8,
     9,  8,  7,  6,  7,  6,  5,  6,  5,  7,  8,  7,  8,  8,  9,
};

// The same outward growth for 15 rows of 9, with its single 0 at row 7, column 4. The numbers are
// a separate set, not the landscape table turned on its side, so a change to one has to be made in
// the other by hand.
const int kSnailPortrait[kCellCount] = {
     8,  9,  7,  9,  7,  6,  8,  7,  9,
     9,  7,  6,  7,  6,  8,  5,  6,  8,
     7,  6,  5,  6,  5,  7,  6,  5,  7,
     8,  5,  4,  5,  4,  6,  5,  7,  6,
     5,  6,  5,  3,  3,  4,  3,  6,  7,
     7,  5,  4,  1,  2,  2,  4,  5,  6,
     5,  6,  3,  2,  1,  3,  1,  4,  5,
     6,  4,  2,  1,  0,  2,  3,  5,  6,
     7,  6,  4,  3,  2,  1,  2,  4,  5,
     5,  4,  3,  1,  3,  4,  3,  6,  7,
     8,  5,  4,  4,  1,  2,  4,  7,  8,
     5,  6,  7,  5,  4,  5,  6,  5,  7,
     7,  8,  5,  6,  8,  6,  5,  7,  8,
     8,  7,  6,  7,  6,  7,  6,  5,  8,
     9,  7,  8,  6,  7,  6,  7,  8,  9,
};

// The break runs toward the direction it is named for: here the right-hand columns hold mostly 0
// and 1 and the left-hand ones 7 to 9, so the right side goes first and the left side last.
const int kBreakLandscapeLeft[kCellCount] = {
     8,  7,  6,  5,  5,  4,  3,  2,  2,  1,  0,  0,  0,  0,  0,
     9,  8,  6,  6,  4,  3,  4,  2,  2,  1,  1,  1,  0,  0,  0,
     7,  7,  5,  5,  5,  4,  4,  3,  3,  2,  2,  2,  0,  1,  0,
     7,  6,  7,  6,  5,  5,  2,  2,  1,  2,  2,  0,  1,  1,  0,
     8,  6,  5,  6,  4,  7,  5,  5,  3,  2,  2,  0,  1,  0,  0,
     8,  6,  5,  5,  2,  6,  5,  3,  3,  3,  2,  2,  0,  1,  1,
     8,  9,  9,  8,  7,  6,  6,  4,  4,  3,  3,  2,  1,  0,  0,
     8,  9,  8,  6,  5,  5,  5,  4,  4,  2,  1,  1,  1,  1,  0,
     9,  9,  6,  8,  6,  6,  6,  5,  7,  2,  2,  2,  0,  0,  1,
};

// Low on the left and high on the right, but not an exact mirror of the left table; row 0 read
// backwards gives different numbers.
const int kBreakLandscapeRight[kCellCount] = {
     0,  0,  0,  0,  0,  1,  1,  2,  2,  3,  4,  5,  7,  7,  8,
     0,  0,  1,  2,  2,  3,  3,  3,  4,  4,  5,  5,  7,  8,  8,
     0,  2,  3,  2,  2,  3,  3,  3,  4,  4,  5,  6,  7,  8,  8,
     1,  1,  2,  4,  2,  7,  3,  5,  6,  6,  6,  7,  6,  7,  7,
     0,  1,  2,  3,  4,  7,  6,  6,  7,  7,  6,  6,  6,  8,  9,
     0,  0,  0,  2,  2,  3,  4,  3,  4,  7,  8,  8,  6,  8,  9,
     0,  0,  1,  4,  4,  3,  4,  4,  4,  6,  8,  8,  8,  9,  9,
     0,  0,  1,  3,  4,  4,  5,  6,  5,  6,  9,  9,  9,  8,  8,
     0,  1,  1,  3,  6,  5,  5,  6,  6,  7,  7,  9,  9,  9,  9,
};

// The bottom row is mostly 0 and the top row 8 or 9, so the break climbs from the bottom edge.
const int kBreakLandscapeUp[kCellCount] = {
     8,  9,  9,  9,  8,  9,  9,  8,  9,  9,  8,  8,  9,  9,  9,
     7,  8,  6,  7,  8,  8,  9,  9,  8,  9,  5,  6,  6,  4,  8,
     6,  8,  7,  8,  6,  6,  5,  5,  7,  5,  4,  8,  9,  3,  8,
     4,  4,  3,  6,  5,  7,  2,  5,  7,  3,  4,  7,  4,  3,  4,
     0,  2,  2,  3,  4,  7,  3,  4,  4,  2,  3,  3,  6,  3,  4,
     1,  0,  0,  1,  5,  1,  0,  3,  3,  3,  3,  2,  4,  6,  3,
     1,  1,  0,  1,  4,  1,  1,  4,  4,  1,  2,  2,  0,  3,  0,
     2,  1,  0,  0,  2,  0,  3,  4,  0,  0,  0,  9,  0,  1,  0,
     0,  0,  0,  0,  1,  0,  1,  0,  0,  1,  2,  0,  0,  0,  0,
};

// The top row holds only 0 and 1 and the bottom row 7 to 9, so the break falls from the top edge.
const int kBreakLandscapeDown[kCellCount] = {
     0,  1,  0,  0,  0,  1,  1,  0,  0,  1,  1,  0,  0,  0,  0,
     2,  0,  1,  2,  0,  3,  0,  0,  0,  1,  0,  0,  1,  0,  1,
     3,  2,  3,  1,  2,  3,  3,  1,  1,  0,  2,  2,  0,  1,  1,
     4,  1,  0,  4,  2,  4,  2,  2,  1,  0,  2,  3,  1,  4,  4,
     6,  5,  5,  6,  4,  7,  4,  4,  4,  5,  5,  4,  5,  3,  4,
     6,  6,  6,  4,  4,  5,  5,  6,  5,  4,  8,  8,  6,  6,  5,
     8,  7,  8,  7,  7,  6,  8,  6,  7,  6,  8,  8,  8,  7,  6,
     9,  8,  7,  8,  8,  9,  8,  7,  7,  6,  9,  9,  8,  9,  9,
     9,  8,  9,  9,  9,  9,  8,  9,  9,  7,  9,  9,  8,  9,  8,
};

// The right-to-left sweep again, spread over 9 columns instead of 15, so the delay rises faster
// from one column to the next.
const int kBreakPortraitLeft[kCellCount] = {
     8,  7,  5,  3,  2,  1,  1,  1,  0,
     8,  8,  2,  5,  5,  0,  2,  0,  0,
     8,  7,  7,  5,  5,  3,  2,  1,  0,
     7,  6,  6,  5,  4,  1,  1,  1,  0,
     9,  8,  8,  4,  2,  2,  0,  0,  0,
     9,  9,  8,  6,  2,  1,  1,  0,  1,
     8,  7,  6,  2,  4,  3,  1,  2,  0,
     8,  7,  6,  4,  5,  3,  2,  1,  1,
     0,  9,  7,  7,  5,  3,  2,  2,  1,
     9,  9,  7,  5,  3,  3,  0,  0,  0,
     8,  8,  7,  4,  3,  2,  0,  1,  0,
     9,  8,  7,  5,  4,  3,  2,  1,  0,
     9,  8,  5,  4,  4,  2,  2,  1,  0,
     9,  8,  9,  7,  6,  6,  3,  1,  0,
     9,  9,  9,  7,  5,  3,  3,  3,  1,
};

// Starts at the left edge. Like its landscape counterpart it has its own numbers and is no mirror
// of the left table.
const int kBreakPortraitRight[kCellCount] = {
     0,  0,  2,  3,  4,  5,  7,  7,  8,
     0,  0,  2,  5,  5,  6,  7,  8,  8,
     0,  1,  1,  0,  5,  5,  8,  8,  8,
     0,  0,  0,  6,  6,  7,  7,  8,  9,
     0,  0,  2,  4,  5,  6,  7,  9,  9,
     0,  1,  1,  7,  7,  6,  8,  9,  9,
     1,  1,  3,  2,  5,  5,  6,  8,  9,
     0,  0,  3,  2,  4,  5,  7,  9,  9,
     0,  0,  3,  1,  4,  5,  6,  7,  7,
     1,  1,  3,  6,  6,  7,  8,  8,  8,
     1,  0,  2,  4,  5,  7,  8,  9,  8,
     0,  3,  5,  6,  6,  8,  8,  9,  9,
     0,  1,  0,  2,  6,  6,  8,  8,  9,
     0,  0,  1,  2,  3,  6,  9,  9,  9,
     0,  1,  1,  2,  4,  6,  8,  9,  9,
};

// Starts at the bottom row. The portrait down table holds these same rows in reverse order, so the
// two have to be edited together to stay mirrored.
const int kBreakPortraitUp[kCellCount] = {
     9,  9,  9,  7,  9,  9,  9,  9,  8,
     9,  7,  9,  9,  7,  8,  9,  9,  8,
     8,  7,  7,  7,  8,  8,  9,  8,  9,
     8,  6,  7,  6,  6,  5,  7,  5,  6,
     7,  5,  6,  5,  5,  6,  4,  4,  6,
     7,  5,  5,  7,  7,  5,  5,  3,  5,
     6,  4,  3,  2,  4,  4,  3,  3,  2,
     4,  4,  3,  2,  3,  3,  4,  4,  5,
     3,  3,  3,  1,  2,  3,  4,  4,  7,
     3,  3,  3,  0,  2,  2,  2,  6,  4,
     1,  1,  2,  2,  2,  2,  2,  9,  2,
     0,  1,  2,  0,  0,  1,  2,  1,  1,
     0,  1,  0,  1,  1,  1,  1,  1,  0,
     0,  0,  0,  1,  1,  0,  1,  0,  0,
     0,  1,  1,  0,  0,  0,  0,  1,  0,
};

// Row r here equals row 14 - r of the portrait up table: row 4 with its lone 9, for instance, is
// row 10 there.
const int kBreakPortraitDown[kCellCount] = {
     0,  1,  1,  0,  0,  0,  0,  1,  0,
     0,  0,  0,  1,  1,  0,  1,  0,  0,
     0,  1,  0,  1,  1,  1,  1,  1,  0,
     0,  1,  2,  0,  0,  1,  2,  1,  1,
     1,  1,  2,  2,  2,  2,  2,  9,  2,
     3,  3,  3,  0,  2,  2,  2,  6,  4,
     3,  3,  3,  1,  2,  3,  4,  4,  7,
     4,  4,  3,  2,  3,  3,  4,  4,  5,
     6,  4,  3,  2,  4,  4,  3,  3,  2,
     7,  5,  5,  7,  7,  5,  5,  3,  5,
     7,  5,  6,  5,  5,  6,  4,  4,  6,
     8,  6,  7,  6,  6,  5,  7,  5,  6,
     8,  7,  7,  7,  8,  8,  9,  8,  9,
     9,  7,  9,  9,  7,  8,  9,  9,  8,
     9,  9,  9,  7,  9,  9,  9,  9,  8,
};

// The reverse of the snail: the edges leave first and the centre last. The 9s fill rows 3 to 5 of
// columns 6 to 8, while the corners hold 0 or 1.
const int kTornadoDelayLandscape[kCellCount] = {
     1,  2,  3,  4,  5,  6,  6,  5,  6,  5,  5,  3,  3,  1,  0,
     2,  3,  4,  5,  6,  7,  7,  7,  7,  6,  6,  4,  4,  2,  0,
     1,  3,  4,  5,  6,  7,  8,  8,  8,  7,  7,  5,  5,  3,  1,
     2,  4,  5,  6,  7,  8,  9,  9,  9,  8,  6,  6,  4,  2,  0,
     1,  3,  5,  6,  7,  8,  9,  9,  9,  8,  7,  6,  5,  3,  1,
     0,  2,  4,  6,  6,  8,  9,  9,  9,  8,  7,  6,  5,  4,  2,
     1,  3,  5,  5,  7,  7,  8,  8,  8,  7,  6,  5,  4,  3,  1,
     0,  2,  4,  4,  6,  6,  7,  7,  7,  7,  6,  5,  4,  3,  2,
     0,  1,  3,  3,  5,  5,  6,  5,  6,  6,  5,  4,  3,  2,  1,
};

// The 9s fill rows 6 to 8 of columns 3 to 5, again the middle of the grid, and the top and bottom
// rows go first.
const int kTornadoDelayPortrait[kCellCount] = {
     0,  0,  1,  0,  1,  2,  1,  2,  1,
     1,  2,  3,  2,  3,  4,  3,  3,  2,
     3,  4,  5,  4,  5,  5,  4,  4,  3,
     3,  4,  5,  6,  6,  6,  5,  5,  4,
     5,  6,  7,  6,  7,  7,  6,  6,  5,
     5,  6,  7,  8,  8,  8,  7,  7,  6,
     6,  7,  8,  9,  9,  9,  8,  7,  6,
     5,  7,  8,  9,  9,  9,  8,  7,  5,
     6,  7,  8,  9,  9,  9,  8,  7,  6,
     6,  7,  7,  8,  8,  8,  7,  6,  5,
     5,  6,  6,  7,  7,  6,  7,  6,  5,
     4,  5,  5,  6,  6,  6,  5,  4,  3,
     3,  4,  4,  5,  5,  4,  5,  4,  3,
     2,  3,  3,  4,  3,  2,  3,  2,  1,
     0,  0,  1,  0,  1,  2,  1,  2,  1,
};

// These are positions from 0 to 11, not delays. They run round the grid roughly like a clock face:
// 1 at the top middle, 3 to 7 down the right edge, 7 at the bottom middle. Since 11 and 0 are
// neighbours on the clock, a step between them is no jump.
const int kTornadoStartLandscape[kCellCount] = {
     1,  0,  1, 11,  0,  0,  1,  1,  1,  2,  2,  3,  3,  4,  4,
     0, 11,  0, 11, 11, 11,  0,  1,  1,  2,  2,  2,  3,  3,  4,
     0, 11, 11, 10, 11, 10, 10,  0,  1,  1,  2,  2,  3,  3,  3,
    11, 10, 11, 10, 10, 10, 10,  0,  1,  2,  2,  3,  3,  4,  4,
    11, 10, 10, 10,  9,  9,  9,  0,  3,  3,  3,  4,  4,  4,  5,
    10, 10,  9,  9,  8,  8,  7,  6,  4,  4,  4,  4,  5,  4,  5,
     9,  9,  9,  8,  8,  7,  7,  6,  4,  4,  5,  4,  5,  5,  6,
    10,  9,  9,  8,  8,  8,  7,  7,  7,  5,  5,  5,  6,  5,  6,
    10, 10,  9,  9,  8,  8,  7,  7,  7,  7,  7,  5,  7,  6,  7,
};

// The same clock idea on the tall grid; the top row goes from 10 at the left through 11 and 0 to 1
// at the right.
const int kTornadoStartPortrait[kCellCount] = {
    10, 10,  9, 10, 11, 11,  0,  0,  1,
    10,  9,  9, 10, 10, 10, 11, 11,  0,
     9,  9,  9,  9, 10, 11, 11,  0,  1,
     9,  8,  8,  9, 10, 10, 10, 11, 11,
     8,  8,  8,  8,  9, 10, 11, 11,  0,
     8,  8,  7,  8,  9, 10, 10, 11,  0,
     7,  7,  7,  7,  9, 10, 10,  0,  1,
     7,  7,  6,  6,  0,  0,  0,  1,  1,
     7,  7,  4,  4,  3,  1,  1,  1,  1,
     7,  5,  4,  4,  3,  2,  1,  2,  2,
     7,  5,  5,  4,  3,  2,  2,  2,  2,
     5,  5,  4,  4,  4,  3,  2,  2,  3,
     7,  6,  5,  5,  4,  3,  3,  3,  3,
     6,  5,  5,  4,  4,  4,  3,  3,  4,
     7,  6,  6,  5,  5,  4,  3,  4,  4,
};

// Has to match the number of DirectionType values, as the third index of the pointer table is that
// enum's number.
constexpr int kDirectionCount = 4;

// [table][portrait][direction]: only the break has a table per direction.
const int* const kTables[VXTransitionDelayTable::TABLE_TYPE_COUNT][2][kDirectionCount] = {
    {{kSnailLandscape, kSnailLandscape, kSnailLandscape, kSnailLandscape},
     {kSnailPortrait, kSnailPortrait, kSnailPortrait, kSnailPortrait}},
    {{kBreakLandscapeLeft, kBreakLandscapeRight, kBreakLandscapeUp, kBreakLandscapeDown},
     {kBreakPortraitLeft, kBreakPortraitRight, kBreakPortraitUp, kBreakPortraitDown}},
    {{kTornadoDelayLandscape, kTornadoDelayLandscape, kTornadoDelayLandscape, kTornadoDelayLandscape},
     {kTornadoDelayPortrait, kTornadoDelayPortrait, kTornadoDelayPortrait, kTornadoDelayPortrait}},
    {{kTornadoStartLandscape, kTornadoStartLandscape, kTornadoStartLandscape, kTornadoStartLandscape},
     {kTornadoStartPortrait, kTornadoStartPortrait, kTornadoStartPortrait, kTornadoStartPortrait}},
};

// Forces an index into 0..count - 1: with a count of 4, 7 becomes 3 and -2 becomes 0. The count
// must be at least 1, since 0 would give -1.
int clampTo(int value, int count) { return std::min(std::max(value, 0), count - 1); }

}  // namespace

// The orientation must be the one the grid was laid out with, because a mismatch is not reported.
// Row 12 of a portrait grid read as landscape is clamped to row 8 and returns another cell's
// value.
int VXTransitionDelayTable::value(TableType table, bool portrait, int direction, int row, int column) {
    const int columns = portrait ? kShortSide : kLongSide;
    const int rows = portrait ? kLongSide : kShortSide;
    // Both enum-like arguments are clamped before they index the pointer table, so an odd
    // direction number picks the nearest table instead of reading past it.
    const int* values = kTables[clampTo(table, TABLE_TYPE_COUNT)][portrait ? 1 : 0][clampTo(direction, kDirectionCount)];
    // The arrays are stored row by row, so the row is multiplied by the row length. Landscape row
    // 4, column 7 gives 4 * 15 + 7 = 67, and portrait row 7, column 4 gives 7 * 9 + 4 = 67, the
    // middle of 135 in both.
    return values[clampTo(row, rows) * columns + clampTo(column, columns)];
}

}  // namespace VorlexaAnimation
