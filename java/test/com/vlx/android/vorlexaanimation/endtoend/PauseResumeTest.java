package com.vlx.android.vorlexaanimation.endtoend;

import com.vlx.android.vorlexaanimation.animation.VXAnimation;
import com.vlx.android.vorlexaanimation.animation.VXBasicAnimation;
import com.vlx.android.vorlexaanimation.check.Check;
import com.vlx.android.vorlexaanimation.slide.VXSlide;
import com.vlx.android.vorlexaanimation.slide.VXSlideManager;
import com.vlx.android.vorlexaanimation.testhost.GLHost;
import com.vlx.android.vorlexaanimation.testing.EventLog;
import com.vlx.android.vorlexaanimation.testing.Host;

import java.util.List;

/**
 * Running animations around the surface's life cycle, as an app goes to the background and
 * back and as a device turns. Pause ends minute-long animations by force: after resume, and a
 * context loss in between, the first frames report their ends and show their end values, with the
 * textures uploaded again; what the app committed while paused shows in the first frame. An
 * animation running while the surface is destroyed and made again at another size goes on and
 * ends exactly in the new frame.
 */
public final class PauseResumeTest {
    private static final int WIDTH = 96;
    private static final int HEIGHT = 64;
    private static final int MINUTE_MS = 60_000;

    private PauseResumeTest() {}

    public static void main(String[] args) throws InterruptedException {
        EventLog implicitReports = new EventLog();
        EventLog explicitReports = new EventLog();
        VXSlideManager.setCallbacks(implicitReports);
        VXAnimation.setCallbacks(explicitReports);
        Stage stage = Stage.open(HostKind.GL_SURFACE, WIDTH, HEIGHT, "PauseResumeTest");
        int parent = stage.backdrop();
        int picture = stage.picture(parent, 8, 8, 32, 32,
                Stage.quadrants(8, 0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffffff));
        int fading = stage.slide(0, parent, 56, 8, 32, 32, 1, 1, 1);
        stage.commit();
        int implicitProxy = VXAnimation.nativeCreteProxyVXAnimation(VXAnimation.PROXY_IMPLICIT);
        int explicitProxy = VXAnimation.nativeCreteProxyVXAnimation(VXAnimation.PROXY_EXPLICIT);

        pauseEndsRunningAnimationsAndResumeShowsTheirEnds(stage, parent, picture, fading, implicitProxy,
                explicitProxy, implicitReports, explicitReports);
        anAnimationGoesOnAcrossANewSurfaceOfAnotherSize(stage, picture, fading, explicitProxy, explicitReports);

        VXSlide.nativeSetProxyVXSlide(fading, 0, 0);
        VXAnimation.nativeDeleteProxyVXAnimation(implicitProxy);
        VXAnimation.nativeDeleteProxyVXAnimation(explicitProxy);
        stage.close();
        Check.finish();
    }

    private static void expectPicture(Stage stage, String when, int x, int y) {
        int[] colours = {0xff0000, 0x00ff00, 0x0000ff, 0xffffff};
        String[] names = {"red", "green", "blue", "white"};
        for (int i = 0; i < 4; i++) {
            stage.expectAll(when + ": the picture's " + names[i] + " quadrant", x + (i % 2) * 16 + 2,
                    y + (i / 2) * 16 + 2, 12, 12, colours[i], 3);
        }
    }

    private static void pauseEndsRunningAnimationsAndResumeShowsTheirEnds(Stage stage, int parent, int picture,
            int fading, int implicitProxy, int explicitProxy, EventLog implicitReports, EventLog explicitReports)
            throws InterruptedException {
        VXSlide.nativeSetProxyVXSlide(fading, implicitProxy, 1);
        VXSlide.nativeSetOpacityVXSlide(fading, 0.25f);
        VXSlide.nativeSetImplicitAnimationVXSlide(fading, Stage.OPACITY, Stage.LINEAR, MINUTE_MS, 1, 0, 0);
        int move = VXBasicAnimation.nativeCreateVXBasicAnimation(Stage.POSITION);
        VXBasicAnimation.nativeSetValueVXBasicAnimation(move, Stage.POSITION, new float[] {24, 24},
                new float[] {24, 40});
        Stage.time(move, Stage.LINEAR, MINUTE_MS, explicitProxy, 2);
        VXSlide.nativeStartAnimationVXSlide(picture, move);
        stage.commit();
        Check.equal("the implicit fade started", List.of("start 1"), implicitReports.events());
        Check.equal("the explicit move started", List.of("start 2"), explicitReports.events());
        expectPicture(stage, "first frame: the move at its start", 8, 8);
        stage.expectAll("first frame: the fade at its start", 56, 8, 32, 32, 0xffffff, 3);
        stage.frame();

        List<String> pauseLog = Host.captureLog(stage.kind()::pause);
        Check.isTrue("pause ends both by force", pauseLog.contains(
                "E/VorlexaAnimation: VXRendarPartManager::forceEndAllAnimation() : 2 animations were ended by force."));

        // While paused the app changes the scene and commits it; no frame is drawn.
        VXSlide.nativeSetBackgroundColorVXSlide(parent, 0, 0, 0.2f, 1);
        Stage.apply(parent, Stage.BG_COLOR);
        stage.kind().swap();
        // The context is lost meanwhile.
        Check.isTrue("the context made again", GLHost.recreate(stage.context()));
        stage.kind().resume();
        stage.kind().resize(WIDTH, HEIGHT);

        Check.isTrue("both forced ends are reported", stage.frameUntil(
                () -> implicitReports.contains("end 1") && explicitReports.contains("end 2"), Stage.TIMEOUT_MS));
        Check.equal("the implicit fade's reports", List.of("start 1", "end 1"), implicitReports.events());
        Check.equal("the explicit move's reports", List.of("start 2", "end 2"), explicitReports.events());
        stage.expectAll("after resume: the colour committed while paused", 0, 56, WIDTH, 8, 0x000033, 3);
        expectPicture(stage, "after resume: the move at its end, the texture uploaded again", 8, 24);
        // A quarter of white over the dark blue.
        stage.expectAll("after resume: the fade at its end", 56, 8, 32, 32, 0x404066, 3);
        Check.isTrue("nothing animates after the forced ends", !VXSlideManager.nativeIsAnimatingVXSlideManager());

        // Started after resume, an animation plays to its own end.
        implicitReports.clear();
        VXSlide.nativeSetProxyVXSlide(fading, implicitProxy, 3);
        VXSlide.nativeSetOpacityVXSlide(fading, 1);
        VXSlide.nativeSetImplicitAnimationVXSlide(fading, Stage.OPACITY, Stage.QUINT_EASE_IN, 200, 1, 0, 0);
        stage.commit();
        Check.isTrue("a new fade ends", stage.frameUntil(() -> implicitReports.contains("end 3"), Stage.TIMEOUT_MS));
        Check.equal("the new fade's reports", List.of("start 3", "end 3"), implicitReports.events());
        stage.expectAll("the new fade at its end", 56, 8, 32, 32, 0xffffff, 3);
    }

    private static void anAnimationGoesOnAcrossANewSurfaceOfAnotherSize(Stage stage, int picture, int fading,
            int explicitProxy, EventLog explicitReports) throws InterruptedException {
        explicitReports.clear();
        int move = VXBasicAnimation.nativeCreateVXBasicAnimation(Stage.POSITION);
        VXBasicAnimation.nativeSetValueVXBasicAnimation(move, Stage.POSITION, new float[] {72, 24},
                new float[] {104, 56});
        Stage.time(move, Stage.BOUNCE_EASE_OUT, 400, explicitProxy, 4);
        VXSlide.nativeStartAnimationVXSlide(fading, move);
        stage.frame();
        Check.equal("the move started", List.of("start 4"), explicitReports.events());

        // Turned: a wider surface; the slides keep their pixel places.
        stage.newSurface(128, 80);
        Check.isTrue("the move ends on the new surface",
                stage.frameUntil(() -> explicitReports.contains("end 4"), Stage.TIMEOUT_MS));
        Check.equal("the move's reports", List.of("start 4", "end 4"), explicitReports.events());
        stage.expectAll("new surface: the move at its end", 88, 40, 32, 32, 0xffffff, 3);
        stage.expectAll("new surface: left of it, below the parent", 80, 64, 8, 8, 0x000000, 3);
        stage.expectAll("new surface: beyond the parent, nothing", 96, 0, 32, 40, 0x000000, 3);
        stage.expectAll("new surface: the parent", 48, 0, 48, 8, 0x000033, 3);
        expectPicture(stage, "new surface", 8, 24);
    }
}
