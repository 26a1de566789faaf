package com.vlx.android.vorlexaanimation.endtoend;

import com.vlx.android.vorlexaanimation.animation.VXAnimation;
import com.vlx.android.vorlexaanimation.check.Check;
import com.vlx.android.vorlexaanimation.slide.VXSlide;
import com.vlx.android.vorlexaanimation.slide.VXSlideManager;
import com.vlx.android.vorlexaanimation.testing.EventLog;

import java.util.List;

/**
 * A slide with capture on is drawn through its render target: a snapshot of its subtree taken when
 * the capture starts, which a real-time effect then distorts. The captured slide is red with a
 * green left half (a child) on a grey parent; the effects read back are the plain capture, the
 * dream vision grey (of colours and of a picture), and the paper fold with its fold amount set
 * from Java and animated.
 */
public final class CaptureEffectTest {
    private static final int WIDTH = 128;
    private static final int HEIGHT = 64;
    // The captured slide covers (32, 0) to (96, 64); its green child the left half.
    private static final int X = 32;
    private static final int W = 64;

    private static final int RED = 0xff0000;
    private static final int GREEN = 0x00ff00;
    private static final int BLUE = 0x0000ff;
    // Dream vision: the mean of r, g and b of 13 samples, over 9.5, in every channel: 13 / 3 / 9.5 of one channel.
    private static final int DREAM_GREY = 0x747474;

    private static final int DREAMVISION = 3;
    private static final int PAPERFOLD = 5;

    private CaptureEffectTest() {}

    public static void main(String[] args) throws InterruptedException {
        Stage stage = Stage.open(HostKind.GL_SURFACE, WIDTH, HEIGHT, "CaptureEffectTest");
        theCaptureIsASnapshotOfTheSubtree(stage);
        anEffectNeedsTheRenderTarget(stage);
        aPictureInTheSubtreeIsCaptured(stage);
        paperFoldFollowsItsRatioSetAndAnimatedFromJava(stage);
        stage.close();
        Check.finish();
    }

    private static int[] capturedTree(Stage stage) {
        int parent = stage.backdrop();
        int slide = stage.slide(0, parent, X, 0, W, HEIGHT, 1, 0, 0);
        int child = stage.slide(0, slide, 0, 0, W / 2, HEIGHT, 0, 1, 0);
        stage.commit();
        return new int[] {parent, slide, child};
    }

    private static void destroy(Stage stage, int[] tree) {
        for (int i = tree.length - 1; i >= 0; i--) {
            stage.destroy(tree[i]);
        }
        stage.commit();
    }

    private static void expectPlainLook(Stage stage, String when, int left) {
        stage.expectAll(when + ": the left half", X + 2, 2, W / 2 - 4, HEIGHT - 4, left, 3);
        stage.expectAll(when + ": the right half", X + W / 2 + 2, 2, W / 2 - 4, HEIGHT - 4, RED, 3);
        stage.expectAll(when + ": beside the slide", 0, 0, X, HEIGHT, Stage.BACKDROP, 3);
    }

    private static void theCaptureIsASnapshotOfTheSubtree(Stage stage) {
        int[] tree = capturedTree(stage);
        VXSlide.nativeSetCaptureVXSlide(tree[1], true);
        stage.commit();
        expectPlainLook(stage, "captured", GREEN);

        // The child changes; the slide goes on showing its capture.
        VXSlide.nativeSetBackgroundColorVXSlide(tree[2], 0, 0, 1, 1);
        Stage.apply(tree[2], Stage.BG_COLOR);
        stage.commit();
        stage.commit();
        expectPlainLook(stage, "the child changed under the capture", GREEN);

        VXSlide.nativeSetCaptureVXSlide(tree[1], false);
        stage.commit();
        expectPlainLook(stage, "capture off: drawn directly", BLUE);
        destroy(stage, tree);
    }

    private static void anEffectNeedsTheRenderTarget(Stage stage) {
        int[] tree = capturedTree(stage);
        VXSlide.nativeSetRTEffectTypeVXSlide(tree[1], DREAMVISION);
        stage.commit();
        expectPlainLook(stage, "dream vision without a capture", GREEN);

        VXSlide.nativeSetCaptureVXSlide(tree[1], true);
        stage.commit();
        stage.expectAll("dream vision through the capture", X, 0, W, HEIGHT, DREAM_GREY, 3);
        stage.expectAll("dream vision: beside the slide", 0, 0, X, HEIGHT, Stage.BACKDROP, 3);

        VXSlide.nativeSetRTEffectTypeVXSlide(tree[1], 0);
        stage.commit();
        expectPlainLook(stage, "no effect: the capture as it was", GREEN);
        destroy(stage, tree);
    }

    // The picture's texture is uploaded by the frame that first draws it; the capture comes after.
    private static void aPictureInTheSubtreeIsCaptured(Stage stage) {
        int parent = stage.backdrop();
        int slide = stage.slide(0, parent, X, 0, W, HEIGHT, 1, 0, 0);
        int picture = stage.picture(slide, 0, 0, W / 2, HEIGHT, Stage.filled(8, 8, 0xff0000ff));
        stage.commit();
        VXSlide.nativeSetCaptureVXSlide(slide, true);
        VXSlide.nativeSetRTEffectTypeVXSlide(slide, DREAMVISION);
        stage.commit();
        stage.expectAll("dream vision of a picture", X, 0, W, HEIGHT, DREAM_GREY, 3);
        VXSlide.nativeSetCaptureVXSlide(slide, false);
        stage.commit();
        expectPlainLook(stage, "a picture, capture off", BLUE);
        destroy(stage, new int[] {parent, slide, picture});
    }

    // The fold amount T leaves out the slide left of T and right of 1 - T and squeezes the capture
    // between them: the strips left out show outside, or with outside -1 merely nothing of the capture.
    private static void expectFolded(Stage stage, String when, int outside) {
        int quarter = W / 4;
        int[][] strips = {{X + 1, quarter - 3}, {X + 3 * quarter + 2, quarter - 3}};
        for (int[] strip : strips) {
            String what = when + (strip[0] < X + W / 2 ? ": left of the fold" : ": right of the fold");
            if (outside >= 0) {
                stage.expectAll(what, strip[0], 0, strip[1], HEIGHT, outside, 3);
                continue;
            }
            int[] frame = stage.read();
            int captured = stage.count(frame, strip[0], 0, strip[1], HEIGHT, RED, 40)
                    + stage.count(frame, strip[0], 0, strip[1], HEIGHT, GREEN, 40);
            if (!Check.equal(what + ": pixels of the capture", 0, captured)) {
                System.out.println("frame written to " + stage.savePng(what));
            }
        }
        // Row by row the strip narrows toward the fold's ends; the middle rows show both halves.
        stage.expectAll(when + ": the green half squeezed", X + quarter + 2, 24, quarter - 4, 16, GREEN, 3);
        stage.expectAll(when + ": the red half squeezed", X + 2 * quarter + 2, 24, quarter - 4, 16, RED, 3);
    }

    private static void paperFoldFollowsItsRatioSetAndAnimatedFromJava(Stage stage) throws InterruptedException {
        int[] tree = capturedTree(stage);
        int slide = tree[1];
        VXSlide.nativeSetCaptureVXSlide(slide, true);
        VXSlide.nativeSetRTEffectTypeVXSlide(slide, PAPERFOLD);
        VXSlide.nativeSetCustomRTEVXSlide(slide, true);
        VXSlide.nativeSetRTERatioVXSlide(slide, 0, 0, 0);
        Stage.apply(slide, Stage.RTE_RATIO);
        stage.commit();
        expectPlainLook(stage, "fold 0: the capture unchanged", GREEN);

        // An opaque slide draws its target unblended, so what the fold leaves out is written as the
        // effect gives it; it holds nothing of the capture.
        VXSlide.nativeSetRTERatioVXSlide(slide, 0.25f, 0, 0);
        Stage.apply(slide, Stage.RTE_RATIO);
        stage.commit();
        expectFolded(stage, "fold 0.25, opaque", -1);

        // Below full opacity the target is blended, and what the fold leaves out shows what lies
        // beneath; the fold itself is drawn as captured, whatever the opacity.
        VXSlide.nativeSetOpacityVXSlide(slide, 0.5f);
        Stage.apply(slide, Stage.OPACITY);
        stage.commit();
        expectFolded(stage, "fold 0.25, half opacity", Stage.BACKDROP);

        // Animated back to 0: the first frame starts from the drawn 0.25.
        EventLog reports = new EventLog();
        VXSlideManager.setCallbacks(reports);
        int proxy = VXAnimation.nativeCreteProxyVXAnimation(VXAnimation.PROXY_IMPLICIT);
        VXSlide.nativeSetProxyVXSlide(slide, proxy, 5);
        VXSlide.nativeSetRTERatioVXSlide(slide, 0, 0, 0);
        VXSlide.nativeSetImplicitAnimationVXSlide(slide, Stage.RTE_RATIO, Stage.SINE_EASE_IN_OUT, 200, 1, 0, 0);
        stage.commit();
        expectFolded(stage, "animated, first frame", Stage.BACKDROP);
        Check.isTrue("the fold animation ends", stage.frameUntil(() -> reports.contains("end 5"), Stage.TIMEOUT_MS));
        Check.equal("its reports", List.of("start 5", "end 5"), reports.events());
        expectPlainLook(stage, "animated, end: fold 0", GREEN);
        VXSlideManager.setCallbacks(null);
        VXSlide.nativeSetProxyVXSlide(slide, 0, 0);
        VXAnimation.nativeDeleteProxyVXAnimation(proxy);
        destroy(stage, tree);
    }
}
