package com.vlx.android.vorlexaanimation.slide;

import android.graphics.Bitmap;

import com.vlx.android.vorlexaanimation.check.Check;
import com.vlx.android.vorlexaanimation.glsurface.VXGLSurface;
import com.vlx.android.vorlexaanimation.testing.Host;

/**
 * A slide tree built from Java reads back the right pixels: coloured, textured (from ARGB_8888 and
 * RGB_565 bitmaps) and clipped slides, and a property that reaches the drawn tree only with its
 * message.
 */
public final class SlideTreeTest {
    private static final int SIZE = 64;
    private static final int BG_COLOR = 8;
    private static final int SCALE_STRETCH = 1;
    private static final int BLUE = 0xff0000ff;
    private static final int RED = 0xffff0000;
    private static final int GREEN = 0xff00ff00;
    private static final int YELLOW = 0xffffff00;

    private SlideTreeTest() {}

    private static int colored(int parent, float x, float y, float w, float h, float r, float g, float b) {
        return VXSlide.nativeInitializeVXSlide(0, parent, x, y, w, h, new float[] {r, g, b, 1}, null);
    }

    private static Bitmap filled(Bitmap.Config config, int argb) {
        Bitmap bitmap = Bitmap.createBitmap(4, 4, config);
        for (int y = 0; y < 4; y++) {
            for (int x = 0; x < 4; x++) {
                bitmap.setPixel(x, y, argb);
            }
        }
        return bitmap;
    }

    private static void expectPixel(int context, String what, int x, int y, int expected) {
        Host.expectPixel(context, "SlideTreeTest", what, x, y, expected);
    }

    public static void main(String[] args) {
        int context = Host.glSurface(SIZE, SIZE);
        // The root holds the tree; it is not drawn itself.
        int root = colored(0, 0, 0, SIZE, SIZE, 1, 1, 1);
        int background = colored(root, 0, 0, SIZE, SIZE, 0, 0, 1);
        int red = colored(root, 8, 8, 16, 16, 1, 0, 0);
        Bitmap green = filled(Bitmap.Config.ARGB_8888, GREEN);
        int textured = VXSlide.nativeInitializeVXSlide(1, root, 40, 8, 16, 16, new float[] {1, 1, 1, 1}, green);
        VXSlide.nativeSetScaleToFitTypeVXSlide(textured, SCALE_STRETCH);
        int clip = colored(root, 8, 40, 16, 16, 0, 0, 1);
        VXSlide.nativeSetClipSubSlidesVXSlide(clip, true);
        int yellow = colored(clip, 4, 4, 40, 40, 1, 1, 0);
        Bitmap red565 = filled(Bitmap.Config.RGB_565, RED);
        int textured565 = VXSlide.nativeInitializeVXSlide(1, root, 40, 40, 16, 16, new float[] {1, 1, 1, 1}, null);
        VXSlide.nativeSetScaleToFitTypeVXSlide(textured565, SCALE_STRETCH);
        VXSlide.nativeSetBitmapVXSlide(textured565, red565);
        Check.isTrue("every slide made", root > 0 && background > 0 && red > 0 && textured > 0 && clip > 0 && yellow > 0
                && textured565 > 0);
        VXSlide.nativeSetRootSlideVXSlide(root);
        // The renderer takes a new root with the next resize.
        VXGLSurface.nativeResizeVXGLSurface(SIZE, SIZE, 0);
        Host.commitAndRender();

        expectPixel(context, "background child", 32, 32, BLUE);
        expectPixel(context, "coloured child", 16, 16, RED);
        expectPixel(context, "ARGB_8888 bitmap", 48, 16, GREEN);
        expectPixel(context, "clipped grandchild inside its parent", 20, 52, YELLOW);
        expectPixel(context, "clipped grandchild outside its parent", 30, 52, BLUE);
        expectPixel(context, "RGB_565 bitmap", 48, 48, RED);

        // A colour set without its message stays in the model; the message takes it to the drawn tree.
        VXSlide.nativeSetBackgroundColorVXSlide(red, 0, 1, 0, 1);
        Host.commitAndRender();
        expectPixel(context, "colour without its message", 16, 16, RED);
        VXSlide.nativeSetImplicitAnimationVXSlide(red, BG_COLOR, 0, 0, 1, 0, 0);
        Host.commitAndRender();
        expectPixel(context, "colour after its message", 16, 16, GREEN);

        VXSlide.nativeRemoveSlideVXSlide(root, red);
        Host.commitAndRender();
        expectPixel(context, "a removed child is gone", 16, 16, BLUE);

        VXSlide.nativeSetRootSlideVXSlide(0);
        for (int slide : new int[] {red, yellow, clip, textured, textured565, background, root}) {
            VXSlide.nativeDestroyVXSlide(slide);
        }
        Host.commitAndRender();
        Check.finish();
    }
}
