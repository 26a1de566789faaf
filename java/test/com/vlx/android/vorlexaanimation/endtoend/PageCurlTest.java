package com.vlx.android.vorlexaanimation.endtoend;

import com.vlx.android.vorlexaanimation.animation.VXAnimation;
import com.vlx.android.vorlexaanimation.animation.VXBasicAnimation;
import com.vlx.android.vorlexaanimation.check.Check;
import com.vlx.android.vorlexaanimation.slide.VXSlide;
import com.vlx.android.vorlexaanimation.slide.VXSlideManager;
import com.vlx.android.vorlexaanimation.testing.EventLog;

import java.util.List;

/**
 * A page-curl slide (deformation type 1) driven from Java by its deformation ratio: flat at turn 0
 * it shows its picture over its rectangle; animated to turn 1 it lies turned over on the other side
 * of its spine (its left edge), its back face showing the picture, and uncovers the page beneath;
 * animated back it lies flat again.
 * Every frame that draws it the slide reports the page-curl status, a counter that runs from 10 to
 * 100 and starts again at 10.
 */
public final class PageCurlTest {
    private static final int WIDTH = 160;
    private static final int HEIGHT = 96;
    // The page covers (80, 24) to (144, 72); turned over it lies on (16, 24) to (80, 72).
    private static final int X = 80;
    private static final int Y = 24;
    private static final int W = 64;
    private static final int H = 48;

    private static final int BENEATH = 0xffff00;

    private static final int PAGE_CURL = 1;

    private PageCurlTest() {}

    public static void main(String[] args) throws InterruptedException {
        Stage stage = Stage.open(HostKind.GL_SURFACE, WIDTH, HEIGHT, "PageCurlTest");
        int parent = stage.backdrop();
        stage.slide(0, parent, X, Y, W, H, 1, 1, 0);
        int page = stage.picture(parent, X, Y, W, H,
                Stage.quadrants(8, 0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffffff));
        stage.commit();
        Check.equal("no page status before a deformation", -1, VXSlideManager.nativeCheckPageStatus(page));

        VXSlide.nativeSetDeformTypeVXSlide(page, PAGE_CURL);
        VXSlide.nativeSetDeformRatioVXSlide(page, 0, 0.5f, 0);
        Stage.apply(page, Stage.DEFORM_RATIO);
        stage.commit();
        expectFlat(stage, "flat");
        statusCountsFramesFromTenToOneHundred(stage, page);

        EventLog reports = new EventLog();
        VXSlideManager.setCallbacks(reports);
        int proxy = VXAnimation.nativeCreteProxyVXAnimation(VXAnimation.PROXY_IMPLICIT);
        VXSlide.nativeSetProxyVXSlide(page, proxy, 21);
        VXSlide.nativeSetDeformRatioVXSlide(page, 1, 0.5f, 0);
        VXSlide.nativeSetImplicitAnimationVXSlide(page, Stage.DEFORM_RATIO, Stage.SINE_EASE_IN_OUT, 300, 1, 0, 0);
        stage.commit();
        expectFlat(stage, "turning, first frame");
        Check.isTrue("the turn ends", stage.frameUntil(() -> reports.contains("end 21"), Stage.TIMEOUT_MS));
        Check.equal("the turn's reports", List.of("start 21", "end 21"), reports.events());
        expectTurnedOver(stage, "turned over");
        int status = VXSlideManager.nativeCheckPageStatus(page);
        stage.frame();
        Check.equal("a turned page still reports", next(status), VXSlideManager.nativeCheckPageStatus(page));

        // Back with an explicit animation of the ratio, which the engine owns once started.
        int back = VXBasicAnimation.nativeCreateVXBasicAnimation(Stage.DEFORM_RATIO);
        VXBasicAnimation.nativeSetValueVXBasicAnimation(back, Stage.DEFORM_RATIO, new float[] {1, 0.5f, 0},
                new float[] {0, 0.5f, 0});
        VXAnimation.nativeSetAnimationPropertyVXAnimation(back, 300, 1, false, 0);
        VXAnimation.nativeSetInterpolatorVXAnimation(back, Stage.BACK_EASE_OUT);
        VXSlide.nativeStartAnimationVXSlide(page, back);
        stage.frame();
        expectTurnedOver(stage, "turning back, first frame");
        Check.isTrue("the turn back ends",
                stage.frameUntil(() -> !VXSlide.nativeIsSlideAnimating(page), Stage.TIMEOUT_MS));
        stage.frame();
        expectFlat(stage, "flat again");

        VXSlideManager.setCallbacks(null);
        VXSlide.nativeSetProxyVXSlide(page, 0, 0);
        VXAnimation.nativeDeleteProxyVXAnimation(proxy);
        stage.close();
        Check.finish();
    }

    private static int next(int status) {
        return status >= 100 ? 10 : status + 1;
    }

    private static void statusCountsFramesFromTenToOneHundred(Stage stage, int page) {
        int status = VXSlideManager.nativeCheckPageStatus(page);
        Check.isTrue("a page status from 10 to 100 after the first frame: " + status, status >= 10 && status <= 100);
        boolean wrapped = false;
        // More frames than the counter has values, so it starts again once.
        for (int frame = 0; frame < 95; frame++) {
            stage.frame();
            int now = VXSlideManager.nativeCheckPageStatus(page);
            if (!Check.equal("the status after frame " + frame, next(status), now)) {
                return;
            }
            wrapped |= now < status;
            status = now;
        }
        Check.isTrue("the status starts again at 10 after 100", wrapped);
    }

    // Which of red, green and blue are strong (above 150) and which weak (below 60).
    private static boolean shows(int argb, boolean r, boolean g, boolean b) {
        int[] channels = {(argb >>> 16) & 0xff, (argb >>> 8) & 0xff, argb & 0xff};
        boolean[] strong = {r, g, b};
        for (int i = 0; i < 3; i++) {
            if (strong[i] ? channels[i] <= 150 : channels[i] >= 60) {
                return false;
            }
        }
        return true;
    }

    private static void expectQuadrant(Stage stage, int[] frame, String what, int x, int y, boolean r, boolean g,
            boolean b) {
        int argb = stage.pixel(frame, x, y);
        if (!Check.isTrue(String.format("%s at (%d, %d): %06x", what, x, y, argb & 0xffffff), shows(argb, r, g, b))) {
            System.out.println("frame written to " + stage.savePng(what));
        }
    }

    private static void expectFlat(Stage stage, String when) {
        int[] frame = stage.read();
        // The picture the right way round: red, green over blue, white; lit, so not exactly.
        expectQuadrant(stage, frame, when + ": red top left", X + 16, Y + 12, true, false, false);
        expectQuadrant(stage, frame, when + ": green top right", X + 48, Y + 12, false, true, false);
        expectQuadrant(stage, frame, when + ": blue bottom left", X + 16, Y + 36, false, false, true);
        expectQuadrant(stage, frame, when + ": white bottom right", X + 48, Y + 36, true, true, true);
        stage.expectAll(when + ": nothing left of the page", 0, 0, X, HEIGHT, Stage.BACKDROP, 3);
        stage.expectAll(when + ": nothing right of the page", X + W, 0, WIDTH - X - W, HEIGHT, Stage.BACKDROP, 3);
        Check.equal(when + ": nothing of the page beneath", 0, stage.count(frame, X, Y, W, H, BENEATH, 40));
    }

    private static void expectTurnedOver(Stage stage, String when) {
        stage.expectAll(when + ": the page beneath uncovered", X + 1, Y + 1, W - 2, H - 2, BENEATH, 3);
        int[] frame = stage.read();
        Check.equal(when + ": the turned page covers its mirror image left of the spine", 0,
                stage.count(frame, X - W + 2, Y + 2, W - 4, H - 4, Stage.BACKDROP, 3));
        // Its back face shows the picture flipped back, so that it reads the right way round.
        expectQuadrant(stage, frame, when + ": red top left", X - W + 16, Y + 12, true, false, false);
        expectQuadrant(stage, frame, when + ": green top right", X - W + 48, Y + 12, false, true, false);
        expectQuadrant(stage, frame, when + ": blue bottom left", X - W + 16, Y + 36, false, false, true);
        expectQuadrant(stage, frame, when + ": white bottom right", X - W + 48, Y + 36, true, true, true);
        stage.expectAll(when + ": nothing farther left", 0, 0, X - W - 1, HEIGHT, Stage.BACKDROP, 3);
        stage.expectAll(when + ": nothing right of the page", X + W, 0, WIDTH - X - W, HEIGHT, Stage.BACKDROP, 3);
    }
}
