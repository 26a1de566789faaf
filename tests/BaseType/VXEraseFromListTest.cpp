// Taking one entry out of a child list: found from either end, the others
// keep their order, and an entry not listed leaves the list as it was.
#include <gtest/gtest.h>

#include <vector>

#include "BaseType/VXEraseFromList.h"

using namespace VorlexaAnimation;

TEST(EraseFromList, TakesTheEntryOutWhereverItIsAndKeepsTheOthersInOrder) {
    int items[5] = {};
    int* const a = &items[0];
    int* const b = &items[1];
    int* const c = &items[2];
    int* const d = &items[3];
    int* const absent = &items[4];
    struct Row {
        const char* proves;
        std::vector<int*> list;
        int* item;
        bool erased;
        std::vector<int*> after;
    } rows[] = {
        {"the first", {a, b, c, d}, a, true, {b, c, d}},
        {"the last", {a, b, c, d}, d, true, {a, b, c}},
        {"one of the front half", {a, b, c, d}, b, true, {a, c, d}},
        {"one of the back half", {a, b, c, d}, c, true, {a, b, d}},
        {"the middle of an odd list", {a, b, c}, b, true, {a, c}},
        {"the only one", {a}, a, true, {}},
        {"one not listed", {a, b, c}, absent, false, {a, b, c}},
        {"from an empty list", {}, a, false, {}},
    };
    for (Row& row : rows) {
        SCOPED_TRACE(row.proves);
        EXPECT_EQ(row.erased, eraseFromList(row.list, row.item));
        EXPECT_EQ(row.after, row.list);
    }
}
