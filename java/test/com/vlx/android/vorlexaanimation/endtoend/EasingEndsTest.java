package com.vlx.android.vorlexaanimation.endtoend;

import com.vlx.android.vorlexaanimation.animation.VXAnimation;
import com.vlx.android.vorlexaanimation.animation.VXAnimationSet;
import com.vlx.android.vorlexaanimation.animation.VXBasicAnimation;
import com.vlx.android.vorlexaanimation.animation.VXKeyFrameAnimation;
import com.vlx.android.vorlexaanimation.check.Check;
import com.vlx.android.vorlexaanimation.slide.VXSlide;
import com.vlx.android.vorlexaanimation.testing.EventLog;

/**
 * Key-frame animations and animation sets on several easing curves, started together, begin on
 * their first values and end on exactly their last ones, whatever the curve did on the way:
 * overshooting, bouncing, elastic and anticipating curves land on the value, and a cycle comes
 * back to where it started. A set that shares its timing plays its children on its own curve and
 * duration; one that does not lets each child keep its own. Read back as exact pixel edges and
 * colours.
 */
public final class EasingEndsTest {
    private static final int WIDTH = 160;
    private static final int HEIGHT = 120;

    private EasingEndsTest() {}

    public static void main(String[] args) throws InterruptedException {
        EventLog reports = new EventLog();
        VXAnimation.setCallbacks(reports);
        Stage stage = Stage.open(HostKind.GL_SURFACE, WIDTH, HEIGHT, "EasingEndsTest");
        int parent = stage.backdrop();
        int colours = stage.slide(0, parent, 8, 8, 32, 32, 1, 0, 0);
        int mover = stage.slide(0, parent, 48, 8, 16, 16, 1, 1, 1);
        int separate = stage.slide(0, parent, 12, 62, 24, 12, 1, 1, 1);
        int shared = stage.slide(0, parent, 100, 80, 16, 16, 0, 1, 0);
        stage.commit();
        int proxy = VXAnimation.nativeCreteProxyVXAnimation(VXAnimation.PROXY_EXPLICIT);

        // Key frames of a colour, red through green to a colour of its own, on an elastic curve.
        int colourKeys = VXKeyFrameAnimation.nativeCreateVXKeyFrameAnimation(Stage.BG_COLOR);
        VXKeyFrameAnimation.nativeAddKeyProperty(colourKeys, Stage.BG_COLOR, 0, new float[] {1, 0, 0, 1});
        VXKeyFrameAnimation.nativeAddKeyProperty(colourKeys, Stage.BG_COLOR, 0.5f, new float[] {0, 1, 0, 1});
        VXKeyFrameAnimation.nativeAddKeyProperty(colourKeys, Stage.BG_COLOR, 1, new float[] {0.2f, 0.4f, 0.6f, 1});
        Stage.time(colourKeys, Stage.ELASTIC_EASE_OUT, 300, proxy, 1);

        // Key frames of a position (the slide's centre) on an overshooting curve.
        int path = VXKeyFrameAnimation.nativeCreateVXKeyFrameAnimation(Stage.POSITION);
        VXKeyFrameAnimation.nativeAddKeyProperty(path, Stage.POSITION, 0, new float[] {56, 16});
        VXKeyFrameAnimation.nativeAddKeyProperty(path, Stage.POSITION, 0.4f, new float[] {100, 60});
        VXKeyFrameAnimation.nativeAddKeyProperty(path, Stage.POSITION, 1, new float[] {120, 24});
        Stage.time(path, Stage.OVERSHOOT, 300, proxy, 2);

        // A set whose children keep their own curves and durations; the set lasts as long as the longest.
        // The slide is wider than high, so a quarter turn would show.
        int ownTiming = VXAnimationSet.nativeCreateVXAnimationSet();
        VXAnimationSet.nativeShareAnimationInfo(ownTiming, 0);
        add(ownTiming, basic(Stage.POSITION, new float[] {24, 68}, new float[] {60, 84}, Stage.BOUNCE_EASE_OUT, 150));
        add(ownTiming, basic(Stage.OPACITY, new float[] {1}, new float[] {0.5f}, Stage.ANTICIPATE_OVERSHOOT, 250));
        add(ownTiming, basic(Stage.BG_COLOR, new float[] {1, 1, 1, 1}, new float[] {1, 0.6f, 0.2f, 1},
                Stage.BACK_EASE_OUT, 200));
        add(ownTiming, basic(Stage.ROTATION, new float[] {0, 0, 0}, new float[] {0, 0, 90}, Stage.CYCLE, 300));
        VXAnimationSet.nativeSetPropertyVXAnimationSet(ownTiming, 300, 1, false, 0);
        VXAnimation.nativeSetListenerVXAnimation(ownTiming, proxy);
        VXAnimation.nativeSetListenerID(ownTiming, 3);

        // A set that shares its curve and duration: its children's own minute-long timing does not count.
        int sharing = VXAnimationSet.nativeCreateVXAnimationSet();
        int grow = basic(Stage.SCALE, new float[] {1, 1, 1}, new float[] {2, 2, 1}, Stage.LINEAR, 60000);
        int recolour = basic(Stage.BG_COLOR, new float[] {0, 1, 0, 1}, new float[] {0, 0, 1, 1}, Stage.LINEAR, 60000);
        add(sharing, grow);
        add(sharing, recolour);
        Stage.time(sharing, Stage.ELASTIC_EASE_OUT, 250, proxy, 4);

        // Three handed over directly, which makes them the engine's; the sharing set as an explicit
        // animation, which the slide copies, in the same frame.
        VXSlide.nativeStartAnimationVXSlide(colours, colourKeys);
        VXSlide.nativeStartAnimationVXSlide(mover, path);
        VXSlide.nativeStartAnimationVXSlide(separate, ownTiming);
        VXSlide.nativeSetExplicitAnimationVXSlide(shared, sharing);
        reports.clear();
        stage.commit();
        String[] started = {"start 1", "start 2", "start 3", "start 4"};
        for (String report : started) {
            Check.isTrue("reported in the first frame: " + report, reports.contains(report));
        }
        expectRect(stage, "first frame: the first colour key", 8, 8, 32, 32, 0xff0000);
        expectRect(stage, "first frame: the first position key", 48, 8, 16, 16, 0xffffff);
        expectRect(stage, "first frame: the separate set's start", 12, 62, 24, 12, 0xffffff);
        expectRect(stage, "first frame: the sharing set's start", 100, 80, 16, 16, 0x00ff00);

        Check.isTrue("all four end", stage.frameUntil(() -> reports.contains("end 1") && reports.contains("end 2")
                && reports.contains("end 3") && reports.contains("end 4"), Stage.TIMEOUT_MS));
        for (int pass = 0; pass < 2; pass++) {
            String when = pass == 0 ? "end" : "a frame after the end";
            expectRect(stage, when + ": the last colour key", 8, 8, 32, 32, 0x336699);
            expectRect(stage, when + ": the last position key", 112, 16, 16, 16, 0xffffff);
            // Orange at half opacity over the grey, upright again after the cycle.
            expectRect(stage, when + ": the separate set's ends", 48, 78, 24, 12, 0x996633);
            expectRect(stage, when + ": the sharing set's ends, doubled about the centre", 92, 72, 32, 32, 0x0000ff);
            stage.frame();
        }
        Check.isTrue("nothing animates any more", !VXSlide.nativeIsSlideAnimating(separate)
                && !VXSlide.nativeIsSlideAnimating(shared));

        // Java's own set and children, the slide having run a copy.
        VXAnimation.nativeDeleteVXAnimation(sharing);
        VXAnimation.nativeDeleteVXAnimation(grow);
        VXAnimation.nativeDeleteVXAnimation(recolour);
        VXAnimation.nativeDeleteProxyVXAnimation(proxy);
        stage.close();
        Check.finish();
    }

    private static int basic(int type, float[] from, float[] to, int curve, int durationMs) {
        int animation = VXBasicAnimation.nativeCreateVXBasicAnimation(type);
        Check.isTrue("animation of property " + type + " made", animation > 0);
        VXBasicAnimation.nativeSetValueVXBasicAnimation(animation, type, from, to);
        VXAnimation.nativeSetAnimationPropertyVXAnimation(animation, durationMs, 1, false, 0);
        VXAnimation.nativeSetInterpolatorVXAnimation(animation, curve);
        return animation;
    }

    private static void add(int set, int animation) {
        Check.isTrue("child added", VXAnimationSet.nativeAddAnimationVXAnimationSet(set, animation));
    }

    /** The rectangle is filled with the colour to within 1, and the ring of pixels around it shows the background. */
    private static void expectRect(Stage stage, String what, int x, int y, int w, int h, int rgb) {
        stage.expectAll(what + ", inside", x, y, w, h, rgb, 1);
        stage.expectAll(what + ", the row above", x, y - 1, w, 1, Stage.BACKDROP, 1);
        stage.expectAll(what + ", the row below", x, y + h, w, 1, Stage.BACKDROP, 1);
        stage.expectAll(what + ", the column left", x - 1, y, 1, h, Stage.BACKDROP, 1);
        stage.expectAll(what + ", the column right", x + w, y, 1, h, Stage.BACKDROP, 1);
    }
}
