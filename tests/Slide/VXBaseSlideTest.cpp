/*
 * Checks the property record and the child list of VXBaseSlide through a subclass that stores each
 * recorded change tag. A table pairs 45 setters with their tags and a read-back, and one loop runs
 * each pair on a fresh slide. Further tests cover the default values, the rule that ties region,
 * bounds, position and pivot together, and copying between slides. The tree tests build small
 * chains of slides on the stack and check both sides of the link, the list entry and the parent
 * pointer, after accepted and refused calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <android/log.h>

#include "Slide/VXBaseSlide.h"
#include "VXLogCapture.h"

using namespace VorlexaAnimation;

namespace {

// Records every tag and, at tag time, whether the property already holds the
// value the setter was given.
class RecordingSlide : public VXBaseSlide {
public:
    // Refuses every animation, as these tests exercise only the properties and the tree.
    bool addAnimation(VXAnimation*) override { return false; }
    void removeAnimation() override {}
    // The setters call this from inside themselves. The tag and the read-back result are pushed
    // together, so the same index in both vectors means the same call.
    void addChangePropery(PropertyChangeType tag) override {
        tags.push_back(tag);
        // Without a readBack the entry is simply true, because calling an empty std::function
        // would throw std::bad_function_call.
        storedAtTagTime.push_back(readBack ? readBack(*this) : true);
    }

    std::vector<int> tags;
    std::vector<bool> storedAtTagTime;
    // Has to be set before the setter under test runs, since it is called while that setter is
    // still executing.
    std::function<bool(const RecordingSlide&)> readBack;
};

// One setter under test. The tag is kept as a plain number, so renumbering the change types makes
// the table fail even if setters and enum still agree with each other.
struct SetterRow {
    const char* name;
    int tag;
    std::function<void(RecordingSlide&)> set;
    // Reads through the matching getter and compares with the value that set passes. It is also
    // installed as readBack, so it runs both during and after the setter.
    std::function<bool(const RecordingSlide&)> stored;
};

// VXRect brings its own equality. The overloads below compare component by component without a
// tolerance, because a setter is expected to store its argument unchanged.
bool same(const VXRect& a, const VXRect& b) { return a == b; }
bool same(const VXColor& a, const VXColor& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool same(const VXVector3& a, const VXVector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool same(const VXVector4& a, const VXVector4& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

// Builds the rows in tag order, 0 to 44. The lambdas capture by value because they outlive the
// locals of this function; a capture by reference would dangle as soon as the table is returned. A
// value that equals the default would let a row pass without any store, which is why the
// orthogonal row sets false: that property starts as true.
std::vector<SetterRow> setterTable() {
    const VXRect rect(3, 4, 50, 60);
    const VXPoint point(7, 8);
    const VXColor color(0.1f, 0.2f, 0.3f, 0.4f);
    const VXVector3 v3(1.5f, 2.5f, 3.5f);
    // The squared length is 0.01 + 0.04 + 0.09 + 0.81 = 0.95, so the rotation rows would notice a
    // setter that normalised its argument. The scale row passes the same vector and reads back
    // only x, y and z, so w = 0.9 has no place in the stored scale.
    const VXVector4 v4(0.1f, 0.2f, 0.3f, 0.9f);
    // 0.25 has an exact binary form, so the plain == in the float rows does not depend on
    // rounding.
    const float f = 0.25f;
    const int lightType = 2;
    std::vector<SetterRow> rows = {
        {"region", 0, [=](RecordingSlide& s) { s.setRegion(rect); },
         [=](const RecordingSlide& s) { return same(s.getRegion(), rect); }},
        {"bounds", 1, [=](RecordingSlide& s) { s.setBounds(rect); },
         [=](const RecordingSlide& s) { return same(s.getBounds(), rect); }},
        {"position", 2, [=](RecordingSlide& s) { s.setPosition(point); },
         [=](const RecordingSlide& s) { return s.getPosition() == point; }},
        {"pivot", 3, [=](RecordingSlide& s) { s.setPivotPoint(point); },
         [=](const RecordingSlide& s) { return s.getPivotPoint() == point; }},
        {"z", 4, [=](RecordingSlide& s) { s.setZPosition(f); },
         [=](const RecordingSlide& s) { return s.getZPosition() == f; }},
        {"rotation", 5, [=](RecordingSlide& s) { s.setRotation(v4); },
         [=](const RecordingSlide& s) { return same(s.getRotation(), v4); }},
        {"scale", 6, [=](RecordingSlide& s) { s.setScale(v4); },
         [=](const RecordingSlide& s) { return same(s.getScale(), VXVector3(v4.x, v4.y, v4.z)); }},
        {"bgColor", 7, [=](RecordingSlide& s) { s.setBgColor(color); },
         [=](const RecordingSlide& s) { return same(s.getBgColor(), color); }},
        {"clip", 8, [](RecordingSlide& s) { s.setClipSubSlide(true); },
         [](const RecordingSlide& s) { return s.getClipSubSlide(); }},
        {"opacity", 9, [=](RecordingSlide& s) { s.setOpacity(f); },
         [=](const RecordingSlide& s) { return s.getOpacity() == f; }},
        {"holdOpacity", 10, [](RecordingSlide& s) { s.setHoldOpacity(true); },
         [](const RecordingSlide& s) { return s.getHoldOpacity(); }},
        {"hidden", 11, [](RecordingSlide& s) { s.setHidden(true); },
         [](const RecordingSlide& s) { return s.getHidden(); }},
        {"cornerRadius", 12, [=](RecordingSlide& s) { s.setCornerRadius(f); },
         [=](const RecordingSlide& s) { return s.getCornerRadius() == f; }},
        {"borderWidth", 13, [=](RecordingSlide& s) { s.setBorderWidth(f); },
         [=](const RecordingSlide& s) { return s.getBorderWidth() == f; }},
        {"borderColor", 14, [=](RecordingSlide& s) { s.setBorderColor(color); },
         [=](const RecordingSlide& s) { return same(s.getBorderColor(), color); }},
        {"shadowColor", 15, [=](RecordingSlide& s) { s.setShadowColor(color); },
         [=](const RecordingSlide& s) { return same(s.getShadowColor(), color); }},
        {"shadowRadius", 16, [=](RecordingSlide& s) { s.setShadowRadius(f); },
         [=](const RecordingSlide& s) { return s.getShadowRadius() == f; }},
        {"shadowOpacity", 17, [=](RecordingSlide& s) { s.setShadowOpacity(f); },
         [=](const RecordingSlide& s) { return s.getShadowOpacity() == f; }},
        {"shadowOffset", 18, [=](RecordingSlide& s) { s.setShadowOffset(point); },
         [=](const RecordingSlide& s) { return s.getShadowOffset() == point; }},
        {"textureRegion", 19, [=](RecordingSlide& s) { s.setTextureRegion(rect); },
         [=](const RecordingSlide& s) { return same(s.getTextureRegion(), rect); }},
        {"backFaceTextureRegion", 20, [=](RecordingSlide& s) { s.setBackFaceTextureRegion(rect); },
         [=](const RecordingSlide& s) { return same(s.getBackFaceTextureRegion(), rect); }},
        {"lightType", 21, [=](RecordingSlide& s) { s.setLightType(lightType); },
         [=](const RecordingSlide& s) { return s.getLightType() == lightType; }},
        {"lightColor", 22, [=](RecordingSlide& s) { s.setLightColor(color); },
         [=](const RecordingSlide& s) { return same(s.getLightColor(), color); }},
        {"lightRadius", 23, [=](RecordingSlide& s) { s.setLightRadius(f); },
         [=](const RecordingSlide& s) { return s.getLightRadius() == f; }},
        {"lightOffset", 24, [=](RecordingSlide& s) { s.setLightOffset(point); },
         [=](const RecordingSlide& s) { return s.getLightOffset() == point; }},
        {"lightOpacity", 25, [=](RecordingSlide& s) { s.setLightOpacity(f); },
         [=](const RecordingSlide& s) { return s.getLightOpacity() == f; }},
        {"lightAngle", 26, [=](RecordingSlide& s) { s.setLightAngle(f); },
         [=](const RecordingSlide& s) { return s.getLightAngle() == f; }},
        {"lightPower", 27, [=](RecordingSlide& s) { s.setLightPower(f); },
         [=](const RecordingSlide& s) { return s.getLightPower() == f; }},
        {"scaleFitRegion", 28, [=](RecordingSlide& s) { s.setTextureScaleFitRegion(rect); },
         [=](const RecordingSlide& s) { return same(s.getTextureScaleFitRegion(), rect); }},
        {"deformRatio", 29, [=](RecordingSlide& s) { s.setDeformRatio(v3); },
         [=](const RecordingSlide& s) { return same(s.getDeformRatio(), v3); }},
        {"rteRatio", 30, [=](RecordingSlide& s) { s.setRTERatio(v3); },
         [=](const RecordingSlide& s) { return same(s.getRTERatio(), v3); }},
        {"deformType", 31, [](RecordingSlide& s) { s.setDeformType(VX_DEFORM_DRUM); },
         [](const RecordingSlide& s) { return s.getDeformType() == VX_DEFORM_DRUM; }},
        {"deformDirection", 32, [](RecordingSlide& s) { s.setDeformDirection(VX_DEFORM_DIR_MIRROR); },
         [](const RecordingSlide& s) { return s.getDeformDirection() == VX_DEFORM_DIR_MIRROR; }},
        {"zOrderType", 33, [](RecordingSlide& s) { s.setZOrderType(VX_ZORDER_TOPMOST); },
         [](const RecordingSlide& s) { return s.getZOrderType() == VX_ZORDER_TOPMOST; }},
        {"imageScaleType", 34, [](RecordingSlide& s) { s.setImageScaleType(VX_IMAGESCALE_NATURAL_CENTER); },
         [](const RecordingSlide& s) { return s.getImageScaleType() == VX_IMAGESCALE_NATURAL_CENTER; }},
        {"blendType", 35, [](RecordingSlide& s) { s.setBlendType(VX_BLEND_ADD); },
         [](const RecordingSlide& s) { return s.getBlendType() == VX_BLEND_ADD; }},
        {"antiAliasing", 36, [](RecordingSlide& s) { s.setAntiAliasing(true); },
         [](const RecordingSlide& s) { return s.getAntiAliasing(); }},
        {"orthogonal", 37, [](RecordingSlide& s) { s.setOrthogonal(false); },
         [](const RecordingSlide& s) { return !s.getOrthogonal(); }},
        {"customRTE", 38, [](RecordingSlide& s) { s.setCustomRTE(true); },
         [](const RecordingSlide& s) { return s.getCustomRTE(); }},
        {"holdScale", 39, [](RecordingSlide& s) { s.setHoldScale(true); },
         [](const RecordingSlide& s) { return s.getHoldScale(); }},
        {"capture", 40, [](RecordingSlide& s) { s.setCapture(true); },
         [](const RecordingSlide& s) { return s.getCapture(); }},
        {"rtEffectType", 41, [](RecordingSlide& s) { s.setRTEffectType(VX_RTE_ZOOMBLUR); },
         [](const RecordingSlide& s) { return s.getRTEffectType() == VX_RTE_ZOOMBLUR; }},
        {"modelPosition", 42, [=](RecordingSlide& s) { s.setModelPosition(v3); },
         [=](const RecordingSlide& s) { return same(s.getModelPosition(), v3); }},
        {"modelRotation", 43, [=](RecordingSlide& s) { s.setModelRotation(v4); },
         [=](const RecordingSlide& s) { return same(s.getModelRotation(), v4); }},
        {"modelScale", 44, [=](RecordingSlide& s) { s.setModelScale(v3); },
         [=](const RecordingSlide& s) { return same(s.getModelScale(), v3); }},
    };
    return rows;
}

}  // namespace

// Runs each row on its own slide and checks three things: one tag per call, the right tag, and the
// value already readable when the tag is recorded. The last matters to an override of
// addChangePropery that reads the property at once, as it would otherwise see the old value.
TEST(BaseSlide, EverySetterRecordsItsTagOnceAfterStoring) {
    const std::vector<SetterRow> rows = setterTable();
    // Guards the size of the table, so a row that is dropped by accident is noticed. A new row
    // needs this number raised with it.
    ASSERT_EQ(45u, rows.size());
    for (const SetterRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh slide for each row keeps the tags and the geometry of one setter from reaching
        // the next.
        RecordingSlide slide;
        slide.readBack = row.stored;
        row.set(slide);
        // One tag even for setters that change several properties: setRegion also moves position
        // and bounds, yet records only tag 0. This is an ASSERT because the next lines read
        // element 0.
        ASSERT_EQ(1u, slide.tags.size());
        EXPECT_EQ(row.tag, slide.tags[0]);
        EXPECT_TRUE(slide.storedAtTagTime[0]) << "the tag came before the value was stored";
        // The same value again still records one more tag.
        row.set(slide);
        EXPECT_EQ(2u, slide.tags.size());
    }
}

TEST(BaseSlide, DefaultsOfTheRecord) {
    RecordingSlide s;
    EXPECT_TRUE(s.getOrthogonal());
    EXPECT_FALSE(s.getCustomRTE());
    EXPECT_EQ(nullptr, s.getParent());
    EXPECT_TRUE(s.getSubSlides()->empty());
    EXPECT_EQ(VXRect(0, 0, 0, 0), s.getRegion());
    // The pivot is a fraction of the size, not a pixel position, so 0.5, 0.5 is the centre of the
    // region.
    EXPECT_EQ(VXPoint(0.5f, 0.5f), s.getPivotPoint());
    EXPECT_TRUE(same(VXVector4(0, 0, 0, 1), s.getRotation()));
    EXPECT_TRUE(same(VXVector3(1, 1, 1), s.getScale()));
    EXPECT_TRUE(same(VXColor(0, 0, 0, 1), s.getBgColor()));
    EXPECT_EQ(1.0f, s.getOpacity());
    EXPECT_TRUE(same(VXColor(0.5f, 0.5f, 0.5f, 1), s.getBorderColor()));
    EXPECT_TRUE(same(VXColor(0, 0, 0, 0.6f), s.getShadowColor()));
    EXPECT_EQ(1.0f, s.getShadowOpacity());
    EXPECT_EQ(0.5f, s.getLightRadius());
    EXPECT_EQ(VXPoint(0.5f, 0.5f), s.getLightOffset());
    EXPECT_TRUE(same(VXColor(1, 1, 1, 1), s.getLightColor()));
    // The unit rectangle is also what a beamed slide returns to when its image is set to null.
    EXPECT_EQ(VXRect(0, 0, 1, 1), s.getTextureRegion());
    EXPECT_EQ(VXRect(0, 0, 1, 1), s.getBackFaceTextureRegion());
    EXPECT_EQ(VXRect(0, 0, 1, 1), s.getTextureScaleFitRegion());
    EXPECT_EQ(VX_ZORDER_NORMAL, s.getZOrderType());
    EXPECT_EQ(VX_IMAGESCALE_STRETCH, s.getImageScaleType());
    EXPECT_EQ(VX_BLEND_MULTIPLY, s.getBlendType());
    EXPECT_TRUE(same(VXVector4(0, 0, 0, 1), s.getModelRotation()));
    EXPECT_TRUE(same(VXVector3(1, 1, 1), s.getModelScale()));
    // Neither construction nor the getters record a change, so a new slide starts with nothing to
    // report.
    EXPECT_TRUE(s.tags.empty());
}

// Follows one slide through a chain of setters, each step starting from the state the last one
// left. The rule is position = region origin + pivot * region size, with bounds holding the size
// at origin 0, 0. The setter decides which side gives way: region and pivot recompute the
// position, while bounds and position recompute the region.
TEST(BaseSlide, GeometryRulesKeepRegionAndPositionInStep) {
    RecordingSlide s;
    // A scale other than 1 is set first, so that any use of it in the geometry would change every
    // number below.
    s.setScale(VXVector4(3, 3, 3, 1));
    s.setRegion(VXRect(10, 20, 100, 50));
    // 10 + 0.5 * 100 = 60 and 20 + 0.5 * 50 = 45.
    EXPECT_EQ(VXPoint(60, 45), s.getPosition()) << "scale never enters the rule";
    EXPECT_EQ(VXRect(0, 0, 100, 50), s.getBounds());

    // Moving the pivot leaves the region where it is and shifts the position, here to the top left
    // corner of the region.
    s.setPivotPoint(VXPoint(0, 0));
    EXPECT_EQ(VXPoint(10, 20), s.getPosition());
    EXPECT_EQ(VXRect(10, 20, 100, 50), s.getRegion());

    // Moving the position carries the region along and keeps its size: 0 - 0 * 100 = 0 on x, and
    // the same on y.
    s.setPosition(VXPoint(0, 0));
    EXPECT_EQ(VXRect(0, 0, 100, 50), s.getRegion());

    // Drops the tags of the earlier setters, so the check after setBounds sees that call alone.
    s.tags.clear();
    s.setBounds(VXRect(0, 0, 200, 100));
    EXPECT_EQ(VXRect(0, 0, 200, 100), s.getRegion());
    // The region changed as well, but only tag 1 is recorded. Code that reacts to tags must treat
    // a bounds change as a possible region change.
    EXPECT_EQ(std::vector<int>{1}, s.tags);

    // With a centred pivot, bounds and position move the region about the pivot.
    s.setPivotPoint(VXPoint(0.5f, 0.5f));
    // The region is still 0, 0, 200, 100, so the position becomes 0.5 * 200 = 100 and 0.5 * 100 =
    // 50.
    EXPECT_EQ(VXPoint(100, 50), s.getPosition());
    s.setBounds(VXRect(0, 0, 20, 10));
    // The position stays at 100, 50 and the region shrinks around it: 100 - 0.5 * 20 = 90 and 50 -
    // 0.5 * 10 = 45.
    EXPECT_EQ(VXRect(90, 45, 20, 10), s.getRegion());
    s.setPosition(VXPoint(300, 200));
    // 300 - 10 = 290 and 200 - 5 = 195, with the size unchanged.
    EXPECT_EQ(VXRect(290, 195, 20, 10), s.getRegion());
}

TEST(BaseSlide, UpdateGeometryByRegionAppliesTheRegionRuleWithoutATag) {
    RecordingSlide source, target;
    source.setRegion(VXRect(10, 20, 100, 50));
    // A pivot on the left and bottom edges differs from the source's centre on both axes, so a
    // wrong pivot shows in x and in y.
    target.setPivotPoint(VXPoint(0, 1));
    target.tags.clear();
    // The copy brings the source's position, which does not fit the target's own pivot.
    target.copyBaseProperties(source);
    // This is the source's position, 10 + 0.5 * 100 and 20 + 0.5 * 50, taken over as it stands.
    // With the target's pivot it does not match the region until updateGeometryByRegion runs.
    EXPECT_EQ(VXPoint(60, 45), target.getPosition());
    target.updateGeometryByRegion();
    EXPECT_EQ(VXRect(0, 0, 100, 50), target.getBounds());
    // The region is kept and the position follows from the target's pivot: 10 + 0 * 100 = 10 and
    // 20 + 1 * 50 = 70.
    EXPECT_EQ(VXPoint(10, 70), target.getPosition());
    EXPECT_EQ(VXRect(10, 20, 100, 50), target.getRegion());
    EXPECT_TRUE(target.tags.empty());
}

// Valid indices run from 0 to the child count inclusive. With two children, -1 and 3 are the
// nearest values outside that range.
TEST(BaseSlide, InsertOutOfRangeIsRefusedWithItsLine) {
    VorlexaTest::LogCapture log;
    RecordingSlide parent, a, b, c;
    ASSERT_TRUE(parent.addSubSlide(&a));
    ASSERT_TRUE(parent.addSubSlide(&b));
    const int count = 2;
    for (int index : {-1, count + 1}) {
        SCOPED_TRACE(index);
        // Cleared for each index, so the count of one message below belongs to a single call.
        log.clear();
        EXPECT_FALSE(parent.insertSubSlide(index, &c));
        EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "insertSubSlide is failed : because index is out of range.!!!"));
        EXPECT_EQ(2u, parent.getSubSlides()->size());
        // A refused child must not be left pointing at a parent that does not list it.
        EXPECT_EQ(nullptr, c.getParent());
    }
    // The index 0 is valid here, so it is the null child alone that is refused.
    EXPECT_FALSE(parent.insertSubSlide(0, nullptr));
}

TEST(BaseSlide, InsertPlacesTheChildAtItsIndex) {
    struct Row {
        const char* name;
        int index;
        std::vector<int> order;  // positions of a, b, x after the insert
    };
    const Row rows[] = {
        {"first", 0, {1, 2, 0}},
        {"middle", 1, {0, 2, 1}},
        {"at the count appends", 2, {0, 1, 2}},
    };
    // Starts from the list a, b each time. The rows cover both ends of the valid range and the gap
    // between the two children.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingSlide parent, a, b, x;
        parent.addSubSlide(&a);
        parent.addSubSlide(&b);
        ASSERT_TRUE(parent.insertSubSlide(row.index, &x));
        EXPECT_EQ(&parent, x.getParent());
        // Turns the row's positions into a list of slides. For the middle row, 0, 2, 1 puts a in
        // slot 0, b in slot 2 and x in slot 1. Each row is a permutation of 0 to 2, so all three
        // slots are filled.
        const VXBaseSlide* expected[3];
        expected[row.order[0]] = &a;
        expected[row.order[1]] = &b;
        expected[row.order[2]] = &x;
        const VXBaseSlide::SlideList& list = *parent.getSubSlides();
        ASSERT_EQ(3u, list.size());
        for (int i = 0; i < 3; ++i) EXPECT_EQ(expected[i], list[i]) << i;
    }
}

// Tries to break the tree root > mid > leaf in several ways and expects it unchanged each time. A
// slide placed below itself would close the parent chain into a loop, and a recursive walk over
// the children would never end.
TEST(BaseSlide, DuplicatesAndCyclesAreRefused) {
    struct Row {
        const char* name;
        // Receives all three slides so that one signature fits every row; the lambdas leave the
        // ones they don't use unnamed.
        std::function<bool(RecordingSlide& root, RecordingSlide& mid, RecordingSlide& leaf)> attempt;
    };
    const Row rows[] = {
        {"add a listed child", [](RecordingSlide& r, RecordingSlide& m, RecordingSlide&) { return r.addSubSlide(&m); }},
        {"insert a listed child",
         [](RecordingSlide& r, RecordingSlide& m, RecordingSlide&) { return r.insertSubSlide(0, &m); }},
        {"add itself", [](RecordingSlide& r, RecordingSlide&, RecordingSlide&) { return r.addSubSlide(&r); }},
        {"insert itself", [](RecordingSlide& r, RecordingSlide&, RecordingSlide&) { return r.insertSubSlide(0, &r); }},
        {"add the parent", [](RecordingSlide& r, RecordingSlide& m, RecordingSlide&) { return m.addSubSlide(&r); }},
        {"add the grandparent",
         [](RecordingSlide& r, RecordingSlide&, RecordingSlide& l) { return l.addSubSlide(&r); }},
        {"insert the grandparent",
         [](RecordingSlide& r, RecordingSlide&, RecordingSlide& l) { return l.insertSubSlide(0, &r); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Built anew for each row, so an attempt that wrongly succeeded cannot spoil the rows
        // after it.
        RecordingSlide root, mid, leaf;
        ASSERT_TRUE(root.addSubSlide(&mid));
        ASSERT_TRUE(mid.addSubSlide(&leaf));
        EXPECT_FALSE(row.attempt(root, mid, leaf));
        // The refusal has to come before any change. The checks from here on cover every list and
        // every parent pointer, so a half-done link or a lost old parent is caught.
        EXPECT_EQ(1u, root.getSubSlides()->size());
        EXPECT_EQ(1u, mid.getSubSlides()->size());
        EXPECT_TRUE(leaf.getSubSlides()->empty());
        EXPECT_EQ(nullptr, root.getParent());
        EXPECT_EQ(&root, mid.getParent());
        EXPECT_EQ(&mid, leaf.getParent());
    }
}

// Adding a child that already has another parent moves it, with no separate removal by the caller.
// Both ways of joining are tried, since each has to take the child off its old list.
TEST(BaseSlide, ReparentedChildIsListedOnce) {
    for (bool insert : {false, true}) {
        SCOPED_TRACE(insert ? "insert" : "add");
        RecordingSlide first, second, child, other;
        // With one child already there, the two ways give different places: insert at 0 puts the
        // child in front, add puts it at index 1.
        second.addSubSlide(&other);
        ASSERT_TRUE(first.addSubSlide(&child));
        ASSERT_TRUE(insert ? second.insertSubSlide(0, &child) : second.addSubSlide(&child));
        // An entry left here would give the child two owners, with its parent pointer naming only
        // one of them.
        EXPECT_TRUE(first.getSubSlides()->empty());
        EXPECT_EQ(&second, child.getParent());
        EXPECT_EQ(2u, second.getSubSlides()->size());
        EXPECT_EQ(insert ? 0 : 1, second.getSlideIndex(&child));
    }
}

TEST(BaseSlide, RemovalErasesTheEntry) {
    VorlexaTest::LogCapture log;
    RecordingSlide parent, a, b, stranger;
    parent.addSubSlide(&a);
    parent.addSubSlide(&b);
    // The stranger was never added, so the call fails and logs, and the list stays as it was.
    EXPECT_FALSE(parent.removeSubSlide(&stranger));
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "VXBaseSlide::removeSubSlide : Failed to remove slide!!!"));
    EXPECT_TRUE(parent.removeSubSlide(&a));
    EXPECT_EQ(nullptr, a.getParent());
    // -1 is the answer for a slide that is not listed.
    EXPECT_EQ(-1, parent.getSlideIndex(&a));
    // b moves up from index 1 to 0. Indices held by a caller are out of date after a removal.
    EXPECT_EQ(0, parent.getSlideIndex(&b));

    b.removeFromSuperSlide();
    EXPECT_TRUE(parent.getSubSlides()->empty());
    EXPECT_EQ(nullptr, b.getParent());
    b.removeFromSuperSlide();  // no parent: nothing
    // A removed child can join again.
    EXPECT_TRUE(parent.addSubSlide(&a));
}

// Gives the source values that differ from the defaults in both groups of properties. The target
// then has to show defaults for the group that is left out and the source's values for the copied
// group.
TEST(BaseSlide, CopyKeepsTheTargetsOwnPivotShadowOpacityBlendAntiAliasingAndModel) {
    RecordingSlide source, target, child;
    source.addSubSlide(&child);
    source.setRegion(VXRect(1, 2, 30, 40));
    // With the region already set, this moves the source's position from 16, 22 to 1, 2.
    source.setPivotPoint(VXPoint(0, 0));
    source.setBlendType(VX_BLEND_ADD);
    source.setShadowOpacity(0.2f);
    source.setAntiAliasing(true);
    source.setModelPosition(VXVector3(1, 2, 3));
    source.setModelRotation(VXVector4(0, 1, 0, 0));
    source.setModelScale(VXVector3(2, 2, 2));
    source.setOpacity(0.3f);
    source.setDeformType(VX_DEFORM_TWIST);
    target.copyBaseProperties(source);
    // The copy bypasses the tags, so whoever needs the change reported has to do that separately.
    EXPECT_TRUE(target.tags.empty());
    EXPECT_EQ(VXPoint(0.5f, 0.5f), target.getPivotPoint());
    EXPECT_EQ(VX_BLEND_MULTIPLY, target.getBlendType());
    EXPECT_EQ(1.0f, target.getShadowOpacity());
    EXPECT_FALSE(target.getAntiAliasing());
    EXPECT_TRUE(same(VXVector3(0, 0, 0), target.getModelPosition()));
    EXPECT_TRUE(same(VXVector4(0, 0, 0, 1), target.getModelRotation()));
    EXPECT_TRUE(same(VXVector3(1, 1, 1), target.getModelScale()));
    EXPECT_EQ(VXRect(1, 2, 30, 40), target.getRegion());
    // Fits the source's pivot of 0, 0 but not the target's centred one, for which 16, 22 would
    // match the region. A later updateGeometryByRegion settles it.
    EXPECT_EQ(VXPoint(1, 2), target.getPosition());
    EXPECT_EQ(0.3f, target.getOpacity());
    EXPECT_EQ(VX_DEFORM_TWIST, target.getDeformType());
    // The child pointers come along; the caller fixes the tree.
    ASSERT_EQ(1u, target.getSubSlides()->size());
    EXPECT_EQ(&child, (*target.getSubSlides())[0]);
    // The child was added to the source, so the target gives up the borrowed pointer before the
    // slides on the stack are destroyed.
    target.getSubSlides()->clear();
}
