/*
 * Checks that a beamed slide and its render node act as one. Setters leave change tags on the
 * slide and enter it in the frame manager's updated list, images fill in the texture regions, and
 * tree edits on VXBeamedSlide are mirrored in the VXProjectionSlide tree. The tests build slides
 * with makeBeamed, change them, and walk both trees with expectTreesInStep. The manager is a
 * shared singleton, so a test that counts tags after earlier changes clears its list first.
 * Deleting one slide only orphans its children, which is why whole trees go through deleteTree.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <android/log.h>

#include "Render/VXTexture.h"
#include "Render/VXTextureManager.h"
#include "Slide/VXRenderPartManager.h"
#include "Slide/VXSlideTextureContainer.h"
#include "Slide/VXSlideTestTrees.h"
#include "VXLogCapture.h"

using namespace VorlexaAnimation;
using VorlexaTest::deleteTree;
using VorlexaTest::makeBeamed;
using VorlexaTest::makeImage;
using VorlexaTest::manager;

namespace {

// The cast is unchecked: it holds because this is called only on slides whose children were made
// as beamed slides. The index must be below the list's size.
VXBeamedSlide* childAt(VXBeamedSlide* slide, size_t i) {
    return static_cast<VXBeamedSlide*>((*slide->getSubSlides())[i]);
}

// The render tree mirrors the beamed tree: same shape, each node linked to its slide.
void expectTreesInStep(VXBeamedSlide* slide) {
    VXProjectionSlide* node = slide->getProjectionSlide();
    // A fatal failure returns from this call only. During the recursion the caller goes on with
    // the next sibling, so one broken branch does not hide the state of the others.
    ASSERT_NE(nullptr, node);
    EXPECT_EQ(slide, node->getLink());
    // The sizes must match before the loop, because the same index is then used in both lists.
    ASSERT_EQ(slide->getSubSlides()->size(), node->getSubCount());
    for (size_t i = 0; i < slide->getSubSlides()->size(); ++i) {
        VXBeamedSlide* child = childAt(slide, i);
        EXPECT_EQ(slide, child->getParent());
        EXPECT_EQ(node, child->getProjectionSlide()->getParent());
        // Comparing by index checks the order of siblings as well as membership: a child inserted
        // at 0 in one tree and appended in the other fails here.
        EXPECT_EQ(child->getProjectionSlide(), node->getSub(static_cast<unsigned int>(i)));
        expectTreesInStep(child);
    }
}

}  // namespace

// Opacity is set three times, the second time to the value it already has, and each call still
// leaves its tag in call order. Tags are neither merged nor skipped for an unchanged value, while
// the slide itself enters the manager's list once.
TEST(BeamedSlide, TenSettersRegisterTheSlideOnceAndKeepTenTags) {
    VXBeamedSlide* slide = makeBeamed(nullptr, VXRect(0, 0, 100, 50));
    ASSERT_TRUE(manager()->getUpdatedSlides().empty()) << "initialising records no tag";
    const std::vector<PropertyChangeType> expected = {
        VX_CHANGE_OPACITY, VX_CHANGE_POSITION, VX_CHANGE_OPACITY, VX_CHANGE_CORNER_RADIUS, VX_CHANGE_HIDDEN,
        VX_CHANGE_SCALE, VX_CHANGE_BG_COLOR, VX_CHANGE_ZPOSITION, VX_CHANGE_REGION, VX_CHANGE_OPACITY};
    slide->setOpacity(0.5f);
    slide->setPosition(VXPoint(5, 5));
    slide->setOpacity(0.5f);
    slide->setCornerRadius(3);
    slide->setHidden(true);
    slide->setScale(VXVector4(2, 2, 1, 1));
    slide->setBgColor(VXColor(1, 0, 0, 1));
    slide->setZPosition(4.0f);
    slide->setRegion(VXRect(1, 1, 10, 10));
    slide->setOpacity(0.25f);
    ASSERT_EQ(1u, manager()->getUpdatedSlides().size());
    EXPECT_EQ(slide, manager()->getUpdatedSlides()[0]);
    EXPECT_EQ(expected, slide->getChangePropertyList());
    EXPECT_EQ(10, slide->getChangePropertyListSize());

    // The end of the frame forgets the tags; the next change registers again.
    manager()->clearUpdateSlideList();
    EXPECT_EQ(0, slide->getChangePropertyListSize());
    EXPECT_TRUE(manager()->getUpdatedSlides().empty());
    slide->setOpacity(1.0f);
    EXPECT_EQ(1u, manager()->getUpdatedSlides().size());

    // Deleting the slide takes it off the frame manager's list.
    delete slide;
    // The list holds plain pointers, so an entry left behind would make the next frame read a
    // deleted slide.
    EXPECT_TRUE(manager()->getUpdatedSlides().empty());
}

TEST(BeamedSlide, ImageSetsBothTextureRegionsAndRecordsTheirChanges) {
    std::unique_ptr<VXImage> image = makeImage(320, 240);
    VXBeamedSlide* slide = makeBeamed(nullptr, VXRect(0, 0, 100, 50));
    // From here the change list holds only what setImage records.
    manager()->clearUpdateSlideList();
    slide->setImage(image.get());
    // The texture region is in image pixels and covers the whole 320 by 240 bitmap, while the
    // scale-to-fit region takes the slide's own size, 100 by 50.
    EXPECT_EQ(VXRect(0, 0, 320, 240), slide->getTextureRegion());
    EXPECT_EQ(VXRect(0, 0, 100, 50), slide->getTextureScaleFitRegion());
    // Recorded as any setter records them, so the next frame resolves them.
    const std::vector<PropertyChangeType> fit = {VX_CHANGE_TEXTURE_REGION, VX_CHANGE_TEXTURE_SCALEFIT_REGION};
    EXPECT_EQ(fit, slide->getChangePropertyList());
    ASSERT_EQ(1u, manager()->getUpdatedSlides().size());
    EXPECT_EQ(slide, manager()->getUpdatedSlides()[0]);
    VXTexture* texture = slide->getProjectionSlide()->getTextureContainer()->getTexture();
    ASSERT_NE(nullptr, texture);
    EXPECT_EQ(image.get(), texture->getImage());
    // The lookup gives back the pointer it was asked for when the texture is registered, and null
    // otherwise.
    EXPECT_EQ(texture, VXTextureManager::find(texture)) << "registered for upload";

    manager()->clearUpdateSlideList();
    // A null image resets both regions to the unit rectangle, drops the texture and leaves the
    // same two tags as a real image, so a frame resolves the removal as well.
    slide->setImage(nullptr);
    EXPECT_EQ(VXRect(0, 0, 1, 1), slide->getTextureRegion());
    EXPECT_EQ(VXRect(0, 0, 1, 1), slide->getTextureScaleFitRegion());
    EXPECT_EQ(fit, slide->getChangePropertyList());
    EXPECT_FALSE(slide->getProjectionSlide()->getTextureContainer()->hasTexture());

    manager()->clearUpdateSlideList();
    slide->setBackFaceImage(image.get());
    EXPECT_EQ(VXRect(0, 0, 320, 240), slide->getBackFaceTextureRegion());
    slide->setBackFaceImage(nullptr);
    EXPECT_EQ(VXRect(0, 0, 1, 1), slide->getBackFaceTextureRegion());
    const std::vector<PropertyChangeType> backFace = {VX_CHANGE_BACKFACE_TEXTURE_REGION,
                                                      VX_CHANGE_BACKFACE_TEXTURE_REGION};
    // One tag comes from setting the back face and one from unsetting it. The front face's two
    // tags are absent, so the back-face setter leaves the front regions alone.
    EXPECT_EQ(backFace, slide->getChangePropertyList());
    delete slide;
}

TEST(BeamedSlide, SlideCreatedWithABitmapShowsTheWholeBitmap) {
    std::unique_ptr<VXImage> image = makeImage(320, 240);
    VXBeamedSlide* slide = makeBeamed(nullptr, VXRect(0, 0, 100, 50), image.get(), VXBeamedSlide::VX_SLIDE_NEAREST);
    EXPECT_EQ(VXRect(0, 0, 320, 240), slide->getTextureRegion());
    EXPECT_EQ(VXRect(0, 0, 100, 50), slide->getTextureScaleFitRegion());
    // The outfit already carries the region although no frame has been resolved since the slide
    // was made.
    EXPECT_EQ(VXRect(0, 0, 320, 240), slide->getProjectionSlide()->getOutfit()->mTextureRegion);
    EXPECT_EQ(1, image->getAlphaType()) << "nearest slides sample their images with nearest filtering";
    EXPECT_EQ(2, slide->getSlideType());
    delete slide;
}

TEST(BeamedSlide, InitialiseCopiesPropertiesButNotTheSourceTree) {
    // The source gets a parent and a child of its own so that the test can tell copied properties
    // from copied links: neither relative may turn up on the new slide.
    VorlexaTest::ModelSlide sourceParent, source, sourceChild;
    sourceParent.addSubSlide(&source);
    source.addSubSlide(&sourceChild);
    source.setRegion(VXRect(1, 2, 3, 4));
    source.setOpacity(0.5f);
    VXBeamedSlide* parent = makeBeamed(nullptr, VXRect(0, 0, 100, 100));
    VXBeamedSlide slide;
    EXPECT_EQ(0, slide.getSlideType());
    ASSERT_TRUE(slide.initialize(parent, &source, nullptr, VXBeamedSlide::VX_SLIDE_TEXTURED));
    // A slide initialises once; the second call is refused, and the checks below see the result of
    // the first.
    EXPECT_FALSE(slide.initialize(parent, &source, nullptr, VXBeamedSlide::VX_SLIDE_TEXTURED));
    // The parent comes from the first argument, not from the source, whose own parent is
    // sourceParent.
    EXPECT_EQ(parent, slide.getParent());
    EXPECT_TRUE(slide.getSubSlides()->empty());
    EXPECT_EQ(VXRect(1, 2, 3, 4), slide.getRegion());
    EXPECT_EQ(0.5f, slide.getOpacity());
    EXPECT_EQ(1, slide.getSlideType());
    EXPECT_EQ(1u, source.getSubSlides()->size()) << "the source tree is left alone";
    VXBeamedSlide fresh;
    // With no parent, source or image there is nothing to build from, and the call reports
    // failure.
    EXPECT_FALSE(fresh.initialize(nullptr, nullptr, nullptr, VXBeamedSlide::VX_SLIDE_COLORED));
    delete parent;  // orphans the stack slide first
    EXPECT_EQ(nullptr, slide.getParent());
}

// The tree under top is two levels of children: tree holds two slides, and the first of them, a,
// holds two leaves. The unequal branches let the checks notice children copied to the wrong place.
TEST(BeamedSlide, DeepCopyOfAThreeLevelTreeCopiesBothTrees) {
    VXBeamedSlide* top = makeBeamed(nullptr, VXRect(0, 0, 400, 400));
    VXBeamedSlide* tree = makeBeamed(top, VXRect(10, 10, 300, 300));
    VXBeamedSlide* a = makeBeamed(tree, VXRect(0, 0, 100, 100));
    makeBeamed(tree, VXRect(100, 0, 100, 100));
    makeBeamed(a, VXRect(0, 0, 10, 10));
    makeBeamed(a, VXRect(10, 0, 10, 10));
    std::unique_ptr<VXImage> back = makeImage(8, 8);
    // The back image and the opacity sit on a nested slide, not on the copied root, so they show
    // that values travel down the recursion.
    a->setBackFaceImage(back.get());
    a->setOpacity(0.25f);

    VXBeamedSlide* copy = tree->deepCopy(true);
    EXPECT_EQ(top, copy->getParent()) << "the copy joins the original's parent";
    ASSERT_EQ(2u, top->getSubSlides()->size());
    // The copy is appended, so the original keeps index 0.
    EXPECT_EQ(copy, childAt(top, 1));
    ASSERT_EQ(2u, copy->getSubSlides()->size());
    EXPECT_EQ(2u, childAt(copy, 0)->getSubSlides()->size());
    EXPECT_EQ(0u, childAt(copy, 1)->getSubSlides()->size());
    EXPECT_NE(a, childAt(copy, 0));
    EXPECT_EQ(0.25f, childAt(copy, 0)->getOpacity());
    // Both slides show the same VXImage object. The image is shared, not duplicated, and here it
    // outlives both trees.
    EXPECT_EQ(back.get(),
              childAt(copy, 0)->getProjectionSlide()->getTextureContainer()->getBackFaceTexture()->getImage());
    expectTreesInStep(top);
    // The original keeps its own children.
    EXPECT_EQ(2u, tree->getSubSlides()->size());
    EXPECT_EQ(tree, a->getParent());

    // A flat copy still gets a render node of its own and joins the same parent, but it takes no
    // children in either tree.
    VXBeamedSlide* flat = tree->deepCopy(false);
    EXPECT_EQ(top, flat->getParent());
    EXPECT_TRUE(flat->getSubSlides()->empty());
    EXPECT_EQ(0u, flat->getProjectionSlide()->getSubCount());
    EXPECT_NE(tree->getProjectionSlide(), flat->getProjectionSlide());
    expectTreesInStep(top);

    // A transition clone deletes its whole subtree.
    copy->removeTransitionBeamedSlide();
    // The copy itself survives the call; only what hangs below it is gone, from both trees.
    EXPECT_TRUE(copy->getSubSlides()->empty());
    EXPECT_EQ(0u, copy->getProjectionSlide()->getSubCount());
    deleteTree(top);
}

// Deleting a slide in the middle must clear the parent pointers of its children in both trees, or
// each child would keep a link to freed memory.
TEST(BeamedSlide, DeletingASlideOrphansItsChildrenInBothTrees) {
    VXBeamedSlide* top = makeBeamed(nullptr, VXRect(0, 0, 400, 400));
    VXBeamedSlide* middle = makeBeamed(top, VXRect(0, 0, 100, 100));
    VXBeamedSlide* left = makeBeamed(middle, VXRect(0, 0, 10, 10));
    VXBeamedSlide* right = makeBeamed(middle, VXRect(10, 0, 10, 10));
    delete middle;
    for (VXBeamedSlide* child : {left, right}) {
        EXPECT_EQ(nullptr, child->getParent());
        EXPECT_EQ(nullptr, child->getProjectionSlide()->getParent());
    }
    EXPECT_TRUE(top->getSubSlides()->empty());
    EXPECT_EQ(0u, top->getProjectionSlide()->getSubCount());
    // The orphans live on and can join again.
    EXPECT_TRUE(top->addSubSlide(left));
    expectTreesInStep(top);
    // This child was never joined again, so deleteTree on the top would not reach it.
    delete right;
    deleteTree(top);
}

// Each row runs on a fresh tree in which first and second hang under top and child hangs under
// first. The operation's result is compared, and then both trees are walked, so a refused
// operation must also leave them matching.
TEST(BeamedSlide, TreeOperationsKeepBothTreesInStep) {
    struct Row {
        const char* name;
        std::function<bool(VXBeamedSlide* first, VXBeamedSlide* second, VXBeamedSlide* child)> act;
        bool result;
    };
    const Row rows[] = {
        {"add re-parents in both trees",
         [](VXBeamedSlide*, VXBeamedSlide* second, VXBeamedSlide* child) { return second->addSubSlide(child); }, true},
        {"insert re-parents in both trees",
         [](VXBeamedSlide*, VXBeamedSlide* second, VXBeamedSlide* child) { return second->insertSubSlide(0, child); },
         true},
        {"a listed child is refused",
         [](VXBeamedSlide* first, VXBeamedSlide*, VXBeamedSlide* child) { return first->addSubSlide(child); }, false},
        {"a listed child is refused by insert",
         [](VXBeamedSlide* first, VXBeamedSlide*, VXBeamedSlide* child) { return first->insertSubSlide(0, child); },
         false},
        {"an ancestor is refused",
         [](VXBeamedSlide* first, VXBeamedSlide*, VXBeamedSlide* child) { return child->addSubSlide(first); }, false},
        {"removal leaves both trees",
         [](VXBeamedSlide* first, VXBeamedSlide*, VXBeamedSlide* child) { return first->removeSubSlide(child); },
         true},
        {"removal of a stranger fails",
         [](VXBeamedSlide*, VXBeamedSlide* second, VXBeamedSlide* child) { return second->removeSubSlide(child); },
         false},
        {"null is refused", [](VXBeamedSlide* first, VXBeamedSlide*, VXBeamedSlide*) { return first->addSubSlide(nullptr); },
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        VXBeamedSlide* top = makeBeamed(nullptr, VXRect(0, 0, 400, 400));
        VXBeamedSlide* first = makeBeamed(top, VXRect(0, 0, 100, 100));
        VXBeamedSlide* second = makeBeamed(top, VXRect(100, 0, 100, 100));
        // This sibling gives the insert row something to go in front of: at index 0 the child must
        // come before it in both trees.
        makeBeamed(second, VXRect(0, 0, 5, 5));
        VXBeamedSlide* child = makeBeamed(first, VXRect(0, 0, 10, 10));
        EXPECT_EQ(row.result, row.act(first, second, child));
        expectTreesInStep(top);
        // Only a successful removal leaves the child without a parent. It is then outside top's
        // tree and has to be deleted here; in the other rows deleteTree frees it.
        if (child->getParent() == nullptr) {
            EXPECT_EQ(nullptr, child->getProjectionSlide()->getParent());
            delete child;
        }
        deleteTree(top);
    }
}

// The two lists can differ in length when a slide has no render node, so an index that is valid
// for one may be past the end of the other. The insert must then fail as a whole.
TEST(BeamedSlide, FailedRenderInsertUndoesTheBeamedInsert) {
    VorlexaTest::LogCapture log;
    VXBeamedSlide* parent = makeBeamed(nullptr, VXRect(0, 0, 100, 100));
    // A slide without a render node is listed in the beamed tree only.
    VXBeamedSlide bare;
    ASSERT_TRUE(parent->addSubSlide(&bare));
    EXPECT_EQ(0u, parent->getProjectionSlide()->getSubCount());
    VXBeamedSlide* child = makeBeamed(nullptr, VXRect(0, 0, 10, 10));
    // Index 1 fits the beamed list, which holds the bare slide, but is past the end of the empty
    // render list.
    EXPECT_FALSE(parent->insertSubSlide(1, child));
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "ProjectionSlide::insertSubSlide failed!!!"));
    // Only the bare slide is left, so the child was taken out again after the render tree refused
    // it.
    EXPECT_EQ(1u, parent->getSubSlides()->size());
    EXPECT_EQ(nullptr, child->getParent());
    EXPECT_EQ(nullptr, child->getProjectionSlide()->getParent());
    // Into the render tree only when both sides have nodes.
    EXPECT_TRUE(bare.insertSubSlide(0, child));
    // The beamed insert succeeds although the bare slide has no node to attach to, and the child's
    // node simply stays a root.
    EXPECT_EQ(nullptr, child->getProjectionSlide()->getParent());
    EXPECT_FALSE(parent->insertSubSlide(0, nullptr));
    EXPECT_TRUE(log.contains(ANDROID_LOG_INFO, "VXBeamedSlide::insertSubSlide newSlide is NULL or parent is not NULL"));
    // Deleting the child takes it off the bare slide's list, and deleting the parent orphans the
    // bare slide, which lives on the stack until the test ends.
    delete child;
    delete parent;
}

TEST(BeamedSlide, TypeAndForwardsWithoutANode) {
    VXBeamedSlide slide;
    EXPECT_EQ(0, slide.getSlideType());
    EXPECT_EQ(nullptr, slide.getProjectionSlide());
    // Nothing to forward to: all of these are no-ops.
    std::unique_ptr<VXImage> image = makeImage(4, 4);
    slide.setImage(image.get());
    slide.setBackFaceImage(image.get());
    slide.setBackFaceImageFlip(false);
    slide.setBackFaceImageClear(true);
    slide.deformRatioTouchDown(1, 2);
    // Without a node the image setter does not even touch the slide's own region, which keeps its
    // default unit rectangle.
    EXPECT_EQ(VXRect(0, 0, 1, 1), slide.getTextureRegion());
    EXPECT_FALSE(slide.isAnimating());
    EXPECT_FALSE(slide.addAnimation(nullptr));

    VXBeamedSlide* drawn = makeBeamed(nullptr, VXRect(0, 0, 10, 10));
    // The touch point goes straight to the node's outfit: it is read below with no frame resolved
    // in between.
    drawn->deformRatioTouchDown(3, 4);
    const VXSlideOutfit* outfit = drawn->getProjectionSlide()->getOutfit();
    EXPECT_TRUE(outfit->mHoldDeformFlag);
    EXPECT_EQ(VXVector2(3, 4), outfit->mHoldDeformPoint);
    delete drawn;
}
