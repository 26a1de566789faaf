package com.vlx.android.vorlexaanimation.endtoend;

import com.vlx.android.vorlexaanimation.check.Check;
import com.vlx.android.vorlexaanimation.slide.VXSlide;

import java.util.function.Consumer;

/**
 * A slide whose capture flag is on is always drawn through a capture of its subtree, taken with
 * the subtree's pictures on the GL: also when the capture is turned on in the batch that gives
 * the subtree its picture, and after every turn of the surface's life cycle that drops the
 * render targets (pause and resume, a frame drawn before the resize that follows them, the flag
 * turned on while paused, a new surface). The same on every host kind.
 *
 * <p>Each captured slide is yellow with a picture over its left half (a textured red child) and
 * is drawn through the dream vision effect, which only a render target gets: through its capture
 * the yellow shows as a light grey (0xe9e9e9) and the red as a darker one (0x747474), drawn
 * directly they show as they are.
 */
public final class CaptureRetakeTest {
    private static final int WIDTH = 240;
    private static final int HEIGHT = 96;
    private static final int DREAMVISION = 3;
    private static final int YELLOW = 0xffff00;
    private static final int RED = 0xff0000;
    private static final int YELLOW_DREAM = 0xe9e9e9;
    private static final int RED_DREAM = 0x747474;

    // The three slides' left edges: captured with its picture's batch, captured a batch later,
    // and one with the effect but without the capture flag.
    private static final int AT_ONCE = 8;
    private static final int LATER = 88;
    private static final int UNCAPTURED = 168;

    private CaptureRetakeTest() {}

    /** One turn of the surface's life cycle, as a host goes through it, and the frame after it. */
    private record LifeCycle(String name, Consumer<Stage> run) {}

    public static void main(String[] args) {
        for (HostKind kind : HostKind.values()) {
            run(kind);
        }
        Check.finish();
    }

    private static void run(HostKind kind) {
        Stage stage = Stage.open(kind, WIDTH, HEIGHT, "CaptureRetakeTest-" + kind);
        int parent = stage.backdrop();

        int atOnce = yellowWithPicture(stage, parent, AT_ONCE);
        VXSlide.nativeSetCaptureVXSlide(atOnce, true);
        VXSlide.nativeSetRTEffectTypeVXSlide(atOnce, DREAMVISION);
        stage.commit();
        expectCaptured(stage, "captured with its picture's batch", AT_ONCE);

        int later = yellowWithPicture(stage, parent, LATER);
        int uncaptured = yellowWithPicture(stage, parent, UNCAPTURED);
        VXSlide.nativeSetRTEffectTypeVXSlide(uncaptured, DREAMVISION);
        stage.commit();
        VXSlide.nativeSetCaptureVXSlide(later, true);
        VXSlide.nativeSetRTEffectTypeVXSlide(later, DREAMVISION);
        stage.commit();
        expectCaptured(stage, "captured a batch later", LATER);
        expectDirect(stage, "no capture flag", UNCAPTURED);

        LifeCycle[] turns = {
            new LifeCycle("pause and resume", s -> {
                s.kind().pause();
                s.kind().resume();
                s.kind().resize(s.width(), s.height());
                s.frame();
            }),
            new LifeCycle("a frame between resume and resize", s -> {
                s.kind().pause();
                s.kind().resume();
                s.frame();
                s.kind().resize(s.width(), s.height());
                s.frame();
            }),
            new LifeCycle("a new surface of another size", s -> {
                s.newSurface(WIDTH + 32, HEIGHT + 16);
                s.frame();
            }),
            new LifeCycle("a new surface, a frame before its resize", s -> {
                s.newContext(WIDTH, HEIGHT);
                s.kind().init(0);
                s.frame();
                s.kind().resize(s.width(), s.height());
                s.frame();
            }),
        };
        for (LifeCycle turn : turns) {
            // Each turn starts from both slides captured, whatever the turn before left.
            VXSlide.nativeSetCaptureVXSlide(atOnce, true);
            VXSlide.nativeSetCaptureVXSlide(later, true);
            stage.commit();
            turn.run().accept(stage);
            expectCaptured(stage, "after " + turn.name(), AT_ONCE);
            expectCaptured(stage, "after " + turn.name(), LATER);
            expectDirect(stage, "after " + turn.name() + ", no capture flag", UNCAPTURED);
        }

        // Turned off, then on again while paused: the batch is applied by a frame drawn while
        // paused, and the capture waits for the scene that the resize brings back.
        VXSlide.nativeSetCaptureVXSlide(later, false);
        stage.commit();
        expectDirect(stage, "capture turned off", LATER);
        stage.kind().pause();
        VXSlide.nativeSetCaptureVXSlide(later, true);
        stage.commit();
        stage.kind().resume();
        stage.kind().resize(stage.width(), stage.height());
        stage.frame();
        expectCaptured(stage, "capture turned on while paused", LATER);
        expectCaptured(stage, "beside a capture turned on while paused", AT_ONCE);
        stage.close();
    }

    private static int yellowWithPicture(Stage stage, int parent, int x) {
        int slide = stage.slide(0, parent, x, 24, 64, 48, 1, 1, 0);
        stage.picture(slide, 0, 0, 32, 48, Stage.filled(8, 8, 0xffff0000));
        return slide;
    }

    private static void expectLook(Stage stage, String when, int x, int yellow, int red) {
        stage.expectAll(when + ": the yellow half at " + x, x + 34, 26, 28, 44, yellow, 4);
        stage.expectAll(when + ": the picture at " + x, x + 2, 26, 28, 44, red, 4);
    }

    private static void expectCaptured(Stage stage, String when, int x) {
        expectLook(stage, when, x, YELLOW_DREAM, RED_DREAM);
    }

    private static void expectDirect(Stage stage, String when, int x) {
        expectLook(stage, when, x, YELLOW, RED);
    }
}
