package com.vlx.android.vorlexaanimation.endtoend;

import android.graphics.Bitmap;

import com.vlx.android.vorlexaanimation.animation.VXAnimation;
import com.vlx.android.vorlexaanimation.animation.VXKeyFrameAnimation;
import com.vlx.android.vorlexaanimation.check.Check;
import com.vlx.android.vorlexaanimation.slide.VXSlide;
import com.vlx.android.vorlexaanimation.slide.VXSlideManager;
import com.vlx.android.vorlexaanimation.testhost.GLHost;
import com.vlx.android.vorlexaanimation.testing.EventLog;

import java.util.EnumMap;
import java.util.List;
import java.util.Map;
import java.util.concurrent.atomic.AtomicInteger;

/**
 * A live wallpaper and an external-surface host run the same scene as a GL surface view: a
 * rounded, bordered banner drawn from a Java bitmap fading out, a clipping window with a strip
 * moving through it on key frames, and a picture curled part way as a page. Each host draws the
 * same first frame and the same last frame, pixel for pixel, and the engine asks only the host
 * that was initialised last for more frames while the animations run.
 */
public final class HostKindsTest {
    private static final int WIDTH = 128;
    private static final int HEIGHT = 96;

    private static final Map<HostKind, AtomicInteger> REQUESTS = new EnumMap<>(HostKind.class);

    private HostKindsTest() {}

    public static void main(String[] args) throws InterruptedException {
        for (HostKind kind : HostKind.values()) {
            AtomicInteger requests = new AtomicInteger();
            REQUESTS.put(kind, requests);
            kind.onRenderRequest(requests::incrementAndGet);
        }
        Bitmap stripes = Bitmap.createBitmap(32, 8, Bitmap.Config.ARGB_8888);
        for (int y = 0; y < 8; y++) {
            for (int x = 0; x < 32; x++) {
                stripes.setPixel(x, y, ((x + y) / 4) % 2 == 0 ? 0xff3050e0 : 0xffe0c040);
            }
        }
        Bitmap quadrants = Stage.quadrants(8, 0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffffff);

        int[][] reference = run(HostKind.GL_SURFACE, stripes, quadrants);
        for (HostKind kind : new HostKind[] {HostKind.WALLPAPER, HostKind.EXTERNAL_SURFACE}) {
            int[][] frames = run(kind, stripes, quadrants);
            Check.equal(kind + ": the first frame, pixels unlike the GL surface's", 0, differences(reference[0],
                    frames[0]));
            Check.equal(kind + ": the last frame, pixels unlike the GL surface's", 0, differences(reference[1],
                    frames[1]));
        }
        Check.finish();
    }

    private static int differences(int[] a, int[] b) {
        int n = 0;
        for (int i = 0; i < a.length; i++) {
            n += Stage.near(a[i], b[i] & 0xffffff, 1) ? 0 : 1;
        }
        return n;
    }

    /** The scene on a new host of that kind: its first and its last frame. */
    private static int[][] run(HostKind kind, Bitmap stripes, Bitmap quadrants) throws InterruptedException {
        String name = kind.toString();
        Stage stage = Stage.open(kind, WIDTH, HEIGHT, "HostKindsTest-" + name);
        EventLog implicitReports = new EventLog();
        EventLog explicitReports = new EventLog();
        VXSlideManager.setCallbacks(implicitReports);
        VXAnimation.setCallbacks(explicitReports);

        int parent = stage.slide(0, stage.root(), 0, 0, WIDTH, HEIGHT, 0.1f, 0.15f, 0.3f);
        int banner = stage.picture(parent, 8, 8, 112, 20, stripes);
        VXSlide.nativeSetCornerRadiusVXSlide(banner, 6);
        VXSlide.nativeSetBorderWidthVXSlide(banner, 2);
        VXSlide.nativeSetBorderColorVXSlide(banner, 1, 1, 1, 1);
        Stage.apply(banner, Stage.CORNER_RADIUS, Stage.BORDER_WIDTH, Stage.BORDER_COLOR);
        int window = stage.slide(0, parent, 8, 36, 56, 52, 0.4f, 0.4f, 0.45f);
        VXSlide.nativeSetClipSubSlidesVXSlide(window, true);
        int strip = stage.slide(0, window, -20, 16, 40, 20, 0.95f, 0.45f, 0.6f);
        int page = stage.picture(parent, 72, 36, 48, 40, quadrants);
        VXSlide.nativeSetDeformTypeVXSlide(page, 1);
        VXSlide.nativeSetDeformRatioVXSlide(page, 0.25f, 0.5f, 0);
        Stage.apply(page, Stage.DEFORM_RATIO);
        stage.commit();

        int before = REQUESTS.get(kind).get();
        int[] others = otherRequests(kind);
        int implicitProxy = VXAnimation.nativeCreteProxyVXAnimation(VXAnimation.PROXY_IMPLICIT);
        int explicitProxy = VXAnimation.nativeCreteProxyVXAnimation(VXAnimation.PROXY_EXPLICIT);
        VXSlide.nativeSetProxyVXSlide(banner, implicitProxy, 1);
        VXSlide.nativeSetOpacityVXSlide(banner, 0.6f);
        VXSlide.nativeSetImplicitAnimationVXSlide(banner, Stage.OPACITY, Stage.SINE_EASE_IN_OUT, 250, 1, 0, 0);
        int across = VXKeyFrameAnimation.nativeCreateVXKeyFrameAnimation(Stage.POSITION);
        VXKeyFrameAnimation.nativeAddKeyProperty(across, Stage.POSITION, 0, new float[] {0, 26});
        VXKeyFrameAnimation.nativeAddKeyProperty(across, Stage.POSITION, 0.6f, new float[] {70, 26});
        VXKeyFrameAnimation.nativeAddKeyProperty(across, Stage.POSITION, 1, new float[] {30, 26});
        Stage.time(across, Stage.BACK_EASE_OUT, 250, explicitProxy, 2);
        VXSlide.nativeStartAnimationVXSlide(strip, across);
        stage.commit();
        int[] first = stage.read();
        // The strip starts half inside the window's left edge.
        stage.expect("first frame: the strip inside the window", 12, 62, 0xf27399, 3);
        stage.expect("first frame: the strip clipped off left of the window", 4, 62, 0x1a264d, 3);

        Check.isTrue(name + ": both animations end", stage.frameUntil(
                () -> implicitReports.contains("end 1") && explicitReports.contains("end 2"), Stage.TIMEOUT_MS));
        Check.equal(name + ": implicit reports", List.of("start 1", "end 1"), implicitReports.events());
        Check.equal(name + ": explicit reports", List.of("start 2", "end 2"), explicitReports.events());
        stage.frame();
        int[] last = stage.read();
        stage.expectAll("last frame: the strip at its last key", 19, 53, 38, 18, 0xf27399, 3);
        stage.expect("last frame: the window right of the strip", 61, 62, 0x666673, 3);
        Check.isTrue(name + ": the engine asked this host for frames", REQUESTS.get(kind).get() > before);
        int[] othersAfter = otherRequests(kind);
        Check.isTrue(name + ": and no other host", othersAfter[0] == others[0] && othersAfter[1] == others[1]);

        VXSlide.nativeSetProxyVXSlide(banner, 0, 0);
        VXAnimation.nativeDeleteProxyVXAnimation(implicitProxy);
        VXAnimation.nativeDeleteProxyVXAnimation(explicitProxy);
        VXSlideManager.setCallbacks(null);
        VXAnimation.setCallbacks(null);
        stage.close();
        GLHost.destroy(stage.context());
        return new int[][] {first, last};
    }

    private static int[] otherRequests(HostKind kind) {
        int[] counts = new int[2];
        int i = 0;
        for (HostKind other : HostKind.values()) {
            if (other != kind) {
                counts[i++] = REQUESTS.get(other).get();
            }
        }
        return counts;
    }
}
