/*
 * Creates, looks up and destroys slides through the natives, and drains the message queue after
 * each test.
 */
#include "VXBindingsFixture.h"

#include "Slide/VXBeamedSlide.h"
#include "Slide/VXMessageHandler.h"
#include "Slide/VXProjectionSlide.h"
#include "Slide/VXSlide.h"
#include "VXNatives.h"

using namespace VorlexaAnimation;

namespace VorlexaTest {

// swapMessage comes first so that handleMessage sees what the test queued, and both run before the
// base teardown.
void SlideBindingsTest::TearDown() {
    VXMessageHandler::getInstance()->swapMessage();
    VXMessageHandler::getInstance()->handleMessage();
    BindingsTest::TearDown();
}

jint SlideBindingsTest::newSlide() {
    return Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeInitializeVXSlide(
        env(), nullptr, 0, 0, 0, 0, 64, 32, floats({1, 0, 0, 1}), nullptr);
}

VXSlide* SlideBindingsTest::slideOf(jint handle) {
    return table()->get<VXSlide>(handle, VXHandleTable::SLIDE, "test");
}

// Needs a live slide handle: each pointer in the chain is followed without a check.
VXProjectionSlide* SlideBindingsTest::nodeOf(jint handle) {
    return slideOf(handle)->getBeamedSlide()->getProjectionSlide();
}

void SlideBindingsTest::destroy(jint handle) {
    Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeDestroyVXSlide(nullptr, nullptr, handle);
}

}  // namespace VorlexaTest
