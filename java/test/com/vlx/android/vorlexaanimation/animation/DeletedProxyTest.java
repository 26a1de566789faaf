package com.vlx.android.vorlexaanimation.animation;

import com.vlx.android.vorlexaanimation.check.Check;
import com.vlx.android.vorlexaanimation.slide.VXSlide;
import com.vlx.android.vorlexaanimation.slide.VXSlideManager;
import com.vlx.android.vorlexaanimation.testing.EventLog;
import com.vlx.android.vorlexaanimation.testing.Host;

import java.util.List;

/**
 * A listener proxy that Java deletes while animations still name it: an animation started on a
 * slide, the clone of an explicit animation waiting on its slide, a slide's next implicit
 * animations, and an animation Java still holds and starts later. Each runs to its end and reports
 * nothing, while its twin on another slide, naming a live proxy of the same kind, reports its start
 * and end as always.
 */
public final class DeletedProxyTest {
    private static final int OPACITY = 9;
    private static final int DURATION_MS = 120;

    /** How one row gives its slide an animation that reports through the proxy with the id. */
    private interface Path {
        void run(int slide, int proxy, int id);
    }

    private record Row(String name, int kind, Path path) {}

    private static final Row[] ROWS = {
        new Row("an animation started on the slide", VXAnimation.PROXY_EXPLICIT, (slide, proxy, id) -> {
            VXSlide.nativeStartAnimationVXSlide(slide, fade(proxy, id));
        }),
        new Row("an explicit animation's clone waiting on the slide", VXAnimation.PROXY_EXPLICIT,
                (slide, proxy, id) -> {
            int animation = fade(proxy, id);
            VXSlide.nativeSetExplicitAnimationVXSlide(slide, animation);
            VXAnimation.nativeDeleteVXAnimation(animation);
        }),
        new Row("the slide's next implicit animations", VXAnimation.PROXY_IMPLICIT, (slide, proxy, id) -> {
            VXSlide.nativeSetProxyVXSlide(slide, proxy, id);
        }),
    };

    private DeletedProxyTest() {}

    public static void main(String[] args) throws InterruptedException {
        EventLog reports = new EventLog();
        VXAnimation.setCallbacks(reports);
        VXSlideManager.setCallbacks(reports);
        Host.glSurface(64, 64);
        int root = VXSlide.nativeInitializeVXSlide(0, 0, 0, 0, 64, 64, new float[] {0, 0, 0, 1}, null);
        VXSlide.nativeSetRootSlideVXSlide(root);
        Host.commitAndRender();

        int id = 100;
        for (Row row : ROWS) {
            id += 2;
            reportsNothingAfterItsProxyIsDeleted(root, row, id, reports);
        }
        anAnimationJavaStartsAfterTheDeleteReportsNothing(root, reports);
        VXSlide.nativeDestroyVXSlide(root);
        Host.commitAndRender();
        Check.finish();
    }

    /** An opacity animation of Java's, reporting through the proxy with the id. */
    private static int fade(int proxy, int id) {
        int animation = VXBasicAnimation.nativeCreateVXBasicAnimation(OPACITY);
        VXBasicAnimation.nativeSetValueVXBasicAnimation(animation, OPACITY, new float[] {1}, new float[] {0.5f});
        VXAnimation.nativeSetAnimationPropertyVXAnimation(animation, DURATION_MS, 1, false, 0);
        VXAnimation.nativeSetListenerVXAnimation(animation, proxy);
        VXAnimation.nativeSetListenerID(animation, id);
        return animation;
    }

    private static int slide(int root, float x) {
        int slide = VXSlide.nativeInitializeVXSlide(0, root, x, 0, 16, 16, new float[] {1, 1, 1, 1}, null);
        Check.isTrue("slide made", slide > 0);
        return slide;
    }

    /** The implicit animations of a slide given a proxy: an opacity change, animated. */
    private static void fadeImplicitly(int slide) {
        VXSlide.nativeSetOpacityVXSlide(slide, 0.5f);
        VXSlide.nativeSetImplicitAnimationVXSlide(slide, OPACITY, 0, DURATION_MS, 1, 0, 0);
    }

    private static void reportsNothingAfterItsProxyIsDeleted(int root, Row row, int id, EventLog reports)
            throws InterruptedException {
        int deleted = VXAnimation.nativeCreteProxyVXAnimation(row.kind());
        int live = VXAnimation.nativeCreteProxyVXAnimation(row.kind());
        int slide = slide(root, 0);
        int twin = slide(root, 32);
        Host.commitAndRender();
        reports.clear();
        row.path().run(slide, deleted, id);
        row.path().run(twin, live, id + 1);
        VXAnimation.nativeDeleteProxyVXAnimation(deleted);
        if (row.kind() == VXAnimation.PROXY_IMPLICIT) {
            fadeImplicitly(slide);
            fadeImplicitly(twin);
        }
        Host.commitAndRender();
        Check.isTrue(row.name() + ": the twin ends",
                Host.renderUntil(() -> reports.contains("end " + (id + 1)), 10_000));
        Host.renderUntil(() -> !VXSlide.nativeIsSlideAnimating(slide), 10_000);
        Host.commitAndRender();
        Check.equal(row.name() + ": only the twin reports", List.of("start " + (id + 1), "end " + (id + 1)),
                reports.events());
        VXSlide.nativeSetProxyVXSlide(twin, 0, 0);
        VXAnimation.nativeDeleteProxyVXAnimation(live);
        VXSlide.nativeDestroyVXSlide(slide);
        VXSlide.nativeDestroyVXSlide(twin);
        Host.commitAndRender();
    }

    private static void anAnimationJavaStartsAfterTheDeleteReportsNothing(int root, EventLog reports)
            throws InterruptedException {
        String name = "an animation Java holds, started after the delete";
        int deleted = VXAnimation.nativeCreteProxyVXAnimation(VXAnimation.PROXY_EXPLICIT);
        int live = VXAnimation.nativeCreteProxyVXAnimation(VXAnimation.PROXY_EXPLICIT);
        int slide = slide(root, 0);
        int twin = slide(root, 32);
        Host.commitAndRender();
        int silent = fade(deleted, 91);
        int heard = fade(live, 92);
        VXAnimation.nativeDeleteProxyVXAnimation(deleted);
        // The proxy is gone for Java: naming it now is refused.
        List<String> log = Host.captureLog(() -> VXAnimation.nativeSetListenerVXAnimation(heard, deleted));
        Check.equal(name + ": the deleted proxy is refused", 1,
                Host.count(log, Host.ERROR, "unknown or released handle " + deleted));
        reports.clear();
        VXSlide.nativeStartAnimationVXSlide(slide, silent);
        VXSlide.nativeStartAnimationVXSlide(twin, heard);
        Check.isTrue(name + ": the twin ends", Host.renderUntil(() -> reports.contains("end 92"), 10_000));
        Host.renderUntil(() -> !VXSlide.nativeIsSlideAnimating(slide), 10_000);
        Check.equal(name + ": only the twin reports", List.of("start 92", "end 92"), reports.events());
        VXAnimation.nativeDeleteProxyVXAnimation(live);
        VXSlide.nativeDestroyVXSlide(slide);
        VXSlide.nativeDestroyVXSlide(twin);
        Host.commitAndRender();
    }
}
