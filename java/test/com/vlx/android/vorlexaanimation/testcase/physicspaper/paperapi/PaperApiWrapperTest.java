package com.vlx.android.vorlexaanimation.testcase.physicspaper.paperapi;

import com.vlx.android.vorlexaanimation.check.Check;
import com.vlx.android.vorlexaanimation.glsurface.VXGLSurface;
import com.vlx.android.vorlexaanimation.slide.VXSlide;
import com.vlx.android.vorlexaanimation.testing.Host;

import java.util.ArrayList;
import java.util.List;

/**
 * The page-physics test wrapper from Java: a physical page slide flung from its right edge to its
 * left is reported lifted, turned over and lying turned; a stop is reported once and the page
 * starts again flat; stops from another thread while frames are drawn are safe.
 */
public final class PaperApiWrapperTest {
    private static final int WIDTH = 200;
    private static final int HEIGHT = 160;
    private static final int DEFORM_PHYS_PAGE = 5;
    private static final int PROPERTY_DEFORM_RATIO = 27;
    private static final int TOUCH_DOWN = 0;
    private static final int TOUCH_MOVE = 1;
    private static final int TOUCH_UP = 3;

    private PaperApiWrapperTest() {}

    /** One committed touch and the frame that applies it, about a phone frame after the last. */
    private static void touch(int page, float x, float y, int code) throws InterruptedException {
        Thread.sleep(16);
        VXSlide.nativeSetDeformRatioVXSlide(page, x, y, code);
        VXSlide.nativeSetImplicitAnimationVXSlide(page, PROPERTY_DEFORM_RATIO, 0, 0, 1, 0, 0);
        Host.commitAndRender();
    }

    private static void note(List<Integer> reports) {
        int report = PaperApiWrapper.nativeRequestIfPageTurned();
        if (reports.isEmpty() || reports.get(reports.size() - 1) != report) {
            reports.add(report);
        }
    }

    public static void main(String[] args) throws InterruptedException {
        Check.equal("a new simulator reports its stop once", PaperApiWrapper.PAGE_STOPPED,
                PaperApiWrapper.nativeRequestIfPageTurned());
        Check.equal("then a page that is neither lifted nor turned", PaperApiWrapper.PAGE_BACK,
                PaperApiWrapper.nativeRequestIfPageTurned());

        Host.glSurface(WIDTH, HEIGHT);
        int root = VXSlide.nativeInitializeVXSlide(0, 0, 0, 0, WIDTH, HEIGHT, new float[] {0, 0, 0, 1}, null);
        int page = VXSlide.nativeInitializeVXSlide(0, root, 0, 0, WIDTH, HEIGHT, new float[] {1, 1, 1, 1}, null);
        Check.isTrue("slides made", root > 0 && page > 0);
        VXSlide.nativeSetDeformTypeVXSlide(page, DEFORM_PHYS_PAGE);
        VXSlide.nativeSetRootSlideVXSlide(root);
        VXGLSurface.nativeResizeVXGLSurface(WIDTH, HEIGHT, 0);
        Host.commitAndRender();

        List<Integer> reports = new ArrayList<>();
        note(reports);
        touch(page, 1.0f, 0.5f, TOUCH_DOWN);
        for (int i = 1; i <= 20; i++) {
            touch(page, 1.0f - 0.05f * i, 0.5f, TOUCH_MOVE);
            note(reports);
        }
        touch(page, 0.0f, 0.5f, TOUCH_UP);
        note(reports);
        boolean settled = Host.renderUntil(() -> {
            note(reports);
            return reports.get(reports.size() - 1) == PaperApiWrapper.PAGE_TURNED;
        }, 5000);
        Check.isTrue("the flung page comes to lie turned over: " + reports, settled);
        Check.equal("flat, lifted, lifted and turned, lying turned", List.of(0, 2, 3, 1), reports);

        PaperApiWrapper.nativeStop();
        Check.equal("a stop is reported", PaperApiWrapper.PAGE_STOPPED, PaperApiWrapper.nativeRequestIfPageTurned());
        Check.equal("once", PaperApiWrapper.PAGE_BACK, PaperApiWrapper.nativeRequestIfPageTurned());
        VXGLSurface.nativeRenderVXGLSurface(1);
        Check.equal("the next frame starts the page again flat", PaperApiWrapper.PAGE_BACK,
                PaperApiWrapper.nativeRequestIfPageTurned());

        // Stops and reads from an application thread while the GL thread drags the page.
        Thread other = new Thread(() -> {
            for (int i = 0; i < 40; i++) {
                PaperApiWrapper.nativeStop();
                PaperApiWrapper.nativeRequestIfPageTurned();
                try {
                    Thread.sleep(2);
                } catch (InterruptedException e) {
                    Thread.currentThread().interrupt();
                    return;
                }
            }
        });
        other.start();
        touch(page, 1.0f, 0.5f, TOUCH_DOWN);
        for (int i = 1; i <= 10; i++) {
            touch(page, 1.0f - 0.08f * i, 0.5f, TOUCH_MOVE);
        }
        touch(page, 0.2f, 0.5f, TOUCH_UP);
        other.join();
        int last = PaperApiWrapper.nativeRequestIfPageTurned();
        Check.isTrue("a state of the five after the stops: " + last, last >= 0 && last <= 4);

        VXSlide.nativeSetRootSlideVXSlide(0);
        VXSlide.nativeDestroyVXSlide(page);
        VXSlide.nativeDestroyVXSlide(root);
        Host.commitAndRender();
        Check.finish();
    }
}
