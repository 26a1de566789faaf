#ifndef VORLEXA_TRANSITION_VXTRANSITIONDELAYTABLE_H
#define VORLEXA_TRANSITION_VXTRANSITIONDELAYTABLE_H

namespace VorlexaAnimation {

// The fixed per-cell tables of the staggered grid effects, one value per cell
// of their 15 x 9 grid, laid out for the slide's orientation: 9 rows of 15 on
// a landscape slide (height not above width), 15 rows of 9 on a portrait one.
// A delay v starts a cell v steps after the transition; a tornado start point
// is the first of the twelve clock positions the cell whirls through.
class VXTransitionDelayTable {
public:
    enum TableType : int {
        SNAIL_DELAY = 0,  // the snail's and the through's
        BREAK_DELAY = 1,  // one table per direction
        TORNADO_DELAY = 2,
        TORNADO_START = 3,
        TABLE_TYPE_COUNT = 4,
    };

    static constexpr int kLongSide = 15;
    static constexpr int kShortSide = 9;
    static constexpr int kCellCount = kLongSide * kShortSide;

    // The value for the cell at row, column. The direction (read only by the
    // break's tables), the row and the column are clamped to the table.
    static int value(TableType table, bool portrait, int direction, int row, int column);

private:
    VXTransitionDelayTable() = delete;
};

}  // namespace VorlexaAnimation

#endif
