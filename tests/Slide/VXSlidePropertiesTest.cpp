// The property rows against the numbers Java and the message queue use: each
// property's change tag, property type and message code, what the render node
// resolves for it and whether a copy of the record takes it.
#include <gtest/gtest.h>

#include "Slide/VXSlideProperties.h"

using namespace VorlexaAnimation;

namespace {

// One row is one property. The tag doubles as the index into kSlideProperties, so a wrong tag here
// compares the wrong record.
struct Expected {
    const char* name;
    int tag;
    int type;  // 0: discrete, never animated
    int code;
    VXSlideResolve resolve;
    // Compared with whether the record's copy field is VXSlideCopy::COPY.
    bool copied;
};

typedef VXSlideResolve R;

// The three numberings run separately: shadow colour has tag 15, type 14 and code 18, while shadow
// radius has tag 16, type 13 and code 17. None can be computed from another, so each row spells
// out all three.
const Expected kExpected[] = {
    {"region", 0, 1, 5, R::GEOMETRY, true},
    {"bounds", 1, 2, 6, R::NONE, true},
    {"position", 2, 3, 7, R::GEOMETRY, true},
    {"pivot point", 3, 4, 8, R::GEOMETRY, false},
    {"z position", 4, 5, 9, R::GEOMETRY, true},
    {"rotation", 5, 6, 10, R::GEOMETRY, true},
    {"scale", 6, 7, 11, R::GEOMETRY, true},
    {"background colour", 7, 8, 12, R::COLOUR, true},
    {"clip sub-slides", 8, 0, 23, R::NODE, true},
    {"opacity", 9, 9, 13, R::COLOUR, true},
    {"hold opacity", 10, 0, 30, R::NONE, true},
    {"hidden", 11, 0, 24, R::NODE, true},
    {"corner radius", 12, 10, 14, R::OUTFIT, true},
    {"border width", 13, 11, 15, R::OUTFIT, true},
    {"border colour", 14, 12, 16, R::COLOUR, true},
    {"shadow colour", 15, 14, 18, R::COLOUR, true},
    {"shadow radius", 16, 13, 17, R::OUTFIT, true},
    {"shadow opacity", 17, 15, 19, R::COLOUR, false},
    {"shadow offset", 18, 16, 20, R::OUTFIT, true},
    {"texture region", 19, 17, 21, R::OUTFIT_GEOMETRY, true},
    {"back-face texture region", 20, 18, 22, R::OUTFIT_GEOMETRY, true},
    {"light type", 21, 0, 38, R::LIGHT, true},
    {"light colour", 22, 20, 40, R::LIGHT, true},
    {"light radius", 23, 19, 39, R::LIGHT, true},
    {"light offset", 24, 23, 43, R::LIGHT, true},
    {"light opacity", 25, 21, 41, R::LIGHT, true},
    {"light angle", 26, 22, 42, R::LIGHT, true},
    {"light power", 27, 24, 44, R::LIGHT, true},
    {"texture scale-to-fit region", 28, 25, 37, R::GEOMETRY, true},
    {"deform ratio", 29, 27, 53, R::OUTFIT_GEOMETRY, true},
    {"RTE ratio", 30, 28, 55, R::OUTFIT_GEOMETRY, true},
    {"deform type", 31, 0, 26, R::OUTFIT_GEOMETRY, true},
    {"deform direction", 32, 0, 27, R::OUTFIT_GEOMETRY, true},
    {"z-order type", 33, 0, 25, R::OUTFIT_GEOMETRY, true},
    {"image scale type", 34, 0, 36, R::GEOMETRY, true},
    {"blend type", 35, 0, 33, R::OUTFIT, false},
    {"anti-aliasing", 36, 0, 34, R::OUTFIT, false},
    {"orthogonal", 37, 0, 28, R::OUTFIT, true},
    {"custom RTE", 38, 0, 29, R::OUTFIT, true},
    {"hold scale", 39, 0, 31, R::OUTFIT_GEOMETRY, true},
    {"capture", 40, 0, 32, R::NONE, true},
    {"real-time effect type", 41, 0, 35, R::OUTFIT, true},
    {"model position", 42, 29, 56, R::MODEL, false},
    {"model rotation", 43, 30, 57, R::MODEL, false},
    {"model scale", 44, 31, 58, R::MODEL, false},
};

}  // namespace

TEST(SlideProperties, EveryPropertyCarriesItsTagTypeAndCode) {
    ASSERT_EQ(45, kSlidePropertyCount);
    // Both counts must hold before the loop, which indexes kSlideProperties by the tags 0 to 44
    // listed above.
    ASSERT_EQ(45u, sizeof(kExpected) / sizeof(kExpected[0]));
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(e.name);
        const VXSlideProperty& row = kSlideProperties[e.tag];
        EXPECT_EQ(e.tag, row.tag);
        EXPECT_EQ(e.type, row.type);
        EXPECT_EQ(e.type != 0, row.isAnimated());
        EXPECT_EQ(e.code, row.code);
        EXPECT_EQ(e.resolve, row.resolve);
        EXPECT_EQ(e.copied, row.copy == VXSlideCopy::COPY);
        // The way back from a message code has to land on the same property. Two properties
        // sharing a code would fail here, since one lookup cannot return both tags.
        EXPECT_EQ(e.tag, slidePropertyOfCode(e.code));
        // Fifteen rows share type 0, so it names no single property and has no way back; the next
        // test expects -1 for it.
        if (e.type != 0) {
            EXPECT_EQ(e.tag, slidePropertyOfType(e.type));
        }
    }
}

// Covers the gaps as well as the ends. The properties use codes 5 to 44, 53 and 55 to 58, so 54
// must find nothing although both its neighbours are properties.
TEST(SlideProperties, CodesAndTypesOfNoPropertyFindNone) {
    // The tree, the freeing of slides and images, the images, the animations,
    // the rotation-from pair, the touch-down and the count.
    const int codes[] = {-1, 0, 1, 2, 3, 4, 45, 46, 47, 48, 49, 50, 51, 52, 54, 59, 60, 1000};
    for (int code : codes) EXPECT_EQ(-1, slidePropertyOfCode(code)) << code;
    // NONE, the rotation-from pair, the particle scale, the count.
    const int types[] = {-1, 0, 26, 32, 33, 34, 1000};
    // Type 26 is the one hole between 1 and 31; the deform ratio follows it at 27.
    for (int type : types) EXPECT_EQ(-1, slidePropertyOfType(type)) << type;
}
