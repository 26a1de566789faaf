// The Java-facing slide's operations and the messages they post, applied by
// frames: posting setters, initial values, the model tree, explicit and
// implicit animation requests.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <android/log.h>

#include "Animation/VXAnimationSet.h"
#include "Animation/VXBasicAnimation.h"
#include "BaseType/VXImage.h"
#include "Render/VXRenderPatch.h"
#include "Render/VXTexture.h"
#include "Slide/VXSlideForInitProperty.h"
#include "Slide/VXSlideTextureContainer.h"
#include "VXFrameTestSupport.h"
#include "VXLogCapture.h"

using namespace VorlexaAnimation;
using VorlexaTest::FrameTest;

namespace {

// Each property is flattened to a list of doubles, so rectangles, colours, flags, enums and
// pointers compare with one operator. The map iterates in key order, which changedKeys() and
// keysWith() both rely on.
typedef std::map<std::string, std::vector<double>> Snapshot;

std::vector<double> values(const VXRect& r) { return {r.origin.x, r.origin.y, r.size.width, r.size.height}; }
std::vector<double> values(const VXPoint& p) { return {p.x, p.y}; }
std::vector<double> values(const VXColor& c) { return {c.r, c.g, c.b, c.a}; }
std::vector<double> values(const VXVector3& v) { return {v.x, v.y, v.z}; }
std::vector<double> values(const VXVector4& v) { return {v.x, v.y, v.z, v.w}; }
// Floats, bools and enums arrive here by implicit conversion, so true reads as 1 and an enum as
// its number. That is why the tables below write {1} or {2} for such properties. Widening a float
// to double is exact, so values like 0.25 can be compared with plain equality.
std::vector<double> values(double v) { return {v}; }
// Pointers are compared by address, not by content: two images with identical pixels still count
// as different, and null becomes 0.
std::vector<double> values(const void* p) { return {static_cast<double>(reinterpret_cast<uintptr_t>(p))}; }

// Every property of the record, by name.
Snapshot baseSnapshot(const VXBaseSlide& s) {
    // A property left out of this list is invisible to the tests that check that nothing else
    // changed, so a new property of the record needs an entry here as well as a row in a table.
    return {
        {"region", values(s.getRegion())},
        {"bounds", values(s.getBounds())},
        {"position", values(s.getPosition())},
        {"pivotPoint", values(s.getPivotPoint())},
        {"zPosition", values(s.getZPosition())},
        {"rotation", values(s.getRotation())},
        {"scale", values(s.getScale())},
        {"bgColor", values(s.getBgColor())},
        {"clipSubSlide", values(s.getClipSubSlide())},
        {"opacity", values(s.getOpacity())},
        {"hidden", values(s.getHidden())},
        {"holdOpacity", values(s.getHoldOpacity())},
        {"holdScale", values(s.getHoldScale())},
        {"capture", values(s.getCapture())},
        {"cornerRadius", values(s.getCornerRadius())},
        {"borderWidth", values(s.getBorderWidth())},
        {"borderColor", values(s.getBorderColor())},
        {"shadowColor", values(s.getShadowColor())},
        {"shadowRadius", values(s.getShadowRadius())},
        {"shadowOffset", values(s.getShadowOffset())},
        {"shadowOpacity", values(s.getShadowOpacity())},
        {"lightOpacity", values(s.getLightOpacity())},
        {"lightColor", values(s.getLightColor())},
        {"lightOffset", values(s.getLightOffset())},
        {"lightType", values(s.getLightType())},
        {"lightRadius", values(s.getLightRadius())},
        {"lightAngle", values(s.getLightAngle())},
        {"lightPower", values(s.getLightPower())},
        {"textureRegion", values(s.getTextureRegion())},
        {"backFaceTextureRegion", values(s.getBackFaceTextureRegion())},
        {"textureScaleFitRegion", values(s.getTextureScaleFitRegion())},
        {"deformRatio", values(s.getDeformRatio())},
        {"rteRatio", values(s.getRTERatio())},
        {"deformDirection", values(s.getDeformDirection())},
        {"deformType", values(s.getDeformType())},
        {"zOrderType", values(s.getZOrderType())},
        {"blendType", values(s.getBlendType())},
        {"antiAliasing", values(s.getAntiAliasing())},
        {"rtEffectType", values(s.getRTEffectType())},
        {"imageScaleType", values(s.getImageScaleType())},
        {"orthogonal", values(s.getOrthogonal())},
        {"customRTE", values(s.getCustomRTE())},
        {"modelPosition", values(s.getModelPosition())},
        {"modelRotation", values(s.getModelRotation())},
        {"modelScale", values(s.getModelScale())},
    };
}

// The four keys added here are the same names that drawnSnapshot() adds, so the key of a table row
// can be looked up in either kind of snapshot.
Snapshot modelSnapshot(const VXSlide& slide) {
    Snapshot s = baseSnapshot(slide);
    s["image"] = values(slide.getImage());
    s["backFaceImage"] = values(slide.getBackFaceImage());
    s["backFaceFlip"] = values(slide.getBackFaceImageFlip());
    s["backFaceClear"] = values(slide.getBackFaceImageClear());
    return s;
}

// A slide with no texture and a texture with no image both give null, so a cleared image reads as
// 0 in a snapshot.
const void* imageOf(const VXTexture* texture) { return texture != nullptr ? texture->getImage() : nullptr; }

// The drawn copy, its images and the flags its render state took from the node.
Snapshot drawnSnapshot(const VXSlide& slide) {
    // The base properties come straight from the beamed slide, but the two back face flags come
    // from the node's outfit, which follows only when the node resolves. A test that looks at
    // those flags has to cause that resolve first.
    const VXBeamedSlide& beamed = *slide.getBeamedSlide();
    const VXProjectionSlide& node = *beamed.getProjectionSlide();
    Snapshot s = baseSnapshot(beamed);
    s["image"] = values(imageOf(node.getTextureContainer()->getTexture()));
    s["backFaceImage"] = values(imageOf(node.getTextureContainer()->getBackFaceTexture()));
    s["backFaceFlip"] = values(node.getOutfit()->mBackFaceImageFlip);
    s["backFaceClear"] = values(node.getOutfit()->mBackFaceImageClear);
    return s;
}

// The keys whose values differ.
std::vector<std::string> changedKeys(const Snapshot& before, const Snapshot& after) {
    // Walks the later snapshot and looks each key up in the earlier one. at() throws for a key the
    // earlier one lacks, so both must be of the same kind, model with model or drawn with drawn.
    // The result comes out sorted because the map is.
    std::vector<std::string> keys;
    for (const auto& entry : after) {
        if (before.at(entry.first) != entry.second) keys.push_back(entry.first);
    }
    return keys;
}

// The keys a change is to leave different: its own and those that move with it, in key order.
std::vector<std::string> keysWith(const char* key, std::vector<std::string> alsoChanged) {
    // The list is taken by value, so the table row stays untouched. Sorting matches the order of
    // changedKeys(): "image" with its two followers becomes image, textureRegion,
    // textureScaleFitRegion, and the two vectors can be compared directly.
    alsoChanged.push_back(key);
    std::sort(alsoChanged.begin(), alsoChanged.end());
    return alsoChanged;
}

// The tolerance absorbs float rounding, mainly in rotations that are turned into quaternions. The
// size check keeps the loop from reading past the shorter list, but a fatal failure leaves only
// this helper, and the calling test goes on.
void expectNear(const std::vector<double>& expected, const std::vector<double>& actual, const std::string& what) {
    ASSERT_EQ(expected.size(), actual.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(expected[i], actual[i], 1e-5) << what << "[" << i << "]";
}

const VXMessage& lastPosted() {
    // The returned reference is to one static copy that the next call overwrites, so use it at
    // once. back() on an empty queue is undefined: a message must be waiting, which means calling
    // this after the setter and before the frame that drains the queue.
    static VXMessage last;
    last = VXMessageHandler::getInstance()->getIncomingQueue().back();
    return last;
}

std::vector<int> postedCodes() {
    // Reads the waiting messages in posting order without taking them, so a later frame still
    // applies them.
    std::vector<int> codes;
    for (const VXMessage& m : VXMessageHandler::getInstance()->getIncomingQueue()) codes.push_back(m.mMessage);
    return codes;
}

// An image with real pixels, so that a frame uploads it.
struct PixelImage {
    // 4 x 4 pixels of 4 bytes make 64 bytes, and a row of 4 pixels gives the stride of 16.
    PixelImage() : pixels(4 * 4 * 4, 0xff) {
        image.setWidth(4);
        image.setHeight(4);
        image.setStride(16);
        image.setFormat(VX_IMAGE_FORMAT_RGBA8888);
        image.setPixels(pixels.data());
    }
    // Declared before the image, so the buffer is built first and destroyed last, and the pointer
    // handed to the image does not dangle. Copying this struct would leave the copy's image with a
    // pointer into the other object's buffer.
    std::vector<unsigned char> pixels;
    VXImage image;
};

// Counts children in the drawn tree, which may differ from the model's list until a frame has
// applied the add and remove messages.
size_t drawnChildCount(const VXSlide* slide) { return slide->getBeamedSlide()->getSubSlides()->size(); }

}  // namespace

// A posting setter does two things at once: it writes the model and queues a message. The drawn
// copy must stay as it was until the next frame, so each row takes snapshots of both sides before
// the setter, after it and after the frame.
TEST_F(FrameTest, EveryPostingSetterPostsItsCodeWritesTheModelAndChangesOnlyItsDrawnProperty) {
    PixelImage front;
    PixelImage back;
    // The setters for the two images capture front and back by reference, so those objects have to
    // live until the table is done.
    struct Row {
        const char* name;
        int code;
        std::function<void(VXSlide&)> set;
        const char* key;
        std::vector<double> value;
        // Written with it: the regions that follow an image.
        std::vector<std::string> alsoChanged;
    };
    // Each value must differ from what a new slide starts with, otherwise changedKeys() would come
    // back empty. This is why setOrthogonal and setBackFaceImageFlip are given false: both start
    // as true. The codes are written as numbers on purpose here, so a renumbered message shows up.
    // Code 37 is absent because it belongs to property type 25, texture scale fit region.
    const std::vector<Row> rows = {
        {"setClipSubSlide", 23, [](VXSlide& s) { s.setClipSubSlide(true); }, "clipSubSlide", {1}, {}},
        {"setHidden", 24, [](VXSlide& s) { s.setHidden(true); }, "hidden", {1}, {}},
        {"setZOrderType", 25, [](VXSlide& s) { s.setZOrderType(VX_ZORDER_TOPMOST); }, "zOrderType", {2}, {}},
        {"setDeformType", 26, [](VXSlide& s) { s.setDeformType(VX_DEFORM_PAGE); }, "deformType", {1}, {}},
        {"setDeformDirection", 27, [](VXSlide& s) { s.setDeformDirection(VX_DEFORM_DIR_MIRROR); },
         "deformDirection", {2}, {}},
        {"setOrthogonal", 28, [](VXSlide& s) { s.setOrthogonal(false); }, "orthogonal", {0}, {}},
        {"setCustomRTE", 29, [](VXSlide& s) { s.setCustomRTE(true); }, "customRTE", {1}, {}},
        {"setHoldOpacity", 30, [](VXSlide& s) { s.setHoldOpacity(true); }, "holdOpacity", {1}, {}},
        {"setHoldScale", 31, [](VXSlide& s) { s.setHoldScale(true); }, "holdScale", {1}, {}},
        {"setCapture", 32, [](VXSlide& s) { s.setCapture(true); }, "capture", {1}, {}},
        {"setBlendType", 33, [](VXSlide& s) { s.setBlendType(VX_BLEND_ADD); }, "blendType", {1}, {}},
        {"setAntiAliasing", 34, [](VXSlide& s) { s.setAntiAliasing(true); }, "antiAliasing", {1}, {}},
        // The effect type is copied alone: the light type stays.
        {"setRTEffectType", 35, [](VXSlide& s) { s.setRTEffectType(VX_RTE_RIPPLE); }, "rtEffectType", {1}, {}},
        {"setImageScaleType", 36, [](VXSlide& s) { s.setImageScaleType(VX_IMAGESCALE_NATURAL_CENTER); },
         "imageScaleType", {5}, {}},
        {"setLightType", 38, [](VXSlide& s) { s.setLightType(2); }, "lightType", {2}, {}},
        {"setImage", 45, [&](VXSlide& s) { s.setImage(&front.image); }, "image", values(&front.image),
         {"textureRegion", "textureScaleFitRegion"}},
        {"setBackFaceImage", 46, [&](VXSlide& s) { s.setBackFaceImage(&back.image); }, "backFaceImage",
         values(&back.image), {"backFaceTextureRegion"}},
        {"setBackFaceImageFlip", 47, [](VXSlide& s) { s.setBackFaceImageFlip(false); }, "backFaceFlip", {0}, {}},
        {"setBackFaceImageClear", 48, [](VXSlide& s) { s.setBackFaceImageClear(true); }, "backFaceClear", {1}, {}},
    };
    // A row lost in an edit would otherwise go unnoticed, since the loop passes for however many
    // rows it finds.
    ASSERT_EQ(19u, rows.size());
    VXSlide* root = makeRoot(VXRect(0, 0, 64, 64));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new slide for each row keeps the change of one row out of the next row's baseline. The
        // frame that follows drains the messages of its creation, so the last message seen
        // afterwards comes from the setter.
        VXSlide* slide = makeSlide(root, VXRect(4, 4, 20, 10));
        commitAndDraw();
        const Snapshot modelBefore = modelSnapshot(*slide);
        const Snapshot drawnBefore = drawnSnapshot(*slide);
        row.set(*slide);
        EXPECT_EQ(row.code, lastPosted().mMessage);
        EXPECT_EQ(slide, lastPosted().mSlide);
        EXPECT_EQ(row.value, modelSnapshot(*slide).at(row.key)) << "the model holds it before any frame";
        // In the model an image changes only its own key. The texture regions that follow an image
        // move in the drawn copy, so alsoChanged is used for the second comparison and not for
        // this one.
        EXPECT_EQ(std::vector<std::string>{row.key}, changedKeys(modelBefore, modelSnapshot(*slide)));
        EXPECT_EQ(drawnBefore, drawnSnapshot(*slide)) << "nothing reaches the drawn copy before the frame";
        // A copy of the unchanged region makes the node resolve, so its flags show.
        slide->setImplicitAnimation(VXPropertyAnimation::REGION, 0, 0, 1, 0, 0);
        commitAndDraw();
        const Snapshot drawnAfter = drawnSnapshot(*slide);
        EXPECT_EQ(row.value, drawnAfter.at(row.key));
        // Besides the expected value, this catches a message handler that copies too much: any
        // other property that moved would appear as an extra key.
        EXPECT_EQ(keysWith(row.key, row.alsoChanged), changedKeys(drawnBefore, drawnAfter));
        destroyNow(slide);
    }
    destroyNow(root);
}

// These properties differ from the posting ones: their setters write only the model. The drawn
// copy follows when an implicit animation is requested, and with a duration of 0 that request
// copies the value instead of starting an animation.
TEST_F(FrameTest, EveryContinuousPropertyRequestedWithoutADurationCopiesTheModelValue) {
    struct Row {
        int type;
        std::function<void(VXSlide&)> set;
        const char* key;
        std::vector<double> value;
        // Moved with it by the geometry rules.
        std::vector<std::string> alsoChanged;
    };
    // About 0.7071, the sine and cosine of 45 degrees, which is half of 90. Rotations are given as
    // degrees about x, y and z and read back as a quaternion, so 90 about z becomes (0, 0, 0.7071,
    // 0.7071).
    const double half = std::sqrt(0.5);
    // Region, bounds, position and pivot are tied together. With the pivot in the middle, the
    // region (4, 4, 20, 10) has its position at (14, 9). Setting the region moves bounds and
    // position, setting bounds or position moves the region, and setting the pivot leaves the
    // region in place and moves the position.
    const std::vector<Row> rows = {
        {1, [](VXSlide& s) { s.setRegion(VXRect(1, 2, 30, 40)); }, "region", {1, 2, 30, 40}, {"bounds", "position"}},
        {2, [](VXSlide& s) { s.setBounds(VXRect(0, 0, 30, 40)); }, "bounds", {0, 0, 30, 40}, {"region"}},
        {3, [](VXSlide& s) { s.setPosition(VXPoint(50, 60)); }, "position", {50, 60}, {"region"}},
        {4, [](VXSlide& s) { s.setPivotPoint(VXPoint(0, 0)); }, "pivotPoint", {0, 0}, {"position"}},
        {5, [](VXSlide& s) { s.setZPosition(7); }, "zPosition", {7}, {}},
        {6, [](VXSlide& s) { s.setRotation(VXVector4(0, 0, 90, 0)); }, "rotation", {0, 0, half, half}, {}},
        {7, [](VXSlide& s) { s.setScale(VXVector3(2, 3, 4)); }, "scale", {2, 3, 4}, {}},
        {8, [](VXSlide& s) { s.setBgColor(VXColor(0.5f, 0.25f, 0, 1)); }, "bgColor", {0.5, 0.25, 0, 1}, {}},
        {9, [](VXSlide& s) { s.setOpacity(0.25f); }, "opacity", {0.25}, {}},
        {10, [](VXSlide& s) { s.setCornerRadius(3); }, "cornerRadius", {3}, {}},
        {11, [](VXSlide& s) { s.setBorderWidth(2); }, "borderWidth", {2}, {}},
        {12, [](VXSlide& s) { s.setBorderColor(VXColor(0, 1, 0, 1)); }, "borderColor", {0, 1, 0, 1}, {}},
        {13, [](VXSlide& s) { s.setShadowRadius(4); }, "shadowRadius", {4}, {}},
        {14, [](VXSlide& s) { s.setShadowColor(VXColor(0, 0, 1, 0.5f)); }, "shadowColor", {0, 0, 1, 0.5}, {}},
        {15, [](VXSlide& s) { s.setShadowOpacity(0.5f); }, "shadowOpacity", {0.5}, {}},
        {16, [](VXSlide& s) { s.setShadowOffset(VXPoint(3, 4)); }, "shadowOffset", {3, 4}, {}},
        {17, [](VXSlide& s) { s.setTextureRegion(VXRect(1, 1, 2, 2)); }, "textureRegion", {1, 1, 2, 2}, {}},
        {18, [](VXSlide& s) { s.setBackFaceTextureRegion(VXRect(2, 2, 3, 3)); }, "backFaceTextureRegion",
         {2, 2, 3, 3}, {}},
        {19, [](VXSlide& s) { s.setLightRadius(0.75f); }, "lightRadius", {0.75}, {}},
        {20, [](VXSlide& s) { s.setLightColor(VXColor(1, 0, 0, 1)); }, "lightColor", {1, 0, 0, 1}, {}},
        {21, [](VXSlide& s) { s.setLightOpacity(0.5f); }, "lightOpacity", {0.5}, {}},
        {22, [](VXSlide& s) { s.setLightAngle(1.5f); }, "lightAngle", {1.5}, {}},
        {23, [](VXSlide& s) { s.setLightOffset(VXPoint(0.25f, 0.25f)); }, "lightOffset", {0.25, 0.25}, {}},
        {24, [](VXSlide& s) { s.setLightPower(2); }, "lightPower", {2}, {}},
        {25, [](VXSlide& s) { s.setTextureScaleFitRegion(VXRect(0, 0, 5, 5)); }, "textureScaleFitRegion",
         {0, 0, 5, 5}, {}},
        {27, [](VXSlide& s) { s.setDeformRatio(VXVector3(0.5f, 0, 1)); }, "deformRatio", {0.5, 0, 1}, {}},
        {28, [](VXSlide& s) { s.setRTERatio(VXVector3(1, 2, 3)); }, "rteRatio", {1, 2, 3}, {}},
        {29, [](VXSlide& s) { s.setModelPosition(VXVector3(4, 5, 6)); }, "modelPosition", {4, 5, 6}, {}},
        {30, [](VXSlide& s) { s.setModelRotation(VXVector4(90, 0, 0, 0)); }, "modelRotation", {half, 0, 0, half},
         {}},
        {31, [](VXSlide& s) { s.setModelScale(VXVector3(3, 3, 3)); }, "modelScale", {3, 3, 3}, {}},
    };
    ASSERT_EQ(30u, rows.size());
    VXSlide* root = makeRoot(VXRect(0, 0, 64, 64));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        VXSlide* slide = makeSlide(root, VXRect(4, 4, 20, 10));
        commitAndDraw();
        const Snapshot drawnBefore = drawnSnapshot(*slide);
        row.set(*slide);
        EXPECT_TRUE(VXMessageHandler::getInstance()->getIncomingQueue().empty()) << "a model setter posts nothing";
        // The arguments are property type, interpolator, duration, repeat count, start offset and
        // auto reverse. The duration of 0 is what turns the request into a copy.
        slide->setImplicitAnimation(row.type, 0, 0, 1, 0, 0);
        EXPECT_EQ(VXSlide::messageCodeOf(row.type), lastPosted().mMessage);
        commitAndDraw();
        EXPECT_FALSE(drawn(slide)->isAnimating());
        const Snapshot drawnAfter = drawnSnapshot(*slide);
        // Compared with a tolerance, unlike the flags and enums of the test above, because the
        // rotation rows go through sines and cosines in float.
        expectNear(row.value, drawnAfter.at(row.key), row.key);
        EXPECT_EQ(keysWith(row.key, row.alsoChanged), changedKeys(drawnBefore, drawnAfter));
        destroyNow(slide);
    }
    destroyNow(root);
}

TEST_F(FrameTest, AnImageMarksTheFrameHandledOnlyWithPixels) {
    // An image that has a size but no pixel buffer still becomes the slide's image, yet there is
    // nothing to upload, so the frame must not report it as handled.
    VXSlide* root = makeRoot(VXRect(0, 0, 64, 64));
    PixelImage withPixels;
    VXImage withoutPixels;
    withoutPixels.setWidth(2);
    withoutPixels.setHeight(2);
    root->setImage(&withoutPixels);
    commitAndDraw();
    EXPECT_EQ(&withoutPixels, imageOf(drawn(root)->getProjectionSlide()->getTextureContainer()->getTexture()));
    EXPECT_FALSE(manager()->isImageHandled());
    root->setImage(&withPixels.image);
    commitAndDraw();
    EXPECT_TRUE(manager()->isImageHandled());
    // A frame with no new message is enough to drop the flag, so it describes the latest frame
    // only and must be read before the next one is drawn.
    manager()->drawFrame(true);
    EXPECT_FALSE(manager()->isImageHandled()) << "cleared by every frame";
    // Clearing has to take away the texture itself, not merely its image, since imageOf() would
    // give null in both cases.
    root->setImage(nullptr);
    commitAndDraw();
    EXPECT_EQ(nullptr, drawn(root)->getProjectionSlide()->getTextureContainer()->getTexture());
    destroyNow(root);
}

// The report goes up through the hook the surface init installs: once per frame
// that consumed an image, and only while the update listener is on.
TEST_F(FrameTest, AFrameThatConsumedAnImageCallsTheUpdateHookWhileTheListenerIsOn) {
    // A static can be used by a lambda that captures nothing. It is set to 0 again below because a
    // static keeps its value when the test is run more than once in one process.
    static int updates = 0;
    updates = 0;
    manager()->setUpdateHook([] { ++updates; });
    VXSlide* root = makeRoot(VXRect(0, 0, 64, 64));
    // Two images, so the row with the listener on hands over a new one and does not depend on what
    // setting the same image again would do.
    PixelImage first, second;
    struct Row {
        const char* proves;
        bool listener;
        VXImage* image;
        int updates;
    };
    // The order matters: the second image arrives after the first was consumed with the listener
    // off, so a report saved up from the first row would show as a count of 2.
    const Row rows[] = {
        {"an image with the listener off: no report", false, &first.image, 0},
        {"an image with the listener on: one report", true, &second.image, 1},
        {"a frame without an image: no report", true, nullptr, 0},
    };
    for (const Row& row : rows) {
        // Reset before each row, so that the number counted belongs to that row's single frame.
        updates = 0;
        manager()->enableUpdateListener(row.listener);
        if (row.image != nullptr) root->setImage(row.image);
        commitAndDraw();
        EXPECT_EQ(row.updates, updates) << row.proves;
    }
    manager()->enableUpdateListener(false);
    // The drawn side lets go of the image only when a frame applies the message, so the frame and
    // the destruction come before the images on this stack go out of scope.
    root->setImage(nullptr);
    commitAndDraw();
    destroyNow(root);
}

TEST_F(FrameTest, AnImageGivenToADrawnSlideReachesItsRenderStateAndPatchInTheNextFrame) {
    // Each row follows the one before on the same drawn slide, in a batch that changes nothing else.
    VXImage wide;
    wide.setWidth(8);
    wide.setHeight(2);
    VXImage square;
    // Neither image has pixels: the texture region is worked out from the width and height alone.
    square.setWidth(4);
    square.setHeight(4);
    struct Row {
        const char* name;
        VXImage* image;
        VXRect region;
    };
    // The regions are in image pixels, starting at the origin. With no image the region returns to
    // the unit rectangle, and the last row proves that a cleared slide can take an image again.
    const Row rows[] = {
        {"an 8 x 2 image", &wide, VXRect(0, 0, 8, 2)},
        {"replaced by a 4 x 4 one", &square, VXRect(0, 0, 4, 4)},
        {"cleared", nullptr, VXRect(0, 0, 1, 1)},
        {"given again", &wide, VXRect(0, 0, 8, 2)},
    };
    VXSlide* root = makeRoot(VXRect(0, 0, 64, 64));
    VXSlide* slide = makeSlide(root, VXRect(4, 4, 20, 10));
    commitAndDraw();
    // A second frame with nothing posted, so that whatever the rows see afterwards was caused by
    // the image and not by the slide's first drawing.
    manager()->drawFrame(true);
    // Fetched once and used for the whole loop: replacing or clearing an image works on the same
    // node, and only its patch and texture change.
    const VXProjectionSlide* node = drawn(slide)->getProjectionSlide();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        slide->setImage(row.image);
        commitAndDraw();
        EXPECT_EQ(row.region, outfitOf(slide)->mTextureRegion);
        // Stretched over the whole slide.
        EXPECT_EQ(VXRect(0, 0, 1, 1), outfitOf(slide)->mTexturePlacement);
        ASSERT_NE(nullptr, node->getRenderPatch());
        // With an image the patch must refer to the node's own container, and without one to none.
        // A patch kept from the row before would fail when the image is cleared or given again.
        const VXSlideTextureContainer* shown = row.image != nullptr ? node->getTextureContainer() : nullptr;
        EXPECT_EQ(shown, node->getRenderPatch()->getTextureContainer()) << "the patch was built again";
    }
    destroyNow(slide);
    destroyNow(root);
}

// An initial value set through an init call is where an implicit animation starts, in place of the
// value currently drawn. Each row uses a different property, and the duration of 1000 leaves the
// animation at its start when the first frame is checked.
TEST_F(FrameTest, AnImplicitAnimationStartsFromTheInitialValueOfEveryInitOperation) {
    struct Row {
        int type;
        std::function<void(VXSlide&)> init;
        const char* key;
        std::vector<double> value;
    };
    const double half = std::sqrt(0.5);
    // These are the types of the copy test without type 2, since bounds have no row here. The
    // rotation row passes 5 as its fourth component and still expects the plain 90 degree
    // quaternion, so that component has no influence on the result.
    const std::vector<Row> rows = {
        {1, [](VXSlide& s) { s.initRegion(VXRect(1, 2, 3, 4)); }, "region", {1, 2, 3, 4}},
        {3, [](VXSlide& s) { s.initPosition(VXPoint(5, 6)); }, "position", {5, 6}},
        {4, [](VXSlide& s) { s.initPivotPoint(VXPoint(0.25f, 0.75f)); }, "pivotPoint", {0.25, 0.75}},
        {5, [](VXSlide& s) { s.initZPosition(7); }, "zPosition", {7}},
        {6, [](VXSlide& s) { s.initRotation(VXVector4(0, 0, 90, 5)); }, "rotation", {0, 0, half, half}},
        {7, [](VXSlide& s) { s.initScale(VXVector3(2, 3, 4)); }, "scale", {2, 3, 4}},
        {8, [](VXSlide& s) { s.initBgColor(VXColor(0.5f, 0.25f, 0, 1)); }, "bgColor", {0.5, 0.25, 0, 1}},
        {9, [](VXSlide& s) { s.initOpacity(0.25f); }, "opacity", {0.25}},
        {10, [](VXSlide& s) { s.initCornerRadius(3); }, "cornerRadius", {3}},
        {11, [](VXSlide& s) { s.initBorderWidth(2); }, "borderWidth", {2}},
        {12, [](VXSlide& s) { s.initBorderColor(VXColor(0, 1, 0, 1)); }, "borderColor", {0, 1, 0, 1}},
        {13, [](VXSlide& s) { s.initShadowRadius(4); }, "shadowRadius", {4}},
        {14, [](VXSlide& s) { s.initShadowColor(VXColor(0, 0, 1, 0.5f)); }, "shadowColor", {0, 0, 1, 0.5}},
        {15, [](VXSlide& s) { s.initShadowOpacity(0.5f); }, "shadowOpacity", {0.5}},
        {16, [](VXSlide& s) { s.initShadowOffset(VXPoint(3, 4)); }, "shadowOffset", {3, 4}},
        {17, [](VXSlide& s) { s.initTextureRegion(VXRect(1, 1, 2, 2)); }, "textureRegion", {1, 1, 2, 2}},
        {18, [](VXSlide& s) { s.initBackFaceTextureRegion(VXRect(2, 2, 3, 3)); }, "backFaceTextureRegion",
         {2, 2, 3, 3}},
        {19, [](VXSlide& s) { s.initLightRadius(0.75f); }, "lightRadius", {0.75}},
        {20, [](VXSlide& s) { s.initLightColor(VXColor(1, 0, 0, 1)); }, "lightColor", {1, 0, 0, 1}},
        {21, [](VXSlide& s) { s.initLightOpacity(0.5f); }, "lightOpacity", {0.5}},
        {22, [](VXSlide& s) { s.initLightAngle(1.5f); }, "lightAngle", {1.5}},
        {23, [](VXSlide& s) { s.initLightOffset(VXPoint(0.25f, 0.25f)); }, "lightOffset", {0.25, 0.25}},
        {24, [](VXSlide& s) { s.initLightPower(2); }, "lightPower", {2}},
        {25, [](VXSlide& s) { s.initTextureScaleFitRegion(VXRect(0, 0, 5, 5)); }, "textureScaleFitRegion",
         {0, 0, 5, 5}},
        {27, [](VXSlide& s) { s.initDeformRatio(VXVector3(0.5f, 0, 1)); }, "deformRatio", {0.5, 0, 1}},
        {28, [](VXSlide& s) { s.initRTERatio(VXVector3(1, 2, 3)); }, "rteRatio", {1, 2, 3}},
        {29, [](VXSlide& s) { s.initModelPosition(VXVector3(4, 5, 6)); }, "modelPosition", {4, 5, 6}},
        {30, [](VXSlide& s) { s.initModelRotation(VXVector4(90, 0, 0, 0)); }, "modelRotation", {half, 0, 0, half}},
        {31, [](VXSlide& s) { s.initModelScale(VXVector3(3, 3, 3)); }, "modelScale", {3, 3, 3}},
    };
    ASSERT_EQ(29u, rows.size());
    VXSlide* root = makeRoot(VXRect(0, 0, 64, 64));
    // Each row keeps its own slide alive, so one frame starts all the animations and the results
    // can be checked together afterwards.
    std::vector<VXSlide*> slides;
    for (const Row& row : rows) {
        VXSlide* slide = makeSlide(root, VXRect(10, 10, 20, 20));
        row.init(*slide);
        EXPECT_TRUE(slide->hasInitValue(row.type)) << row.key;
        // The model and the drawn copy hold other values, which the first update overrides.
        slide->setImplicitAnimation(row.type, 0, 1000, 1, 0, 0);
        slides.push_back(slide);
    }
    commitAndDraw();
    for (size_t i = 0; i < rows.size(); ++i) {
        // Without a running animation the comparison below would only look at a copied value, so
        // the test stops here if none was started.
        ASSERT_TRUE(drawn(slides[i])->isAnimating()) << rows[i].key;
        expectNear(rows[i].value, drawnSnapshot(*slides[i]).at(rows[i].key), rows[i].key);
        // The initial value stays for every later animation of the property.
        EXPECT_TRUE(slides[i]->hasInitValue(rows[i].type));
    }
    for (VXSlide* slide : slides) VXSlide::destroySlide(slide);
    destroyNow(root);
}

TEST_F(FrameTest, InitialOpacityIsTheStartEveryTime) {
    VXSlide* root = makeRoot(VXRect(0, 0, 64, 64));
    root->initOpacity(0.2f);
    root->setOpacity(1.0f);
    // Two rounds are needed. The first ends with a drawn opacity of 1, so a second start at 0.2
    // can come only from the stored initial value, which shows that starting an animation does not
    // use it up.
    for (int round = 0; round < 2; ++round) {
        root->setImplicitAnimation(VXPropertyAnimation::OPACITY, 0, 100, 1, 0, 0);
        commitAndDraw();
        EXPECT_NEAR(0.2f, drawn(root)->getOpacity(), 1e-6f) << round;
        // Exactly the duration, so the value has arrived at the model's 1.0 without any rounding
        // left over. The shorter frame after it separates the end of this round from the next
        // request.
        drawAfter(100);
        EXPECT_EQ(1.0f, drawn(root)->getOpacity());
        drawAfter(16);
    }
    // The init holder keeps its fields without the setters' geometry rules.
    root->initRegion(VXRect(0, 0, 10, 10));
    // On a slide the region (0, 0, 10, 10) with its pivot in the middle would move the position to
    // 5. The holder still says 0 because it stores the region alone.
    EXPECT_EQ(0.0f, root->getInitHolder()->getPosition().x);
    destroyNow(root);
}

// The range covers the indices from start up to, but not including, start + count, and only its
// overlap with 0 to 4 is removed. For start -1 and count 2 that is -1 and 0, so only A goes. For
// start 3 and count 10 it is D and E.
TEST_F(FrameTest, RemoveSlidesTakesExactlyTheChildrenInTheRange) {
    struct Row {
        const char* name;
        int start;
        int count;
        std::string left;
    };
    // The rows with INT_MAX are there for the sum: 1 + INT_MAX does not fit in an int. A wrapped,
    // negative end would remove nothing, while the expected result is that B to E go.
    const Row rows[] = {
        {"first three", 0, 3, "DE"},
        {"two from the second", 1, 2, "ADE"},
        {"a range starting before the list", -1, 2, "BCDE"},
        {"the last one", 4, 1, "ABCD"},
        {"past the end", 3, 10, "ABC"},
        {"starting at the count", 5, 1, "ABCDE"},
        {"beyond", 7, 2, "ABCDE"},
        {"nothing", 2, 0, "ABCDE"},
        {"a negative count", 2, -1, "ABCDE"},
        {"a range ending before the list", -5, 3, "ABCDE"},
        {"an overflowing range", 1, INT_MAX, "A"},
        {"the largest start", INT_MAX, INT_MAX, "ABCDE"},
    };
    VXSlide* root = makeRoot(VXRect(0, 0, 64, 64));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        VXSlide* parent = makeSlide(root, VXRect(0, 0, 50, 10));
        // Ordered by address, not by letter, so the strings below are built by walking the child
        // lists and using this map only to find a name.
        std::map<VXSlide*, char> names;
        for (char name = 'A'; name <= 'E'; ++name) names[makeSlide(parent, VXRect(name * 2, 0, 2, 2))] = name;
        commitAndDraw();
        parent->removeSlides(row.start, row.count);
        std::string model;
        // A child that is not one of the five would add a zero character to the string, and the
        // comparison would fail.
        for (VXBaseSlide* child : *parent->getSubSlides()) model += names[static_cast<VXSlide*>(child)];
        EXPECT_EQ(row.left, model);
        commitAndDraw();
        std::string beamed;
        // The drawn list holds beamed slides, not model slides, so each child is matched against
        // the drawn counterpart of the named ones. This also checks that the remaining children
        // kept their order.
        for (VXBaseSlide* child : *drawn(parent)->getSubSlides()) {
            for (const auto& entry : names) {
                if (drawn(entry.first) == child) beamed += entry.second;
            }
        }
        EXPECT_EQ(row.left, beamed) << "the drawn tree follows";
        // Removing a slide from its parent does not destroy it. The five are destroyed here
        // whether or not the row removed them.
        for (const auto& entry : names) VXSlide::destroySlide(entry.first);
        destroyNow(parent);
    }
    destroyNow(root);
}

TEST_F(FrameTest, RemovingByIndexAndAll) {
    VXSlide* root = makeRoot(VXRect(0, 0, 64, 64));
    std::vector<VXSlide*> children;
    for (int i = 0; i < 5; ++i) children.push_back(makeSlide(root, VXRect(i * 4, 0, 4, 4)));
    commitAndDraw();
    // With five children, 5 and -1 are the first indices outside the list at either end. They must
    // change nothing and post nothing.
    root->removeSlideAt(5);
    root->removeSlideAt(-1);
    EXPECT_TRUE(VXMessageHandler::getInstance()->getIncomingQueue().empty());
    root->removeSlideAt(4);
    EXPECT_EQ(4u, root->getSubSlides()->size());
    // The message is posted for the parent, and the removed child travels as its pointer argument.
    EXPECT_EQ(children[4], lastPosted().argPointer<VXSlide>());
    root->removeAllSlides();
    EXPECT_TRUE(root->getSubSlides()->empty());
    // One message for index 4 and one for each of the four children left make five removals. There
    // is no single message for clearing the list.
    EXPECT_EQ((std::vector<int>{3, 3, 3, 3, 3}), postedCodes());
    commitAndDraw();
    EXPECT_EQ(0u, drawnChildCount(root));
    for (VXSlide* child : children) VXSlide::destroySlide(child);
    destroyNow(root);
}

TEST_F(FrameTest, AChildWithAnotherParentLeavesItFirstAndLoopsAreRefused) {
    VXSlide* root = makeRoot(VXRect(0, 0, 64, 64));
    VXSlide* first = makeSlide(root, VXRect(0, 0, 20, 20));
    VXSlide* second = makeSlide(root, VXRect(20, 0, 20, 20));
    VXSlide* child = makeSlide(first, VXRect(1, 1, 5, 5));
    commitAndDraw();

    // The child still belongs to first here. Adding it elsewhere must post the removal before the
    // addition, because the frame applies messages in order and the drawn child would otherwise be
    // added while it still has its old parent.
    second->addModelSlide(child);
    // Copied out of the queue, since the frame below drains it.
    const std::vector<VXMessage> posted = VXMessageHandler::getInstance()->getIncomingQueue();
    ASSERT_EQ(2u, posted.size());
    EXPECT_EQ(SM_REMOVE_SLIDE, posted[0].mMessage);
    EXPECT_EQ(first, posted[0].mSlide);
    EXPECT_EQ(SM_ADD_SLIDE, posted[1].mMessage);
    EXPECT_EQ(second, posted[1].mSlide);
    EXPECT_EQ(second, child->getParent());
    EXPECT_TRUE(first->getSubSlides()->empty());
    commitAndDraw();
    EXPECT_EQ(drawn(second), drawn(child)->getParent());
    EXPECT_EQ(0u, drawnChildCount(first));
    // Three trees have to agree after the frame: the model, the beamed slides and the projection
    // slides that are drawn.
    EXPECT_EQ(drawn(second)->getProjectionSlide(), drawn(child)->getProjectionSlide()->getParent());

    VorlexaTest::LogCapture log;
    // At this point root holds second and second holds child. The first call would make a slide
    // its own parent, and the next would put root below its own descendant. Both are refused with
    // the same message, hence the count of 2.
    second->addModelSlide(second);
    child->addModelSlide(root);
    second->addModelSlide(nullptr);
    second->addModelSlide(child);  // already there
    EXPECT_EQ(2u, log.count(ANDROID_LOG_ERROR, "VXSlide::addSubSlide : a slide cannot hold itself or an ancestor !!!"));
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "VXSlide::addSubSlide : slide is NULL !!!"));
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "VXSlide::addSubSlide : failed to add slide!!!"));
    EXPECT_TRUE(VXMessageHandler::getInstance()->getIncomingQueue().empty()) << "nothing refused is posted";
    // The child moved to second above, so first no longer has it and the removal can only log an
    // error.
    first->removeModelSlide(child);
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "VXSlide::removeSlide : VXBaseSlide::removeSubSlide() !!!"));

    // Inserting at an index: the drawn order follows.
    first->addModelSlide(child, 0);
    VXSlide* front = makeSlide(nullptr, VXRect(0, 0, 2, 2));
    // Index 0 is already taken by child, so front pushes it to index 1. The index travels in the
    // second argument of the message.
    first->addModelSlide(front, 0);
    EXPECT_EQ(SM_INSERT_SLIDE, lastPosted().mMessage);
    EXPECT_EQ(0, lastPosted().mArg2);
    commitAndDraw();
    ASSERT_EQ(2u, drawnChildCount(first));
    EXPECT_EQ(drawn(front), (*drawn(first)->getSubSlides())[0]);
    EXPECT_EQ(drawn(child), (*drawn(first)->getSubSlides())[1]);
    // Children are listed before the parents that hold them.
    for (VXSlide* slide : {front, child, first, second}) VXSlide::destroySlide(slide);
    destroyNow(root);
}

TEST_F(FrameTest, InitializeJoinsAParentAtOnceOnTheGLThreadAndByMessageElsewhere) {
    VXSlide* root = makeRoot(VXRect(0, 0, 64, 64));
    VXSlide* here = new VXSlide(VXBeamedSlide::VX_SLIDE_NEAREST);
    // The type passed to the constructor is not visible yet: the slide answers -1 until
    // initialize() has run, then 2.
    EXPECT_EQ(-1, here->getSlideType());
    EXPECT_TRUE(here->getBackFaceImageFlip());
    EXPECT_FALSE(here->getBackFaceImageClear());
    // The test body counts as the GL thread, so no frame is needed before the drawn parent is
    // checked.
    ASSERT_TRUE(here->initialize(root, VXRect(1, 2, 3, 4), VXColor(1, 0, 0, 1), nullptr));
    EXPECT_EQ(2, here->getSlideType());
    EXPECT_EQ(drawn(root), drawn(here)->getParent()) << "the beamed tree at once";
    EXPECT_EQ(root, here->getParent());
    // A second call is refused even with a null parent, and the slide keeps the parent it joined
    // first.
    EXPECT_FALSE(here->initialize(nullptr, VXRect(), VXColor(), nullptr)) << "only once";

    VXSlide* there = new VXSlide();
    std::thread application([&] { there->initialize(root, VXRect(5, 5, 5, 5), VXColor(), nullptr); });
    // Joining first makes the checks below run after the other thread is done, so the drawn parent
    // is missing because of the waiting message and not because of timing.
    application.join();
    EXPECT_EQ(root, there->getParent());
    EXPECT_EQ(nullptr, drawn(there)->getParent()) << "waits for its message";
    commitAndDraw();
    EXPECT_EQ(drawn(root), drawn(there)->getParent());
    EXPECT_EQ(5.0f, drawn(there)->getRegion().origin.x);
    // The region starts at 5 and is 5 wide, so the middle lies at 5 + 2.5 = 7.5.
    EXPECT_EQ(7.5f, drawn(there)->getPosition().x) << "the geometry follows the region";

    VorlexaTest::LogCapture log;
    root->displaySlideTrees();
    // One line for the root as the parent and one indented line for each of its two children.
    EXPECT_EQ(1u, log.count(ANDROID_LOG_INFO, "SlideTrees::ParentSlide="));
    EXPECT_EQ(2u, log.count(ANDROID_LOG_INFO, "SlideTrees::\t "));
    VXSlide::destroySlide(here);
    VXSlide::destroySlide(there);
    destroyNow(root);
}

TEST_F(FrameTest, ImplicitRequestsKeepTheirRulesAndRefuseUnknownTypes) {
    VXSlide* root = makeRoot(VXRect(0, 0, 64, 64));
    VorlexaTest::LogCapture log;
    // 33 and 0 lie just outside the accepted types at either end. Each is logged with its number
    // and leaves the queue empty.
    root->setImplicitAnimation(33, 0, 100, 1, 0, 0);
    root->setImplicitAnimation(0, 0, 100, 1, 0, 0);
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "Invalid property type is entered VXSlide::setImplicitAnimation 33"));
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "Invalid property type is entered VXSlide::setImplicitAnimation 0"));
    EXPECT_TRUE(VXMessageHandler::getInstance()->getIncomingQueue().empty());

    // Particle scale posts the code that changes nothing on a slide.
    root->setImplicitAnimation(VXPropertyAnimation::PARTICLE_SCALE, 0, 100, 1, 0, 0);
    EXPECT_EQ(SM_SET_ROOT_SLIDE, lastPosted().mMessage);
    EXPECT_EQ(root, lastPosted().mSlide);

    // The mapping of types to codes.
    const std::pair<int, int> codes[] = {{1, 5},   {18, 22}, {19, 39}, {24, 44}, {25, 37},
                                         {26, 52}, {27, 53}, {28, 55}, {29, 56}, {31, 58}};
    // The codes are not at one fixed distance from the types: 1 to 5 and 18 to 22 add 4, 19 to 39
    // and 24 to 44 add 20, while 25 maps to 37 and 31 to 58. Each step in the mapping needs its
    // own pair here.
    for (const auto& entry : codes) EXPECT_EQ(entry.second, VXSlide::messageCodeOf(entry.first)) << entry.first;

    // A negative delay counts as none; a negative repeat count (for ever) stays.
    VXSlide* other = makeSlide(root, VXRect(0, 0, 4, 4));
    other->setImplicitAnimation(VXPropertyAnimation::CORNER_RADIUS, 3, 500, -1, -200, 1);
    // The timing is kept for each property type and already holds the corrected values: the delay
    // of -200 is stored as 0, while the repeat count of -1 stays.
    const VXSlide::ImplicitTiming row = other->getImplicitTiming(VXPropertyAnimation::CORNER_RADIUS);
    EXPECT_EQ(3, row.interpolator);
    EXPECT_EQ(500, row.duration);
    EXPECT_EQ(-1, row.repeatCount);
    EXPECT_EQ(0, row.startOffset);
    EXPECT_EQ(1, row.autoReverse);
    commitAndDraw();
    ASSERT_TRUE(drawn(other)->isAnimating());
    // The animation's repeat count is unsigned, so -1 turns into the largest value, which is how
    // endless repetition is expressed.
    EXPECT_EQ(UINT_MAX, drawn(other)->getAnimation()->mRepeatCount);
    EXPECT_EQ(0u, drawn(other)->getAnimation()->mStartOffset);
    destroyNow(other);

    // Without a duration the row stays and the value is copied.
    root->setImplicitAnimation(VXPropertyAnimation::OPACITY, 3, 500, 1, 0, 0);
    commitAndDraw();
    // Runs the animation to its end and draws one more frame, so that the check for a running
    // animation further down concerns only the request without a duration.
    drawAfter(500);
    drawAfter(16);
    root->setOpacity(0.5f);
    // The 7, 4 and 4 given with a duration of 0 must not overwrite the stored row, which still has
    // interpolator 3 and duration 500 from the request before.
    root->setImplicitAnimation(VXPropertyAnimation::OPACITY, 7, 0, 4, 4, 0);
    EXPECT_EQ(500, root->getImplicitTiming(VXPropertyAnimation::OPACITY).duration);
    EXPECT_EQ(3, root->getImplicitTiming(VXPropertyAnimation::OPACITY).interpolator);
    commitAndDraw();
    EXPECT_EQ(0.5f, drawn(root)->getOpacity());
    EXPECT_FALSE(drawn(root)->isAnimating()) << "code 0 and a copy start nothing";
    destroyNow(root);
}

TEST_F(FrameTest, RotationFromStartsItsPositionByTheMode) {
    // The mode is a float passed in the fourth component of the second vector. 1.7 keeps a start
    // position of its own and is not rounded up to 2, -1 gives the same start as 2, and NaN the
    // same as 0.
    struct Row {
        float mode;
        VXPoint start;
    };
    // A 200 x 100 region.
    const Row rows[] = {{1.7f, VXPoint(50, 100)}, {0.0f, VXPoint(98, 100)}, {2.0f, VXPoint(100, 98)},
                        {-1.0f, VXPoint(100, 98)}, {NAN, VXPoint(98, 100)}};
    VXSlide* root = makeRoot(VXRect(0, 0, 64, 64));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        VXSlide* slide = makeSlide(root, VXRect(0, 0, 200, 100));
        // This is the model's position and therefore where the animation has to end, while the
        // start comes from the mode and the slide's size.
        slide->setPosition(VXPoint(10, 20));
        slide->setRotationFrom(VXVector4(0, 0, 90, 0), VXVector4(0, 0, 0, row.mode));
        slide->setImplicitAnimation(VXPropertyAnimation::ROTATION_FROM, 0, 300, 1, 0, 0);
        EXPECT_EQ(SM_SET_ROTATION_FROM, lastPosted().mMessage);
        commitAndDraw();
        ASSERT_TRUE(drawn(slide)->isAnimating());
        // The request starts a rotation and a position animation together. The cast is unchecked
        // and holds only because this request builds a set, so do not reuse it for other property
        // types.
        EXPECT_EQ(2u, static_cast<VXAnimationSet*>(drawn(slide)->getAnimation())->getAnimationCount());
        EXPECT_EQ(row.start.x, drawn(slide)->getPosition().x);
        EXPECT_EQ(row.start.y, drawn(slide)->getPosition().y);
        // The rotation starts at 90 degrees about z, whose z component is the sine of 45 degrees.
        // After 300 it is back at the model's unrotated state.
        EXPECT_NEAR(std::sqrt(0.5), drawn(slide)->getRotation().z, 1e-5);
        drawAfter(300);
        EXPECT_EQ(10.0f, drawn(slide)->getPosition().x);
        EXPECT_NEAR(0.0, drawn(slide)->getRotation().z, 1e-6);
        drawAfter(16);
        destroyNow(slide);
    }
    // Without a duration nothing happens at all.
    root->setImplicitAnimation(VXPropertyAnimation::ROTATION_FROM, 0, 0, 1, 0, 0);
    commitAndDraw();
    EXPECT_FALSE(drawn(root)->isAnimating());
    destroyNow(root);
}

// Setting the deform ratio normally posts nothing. It posts a touch down only when the deform type
// is one of the two analytic ones and z is 0, so the last two rows each break one of the
// conditions.
TEST_F(FrameTest, TouchDownIsPostedOnlyForAnAnalyticPageWithZZero) {
    struct Row {
        SlideDeformType type;
        float z;
        bool posted;
    };
    const Row rows[] = {{VX_DEFORM_MATH_BOOK, 0, true}, {VX_DEFORM_MATH_PAGE, 0, true},
                        {VX_DEFORM_MATH_BOOK, 1, false}, {VX_DEFORM_PAGE, 0, false}};
    VXSlide* root = makeRoot(VXRect(0, 0, 64, 64));
    for (const Row& row : rows) {
        root->setDeformType(row.type);
        // Drains the message of setDeformType, so the codes read below come from the ratio alone.
        commitAndDraw();
        root->setDeformRatio(VXVector3(3, 4, row.z));
        EXPECT_EQ(row.z, root->getDeformRatio().z);
        // The queue is empty in the rows that post nothing, so its last element may be looked at
        // only after that has been checked.
        const std::vector<int> codes = postedCodes();
        EXPECT_EQ(row.posted, !codes.empty() && codes.back() == SM_SET_DEFORM_TOUCH_DOWN) << row.type << " " << row.z;
        commitAndDraw();
        EXPECT_EQ(row.posted, outfitOf(root)->mHoldDeformFlag);
        // The flag is put back by hand. Otherwise the third row, which expects no touch down,
        // would still see the flag set by the second.
        drawn(root)->getProjectionSlide()->getOutfit()->mHoldDeformFlag = false;
    }
    destroyNow(root);
}

namespace {

// Notes on which thread each of its clones is deleted.
class TrackedFade : public VXBasicAnimation {
public:
    // The list belongs to the test and must outlive the clones, because each clone writes to it
    // from its destructor.
    explicit TrackedFade(std::vector<std::thread::id>* deletions)
        : VXBasicAnimation(VXPropertyAnimation::OPACITY), mDeletions(deletions) {}
    // Only clones are recorded, so the original on the test's stack does not disturb the counts.
    // The list has no lock: the test reads it after the other thread has been joined.
    ~TrackedFade() override {
        if (mClone) mDeletions->push_back(std::this_thread::get_id());
    }
    // The clone gets the animation's settings through copy() and the list through its constructor.
    // It is marked last, which is what makes its destructor count.
    VXAnimation* clone() override {
        TrackedFade* copied = new TrackedFade(mDeletions);
        copied->copy(*this);
        copied->mClone = true;
        return copied;
    }

private:
    std::vector<std::thread::id>* mDeletions;
    bool mClone = false;
};

// An animation that cannot be copied.
class Uncopyable : public VXBasicAnimation {
public:
    // Stands for a failed copy, so that the slide's handling of a null clone can be tested.
    VXAnimation* clone() override { return nullptr; }
};

}  // namespace

// The slide keeps its own clone of an explicit animation, and a newer request replaces it. Four
// clones are made in this test, two on the other thread and two here, and the counts follow them:
// 1 after the first frame, 3 after the resume, 4 once the slide is gone.
TEST_F(FrameTest, AReplacedExplicitCloneIsDeletedOnTheGLThreadAndOnlyTheLastOneRuns) {
    VXSlide* root = makeRoot(VXRect(0, 0, 64, 64));
    std::vector<std::thread::id> deletions;
    TrackedFade fade(&deletions);
    fade.mFrom = 1.0f;
    fade.mTo = 0.0f;
    fade.mDuration = 100;
    // Both requests are made before any frame runs, so the second replaces a clone that was never
    // started. That clone must not be deleted on this thread but be left for the next frame.
    std::thread application([&] {
        root->setExplicitAnimation(&fade);
        root->setExplicitAnimation(&fade);
    });
    application.join();
    EXPECT_TRUE(deletions.empty()) << "not on the application thread";
    commitAndDraw();
    ASSERT_EQ(1u, deletions.size());
    EXPECT_EQ(std::this_thread::get_id(), deletions[0]);
    ASSERT_TRUE(drawn(root)->isAnimating());

    // One held and posted while paused, then replaced: the new one waits for its own message.
    drawAfter(100);
    drawAfter(16);
    manager()->pause();
    root->setExplicitAnimation(&fade);
    // While paused, a frame still takes the message, but the animation is not started and is
    // marked as pending instead.
    commitAndDraw();
    EXPECT_TRUE(root->isExplicitPending());
    root->setExplicitAnimation(&fade);
    // The mark belonged to the replaced clone. If it stayed, the new clone could be started by the
    // resume before its own message had been applied.
    EXPECT_FALSE(root->isExplicitPending());
    manager()->resume();
    commitAndDraw();
    EXPECT_EQ(3u, deletions.size()) << "the replaced one and the first run's clone";
    EXPECT_TRUE(drawn(root)->isAnimating());

    VorlexaTest::LogCapture log;
    Uncopyable uncopyable;
    // Neither request gives the slide a clone, so they are logged, post nothing and leave the
    // running animation and the deletion count alone.
    root->setExplicitAnimation(&uncopyable);
    root->setExplicitAnimation(nullptr);
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "VXSlide::setExplicitAnimation : clone failed !!!"));
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "VXSlide::setExplicitAnimation : animation is NULL !!!"));
    EXPECT_TRUE(VXMessageHandler::getInstance()->getIncomingQueue().empty());
    destroyNow(root);
    // Destroying the slide deletes the clone that was still running, which is the last of the
    // four.
    EXPECT_EQ(4u, deletions.size());
}

TEST_F(FrameTest, StopAnimationEndsTheRunningOneThroughItsMessage) {
    VXSlide* root = makeRoot(VXRect(0, 0, 64, 64));
    root->setOpacity(0.0f);
    // The duration of 10000 is far longer than the frames drawn in this test, so the animation can
    // reach its end only by being stopped.
    root->setImplicitAnimation(VXPropertyAnimation::OPACITY, 0, 10000, 1, 0, 0);
    commitAndDraw();
    root->stopAnimation();
    EXPECT_EQ(SM_STOP_ANIMATION, lastPosted().mMessage);
    EXPECT_EQ(0u, lastPosted().mPriority);
    commitAndDraw();
    // Stopping does not freeze the value halfway. The frame that applies the message jumps to the
    // target of the animation, the model's 0.
    EXPECT_EQ(0.0f, drawn(root)->getOpacity()) << "the forced end writes TO";
    // The value is final at once, but the animation may take some more frames to leave. Three
    // frames add only 48 of the 10000, so it cannot have run out by itself.
    for (int i = 0; i < 3; ++i) drawAfter(16);
    EXPECT_FALSE(drawn(root)->isAnimating());
    destroyNow(root);
}
