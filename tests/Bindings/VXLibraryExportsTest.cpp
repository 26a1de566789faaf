// The library's dynamic symbol table, as `nm -D` reads it: the Java natives are
// bound by their exported names alone, so every one must be there exactly as
// written, and nothing else may be.
#include <dirent.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <string>

namespace {

// Every JNI native of the object API, the surface hosts and the trace markers.
const char* const kNatives[] = {
    "Java_com_vlx_android_vorlexaanimation_animation_VXAnimationSet_nativeAddAnimationVXAnimationSet",
    "Java_com_vlx_android_vorlexaanimation_animation_VXAnimationSet_nativeCreateVXAnimationSet",
    "Java_com_vlx_android_vorlexaanimation_animation_VXAnimationSet_nativeRemoveAnimationVXAnimationSet",
    "Java_com_vlx_android_vorlexaanimation_animation_VXAnimationSet_nativeSetPropertyVXAnimationSet",
    "Java_com_vlx_android_vorlexaanimation_animation_VXAnimationSet_nativeShareAnimationInfo",
    "Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeCreteProxyVXAnimation",
    "Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeDeleteProxyVXAnimation",
    "Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeDeleteVXAnimation",
    "Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeSetAnimationPropertyVXAnimation",
    "Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeSetInterpolatorVXAnimation",
    "Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeSetListenerID",
    "Java_com_vlx_android_vorlexaanimation_animation_VXAnimation_nativeSetListenerVXAnimation",
    "Java_com_vlx_android_vorlexaanimation_animation_VXBasicAnimation_nativeCreateVXBasicAnimation",
    "Java_com_vlx_android_vorlexaanimation_animation_VXBasicAnimation_nativeSetValueVXBasicAnimation",
    "Java_com_vlx_android_vorlexaanimation_animation_VXKeyFrameAnimation_nativeAddKeyProperty",
    "Java_com_vlx_android_vorlexaanimation_animation_VXKeyFrameAnimation_nativeCreateVXKeyFrameAnimation",
    "Java_com_vlx_android_vorlexaanimation_animation_VXSpriteAnimation_nativeCreateVXSpriteAnimation",
    "Java_com_vlx_android_vorlexaanimation_animation_VXSpriteAnimation_nativeSetIntervalVXSpriteAnimation",
    "Java_com_vlx_android_vorlexaanimation_animation_VXTransitionAnimation_nativeCreateVXTransitionAnimation__I",
    "Java_com_vlx_android_vorlexaanimation_animation_VXTransitionAnimation_nativeCreateVXTransitionAnimation__IFFFFI",
    "Java_com_vlx_android_vorlexaanimation_animation_VXTransitionAnimation_nativeSetDirectionTypeVXTransitionAnimation",
    "Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeCreateVXImage",
    "Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeDeleteVXImage",
    "Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeLock",
    "Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeSetAlphaType",
    "Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeSetBitmap",
    "Java_com_vlx_android_vorlexaanimation_basetype_VXImage_nativeUnlock",
    "Java_com_vlx_android_vorlexaanimation_debug_VXFTrace_nativeDisable",
    "Java_com_vlx_android_vorlexaanimation_debug_VXFTrace_nativeEnable",
    "Java_com_vlx_android_vorlexaanimation_debug_VXFTrace_nativeMark",
    "Java_com_vlx_android_vorlexaanimation_glexternalsurface_VXGLExternalSurface_nativeEnableLogFPS",
    "Java_com_vlx_android_vorlexaanimation_glexternalsurface_VXGLExternalSurface_nativeEnableShowFPS",
    "Java_com_vlx_android_vorlexaanimation_glexternalsurface_VXGLExternalSurface_nativeInitVXGLExternalSurface",
    "Java_com_vlx_android_vorlexaanimation_glexternalsurface_VXGLExternalSurface_nativePauseVXGLExternalSurface",
    "Java_com_vlx_android_vorlexaanimation_glexternalsurface_VXGLExternalSurface_nativeRenderVXGLExternalSurface",
    "Java_com_vlx_android_vorlexaanimation_glexternalsurface_VXGLExternalSurface_nativeResizeVXGLExternalSurface",
    "Java_com_vlx_android_vorlexaanimation_glexternalsurface_VXGLExternalSurface_nativeResumeVXGLExternalSurface",
    "Java_com_vlx_android_vorlexaanimation_glexternalsurface_VXGLExternalSurface_nativeSetAssetManager",
    "Java_com_vlx_android_vorlexaanimation_glexternalsurface_VXGLExternalSurface_nativeSwapAnimationVXGLExternalSurface",
    "Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeEnableLogFPS",
    "Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeEnableShowFPS",
    "Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeEnableTranslucent",
    "Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeEnableUpdateListener",
    "Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeGetFirstLoadFinished",
    "Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeInitVXGLSurface",
    "Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativePauseVXGLSurface",
    "Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeRenderVXGLSurface",
    "Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeResizeVXGLSurface",
    "Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeResumeVXGLSurface",
    "Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeSetAssetManager",
    "Java_com_vlx_android_vorlexaanimation_glsurface_VXGLSurface_nativeSwapAnimationVXGLSurface",
    "Java_com_vlx_android_vorlexaanimation_glwallpaperservice_VXWallpaperNative_nativeEnableLogFPS",
    "Java_com_vlx_android_vorlexaanimation_glwallpaperservice_VXWallpaperNative_nativeEnableShowFPS",
    "Java_com_vlx_android_vorlexaanimation_glwallpaperservice_VXWallpaperNative_nativeEnableTranslucent",
    "Java_com_vlx_android_vorlexaanimation_glwallpaperservice_VXWallpaperNative_nativeInitVXGLSurface",
    "Java_com_vlx_android_vorlexaanimation_glwallpaperservice_VXWallpaperNative_nativePauseVXGLSurface",
    "Java_com_vlx_android_vorlexaanimation_glwallpaperservice_VXWallpaperNative_nativeRenderVXGLSurface",
    "Java_com_vlx_android_vorlexaanimation_glwallpaperservice_VXWallpaperNative_nativeResizeVXGLSurface",
    "Java_com_vlx_android_vorlexaanimation_glwallpaperservice_VXWallpaperNative_nativeResumeVXGLSurface",
    "Java_com_vlx_android_vorlexaanimation_glwallpaperservice_VXWallpaperNative_nativeSetAssetManager",
    "Java_com_vlx_android_vorlexaanimation_glwallpaperservice_VXWallpaperNative_nativeSwapAnimationVXGLSurface",
    "Java_com_vlx_android_vorlexaanimation_scene_VXSceneNode_nativeLoad3dModelFile",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeAddParticleTextureVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeAddSlideIndexVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeAddSlideVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeCreateParticleEffectVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeDestroyVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeDisplaySlideTreesVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeGetRegionVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeInitBackgroundColorVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeInitOpacityVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeInitRegionVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeInitRotationVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeInitScaleVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeInitZPositionVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeInitializeVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeIsSlideAnimating",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeLoad3dModelFileVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeRemoveAllSlidesVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeRemoveSceneNodeVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeRemoveSlideAtVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeRemoveSlideVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeRemoveSlidesVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeRunExplicitAnimationVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetAntiAliasing",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBackFaceImageClearVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBackFaceImageFlipVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBackFaceImageVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBackFaceTextureRegionVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBackgroundColorVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBitmapVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBlendTypeVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBorderColorVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBorderWidthVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetBoundsVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetCaptureVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetClipSubSlidesVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetCornerRadiusVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetCustomRTEVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetDeformDirectionVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetDeformRatioVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetDeformTypeVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetExplicitAnimationVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetHiddenVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetHoldOpacityVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetHoldScaleVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetImageVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetImplicitAnimationVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetLightAngleVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetLightColorVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetLightOffsetVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetLightOpacityVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetLightPowerVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetLightRadiusVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetLightTypeVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetModelPositionVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetModelRotationVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetModelScaleVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetOpacityVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetOrthogonalVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetPivotPointVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetPositionVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetProxyVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetRTERatioVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetRTEffectTypeVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetRegionVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetRootSlideVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetRotationFromVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetRotationVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetScaleToFitTypeVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetScaleVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetShadowColorVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetShadowOffsetVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetShadowOpacityVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetShadowRadiusVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetTextureRegionVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetTextureScaleToFitRegionVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetZOrderTypeVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeSetZPositionVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeStartAnimationVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlide_nativeStopAnimationVXSlide",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlideManager_nativeCheckPageStatus",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlideManager_nativeEnableGlobalAnimation",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlideManager_nativeGetFPS",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlideManager_nativeIsAnimatingVXSlideManager",
    "Java_com_vlx_android_vorlexaanimation_slide_VXSlideManager_nativeIsEnableGlobalAnimation",
    "Java_com_vlx_android_vorlexaanimation_testcase_physicspaper_paperapi_PaperApiWrapper_nativeRequestIfPageTurned",
    "Java_com_vlx_android_vorlexaanimation_testcase_physicspaper_paperapi_PaperApiWrapper_nativeStop",
};

// The plain C functions through which the engine calls Java.
const char* const kPlainFunctions[] = {
    "requestRenderGLSurface",
    "requestRenderGLExternalSurface",
    "requestRenderGLWallpaper",
    "nativeUpdate",
    "nativeOnAnimationStart",
    "nativeOnAnimationRepeat",
    "nativeOnAnimationEnd",
    "nativeImplicitOnAnimationStart",
    "nativeImplicitOnAnimationRepeat",
    "nativeImplicitOnAnimationEnd",
};

// The natives the JNI headers generated from the Java host classes declare,
// but for the test host's own class, whose natives live in its own library.
std::set<std::string> declaredNatives(const std::string& headerDir) {
    std::set<std::string> natives;
    DIR* dir = opendir(headerDir.c_str());
    // A missing or unreadable directory gives the same empty set as one without headers. The
    // caller asserts that the set is not empty, so a wrong path fails there instead of passing
    // with nothing to compare.
    if (dir == nullptr) return natives;
    // readdir64: a 32-bit readdir fails with EOVERFLOW on the build machine's 64-bit inode numbers.
    while (const dirent64* entry = readdir64(dir)) {
        // Copied into a string at once, because the entry belongs to the directory stream and a
        // later read may overwrite it.
        const std::string file = entry->d_name;
        // The length test comes first because size() - 2 would wrap around for a one-character
        // name such as "." and compare would then throw. The shortest name let through has three
        // characters, such as "a.h"; "a.hpp" ends in "pp" and is skipped.
        if (file.size() < 3 || file.compare(file.size() - 2, 2, ".h") != 0) continue;
        // Natives of the test host are declared in headers of the same directory but are defined
        // in another library. Counting them would make the comparison with kNatives fail.
        if (file.find("_testhost_") != std::string::npos) continue;
        std::ifstream header(headerDir + "/" + file);
        std::string line;
        // Works line by line, so it relies on JNICALL and the function name standing on one line.
        // The generated headers put the parameter list on the next line, which has no JNICALL and
        // is passed over.
        while (std::getline(header, line)) {
            // The macro in front of the name marks a declaration. The method names and signatures
            // in the headers' comments lack it, so they add nothing to the set.
            const size_t start = line.find("JNICALL Java_");
            if (start == std::string::npos) continue;
            // The search found the macro, not the name, so its eight characters with the space are
            // stepped over. In "JNIEXPORT void JNICALL Java_com" the match starts at 15 and the
            // name at 23. Java_ was part of the search text so that it stays in the name.
            const size_t name = start + std::strlen("JNICALL ");
            // JNI builds its exported names from ASCII letters, digits and underscores, so the
            // first other character ends the name, be it a space, a bracket or a carriage return.
            // The underscores also keep the signature part of overloaded natives, such as the
            // __IFFFFI of one VXTransitionAnimation creator, which tells it from its __I sibling.
            const size_t end = line.find_first_not_of(
                "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_", name);
            // With nothing after the name the search gives npos, and the rest of the line is taken
            // whole. Subtracting from npos would also reach the end of the line, but only because
            // substr cuts an oversized count; the explicit case does not lean on that.
            natives.insert(line.substr(name, end == std::string::npos ? std::string::npos : end - name));
        }
    }
    closedir(dir);
    return natives;
}

// The defined dynamic symbols of the library, or an empty set when nm could not run.
std::set<std::string> definedDynamicSymbols(const std::string& library) {
    // A set, as both tests ask by name whether a symbol is there, and the order and addresses nm
    // prints do not matter to them.
    std::set<std::string> symbols;
    // The build's own nm: the cross toolchain's reads the ARMv7 library.
    const std::string command =
        std::string(VX_NM) + " -D --defined-only --format=posix '" + library + "' 2>/dev/null";
    // The command runs through a shell. If nm is missing, popen still succeeds and the shell
    // merely prints nothing, its error text being sent to /dev/null, so that failure shows as an
    // empty set and not as a null pipe.
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return symbols;
    // Room for 1023 characters and the terminator. The names in the tables are far shorter than
    // that, so each of their lines arrives in one piece, with type, value and size behind the
    // name.
    char line[1024];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        std::string text(line);
        // The posix format puts the name first and a space after it. From a line like
        // "nativeUpdate T 1a2b 40" the space is found at 12, and the first 12 characters are the
        // name.
        const size_t end = text.find(' ');
        // A line without a space has no type after a name, so it is not a symbol entry and is
        // dropped rather than taken as a name.
        if (end != std::string::npos) symbols.insert(text.substr(0, end));
    }
    // A stream from popen is closed with pclose, which also waits for the command to end. The exit
    // status is not looked at; callers judge by whether any symbols came back.
    pclose(pipe);
    return symbols;
}

}  // namespace

// Compares in both directions. The first loop finds names the library lacks, the second finds
// names it shows without need, so a helper that loses its hidden visibility fails the test just as
// a renamed native does.
TEST(LibraryExports, EveryNativeAndCallbackIsExportedUnderItsExactName) {
    const std::set<std::string> symbols = definedDynamicSymbols(std::string(VX_LIBRARY_DIR) + "/libVorlexaAnimation.so");
    // Stops here when nm gave nothing. Going on would report every expected name as not exported
    // and bury the real cause.
    ASSERT_FALSE(symbols.empty()) << "nm -D read nothing from the library";
    std::set<std::string> expected(std::begin(kNatives), std::end(kNatives));
    // The callbacks are looked for under their plain names, so they need C linkage: a C++ function
    // would be listed under a mangled name and fail both loops, once as missing and once as
    // unexpected.
    expected.insert(std::begin(kPlainFunctions), std::end(kPlainFunctions));
    for (const std::string& name : expected) {
        // Expectations instead of assertions, so that one run lists all the missing names and not
        // just the first.
        EXPECT_EQ(1u, symbols.count(name)) << "not exported: " << name;
    }
    // The reverse check covers any defined dynamic symbol, not just those starting with Java_. A
    // new export therefore has to be entered in kNatives or kPlainFunctions before this passes.
    for (const std::string& name : symbols) {
        EXPECT_EQ(1u, expected.count(name)) << "exported but not part of the interface: " << name;
    }
    // Counts the array's entries, not the set's, so a name entered twice raises the figure
    // although the set hides it. Whoever adds or removes a native changes this number along with
    // the table.
    EXPECT_EQ(sizeof kNatives / sizeof kNatives[0], 148u);
}

// Java binds a native by name when it is first called: one that Java declares
// and the library does not define fails only then, in the app.
TEST(LibraryExports, EveryNativeTheJavaClassesDeclareIsExported) {
    // The directory comes from the build, and the headers in it are generated from the Java
    // classes. This gives a list of natives that does not depend on the table kept by hand above.
    const std::set<std::string> declared = declaredNatives(VX_JNI_HEADER_DIR);
    // Without this, a wrong directory would show as a mismatch with the whole table, and the loop
    // at the end would have nothing to check.
    ASSERT_FALSE(declared.empty()) << "no JNI header under " << VX_JNI_HEADER_DIR;
    // Equality works both ways: a native declared in Java but absent from the table fails, and so
    // does a table entry whose Java declaration was removed or renamed. The plain functions stay
    // out of it, since they are called by the engine and no Java class declares them.
    EXPECT_EQ(std::set<std::string>(std::begin(kNatives), std::end(kNatives)), declared);
    // Read again rather than shared with the other test, so each test can run alone or in any
    // order.
    const std::set<std::string> symbols = definedDynamicSymbols(std::string(VX_LIBRARY_DIR) + "/libVorlexaAnimation.so");
    ASSERT_FALSE(symbols.empty()) << "nm -D read nothing from the library";
    // Asks the library itself about each declared name. With the table wrong, the comparison above
    // fails but does not stop the test, so this loop still tells which declared natives would be
    // missing at run time.
    for (const std::string& name : declared) EXPECT_EQ(1u, symbols.count(name)) << "declared, not exported: " << name;
}
