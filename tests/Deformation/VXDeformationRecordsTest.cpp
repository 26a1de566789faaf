/*
 * Checks the small records the deformation grids are made of: a pivot, a spring between two
 * pivots, and a line that strings pivots together. Pivot and spring are plain values, so the tests
 * build one, copy it, change the original and look at the copy. The line only points at pivots
 * kept elsewhere, which lets it run along a row or a column of a grid. Measuring a line writes
 * into those pivots, as the last test shows.
 */
#include <gtest/gtest.h>

#include "Deformation/VXPivot.h"
#include "Deformation/VXSectorLine.h"
#include "Deformation/VXSpring.h"
#include "Mathematics/MathExpect.h"

using namespace VorlexaAnimation;
using VorlexaTest::near;

TEST(Pivot, StartsAtRestAndCopiesMemberByMember) {
    const VXPivot rest;
    EXPECT_TRUE(near(VXVector3(), rest.getPosition(), 0.0f));
    EXPECT_TRUE(near(VXVector3(), rest.getVelocity(), 0.0f));
    EXPECT_TRUE(near(VXVector3(), rest.getNormal(), 0.0f));
    EXPECT_EQ(0.0f, rest.getMass());
    EXPECT_FALSE(rest.isFixed());

    VXPivot pivot(VXVector3(1, 2, 3), VXVector3(4, 5, 6), VXVector3(0, 0, 1), 2.5f, true);
    VXPivot copy(pivot);
    pivot.getPosition().x = 9.0f;  // the getter hands out the pivot's own vector
    // Both changes are made to the original after the copy was taken, so the copy must still read
    // (1, 2, 3) and 2.5.
    pivot.setMass(0.0f);
    EXPECT_EQ(9.0f, pivot.getPosition().x);
    EXPECT_TRUE(near(VXVector3(1, 2, 3), copy.getPosition(), 0.0f));
    EXPECT_TRUE(near(VXVector3(4, 5, 6), copy.getVelocity(), 0.0f));
    EXPECT_TRUE(near(VXVector3(0, 0, 1), copy.getNormal(), 0.0f));
    EXPECT_EQ(2.5f, copy.getMass());
    EXPECT_TRUE(copy.isFixed());
    // Assignment has to overwrite the fixed flag as well as the vectors, or a reused pivot would
    // stay fixed.
    copy = rest;
    EXPECT_TRUE(near(VXVector3(), copy.getPosition(), 0.0f));
    EXPECT_FALSE(copy.isFixed());
}

TEST(Spring, ConstructorsFillTheUnnamedFieldsWithTheirDefaults) {
    const VXSpring none;
    // -1 cannot be a position in an array, so it marks an end that is tied to no pivot, while 0
    // would name a real one.
    EXPECT_EQ(-1, none.getPivotA());
    EXPECT_EQ(-1, none.getPivotB());
    EXPECT_EQ(0.0f, none.getTension());
    EXPECT_EQ(0.0f, none.getConstant());
    EXPECT_EQ(1.0f, none.getLength());

    const VXSpring pair(3, 7);
    EXPECT_EQ(3, pair.getPivotA());
    EXPECT_EQ(7, pair.getPivotB());
    EXPECT_EQ(0.0f, pair.getTension());
    EXPECT_EQ(0.0f, pair.getConstant());
    EXPECT_EQ(1.0f, pair.getLength());

    // The arguments are pivot A, pivot B, tension, constant and length, in that order. The five
    // values differ so that two swapped fields would show.
    VXSpring full(1, 2, 0.5f, 14.0f, 100.0f);
    const VXSpring copy = full;
    full.setLength(3.0f);
    EXPECT_EQ(1, copy.getPivotA());
    EXPECT_EQ(2, copy.getPivotB());
    EXPECT_EQ(0.5f, copy.getTension());
    EXPECT_EQ(14.0f, copy.getConstant());
    EXPECT_EQ(100.0f, copy.getLength());
}

TEST(SectorLine, AssignsAStridedLineOfAGrid) {
    VXPivot grid[12];  // 3 rows of 4
    VXSectorLine column;
    // Values other than 1, so that the checks below can tell that assignPivots() puts both lengths
    // back to 1.
    column.setLength(5.0f);
    column.setActiveLength(5.0f);
    // Start, count and stride: from grid + 1 in steps of a row's 4 pivots, the line takes elements
    // 1, 5 and 9, which is column 1.
    column.assignPivots(grid + 1, 3, 4);
    ASSERT_EQ(3, column.getPivotCount());
    EXPECT_EQ(&grid[1], column.getPivot(0));
    EXPECT_EQ(&grid[5], column.getPivot(1));
    EXPECT_EQ(&grid[9], column.getPivot(2));
    EXPECT_EQ(&grid[1], column.getFirst());
    EXPECT_EQ(&grid[9], column.getLast());
    EXPECT_EQ(1.0f, column.getLength());
    EXPECT_EQ(1.0f, column.getActiveLength());
    EXPECT_EQ(nullptr, column.getPivot(-1));
    EXPECT_EQ(nullptr, column.getPivot(3));

    // Assigning again replaces the line rather than growing it.
    column.assignPivots(grid, 2, 1);
    EXPECT_EQ(2, column.getPivotCount());
    EXPECT_EQ(&grid[1], column.getLast());

    // The line still holds two pivots here. A null start empties it despite the count of 3, so no
    // old pointers are left behind.
    column.assignPivots(nullptr, 3, 1);
    EXPECT_EQ(0, column.getPivotCount());
    EXPECT_EQ(nullptr, column.getFirst());
    EXPECT_EQ(nullptr, column.getLast());
    column.assignPivots(grid, 0, 1);
    EXPECT_EQ(0, column.getPivotCount());
}

TEST(SectorLine, AddPivotKeepsFirstAndLastAndRefusesNull) {
    VXPivot a, b;
    VXSectorLine line;
    // A null is dropped and not stored, so code that walks a line need not expect gaps.
    line.addPivot(nullptr);
    EXPECT_EQ(0, line.getPivotCount());
    // The line keeps the address and not a copy, so a pivot has to outlive the lines it was added
    // to.
    line.addPivot(&a);
    EXPECT_EQ(&a, line.getFirst());
    EXPECT_EQ(&a, line.getLast());
    line.addPivot(&b);
    EXPECT_EQ(&a, line.getFirst());
    EXPECT_EQ(&b, line.getLast());
    line.clear();
    EXPECT_EQ(0, line.getPivotCount());
    EXPECT_EQ(nullptr, line.getFirst());
}

TEST(SectorLine, ActiveLengthIsTheWalkAlongThePivotsNotTheChord) {
    VXPivot pivots[4];
    pivots[0].setPosition(VXVector3(0, 0, 0));
    pivots[1].setPosition(VXVector3(3, 4, 0));  // 5 from the first
    pivots[2].setPosition(VXVector3(3, 4, 2));  // 2 more
    pivots[3].setPosition(VXVector3(0, 0, 2));  // 5 more, back above the start
    // A leftover mass that the measurement must overwrite: the first pivot's distance from the
    // start is 0.
    pivots[0].setMass(7.0f);
    VXSectorLine line;
    line.assignPivots(pivots, 4, 1);
    // Each pivot's mass becomes the distance walked to reach it: 0, 5, 5 + 2 = 7 and 7 + 5 = 12.
    // The line's active length is the last of these, although its ends are only 2 apart. Masses
    // set before this call are lost.
    line.calculateActiveLength();
    EXPECT_FLOAT_EQ(0.0f, pivots[0].getMass());
    EXPECT_FLOAT_EQ(5.0f, pivots[1].getMass());
    EXPECT_FLOAT_EQ(7.0f, pivots[2].getMass());
    EXPECT_FLOAT_EQ(12.0f, pivots[3].getMass());
    EXPECT_FLOAT_EQ(12.0f, line.getActiveLength());

    VXSectorLine empty;
    // With no first pivot to start from, the length is 0 and nothing is dereferenced.
    empty.calculateActiveLength();
    EXPECT_EQ(0.0f, empty.getActiveLength());
}
