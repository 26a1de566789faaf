package com.vlx.android.vorlexaanimation.slide;

import android.graphics.Bitmap;

import com.vlx.android.vorlexaanimation.basetype.VXImage;
import com.vlx.android.vorlexaanimation.check.Check;
import com.vlx.android.vorlexaanimation.glsurface.VXGLSurface;
import com.vlx.android.vorlexaanimation.testing.Host;

import java.util.List;

/**
 * A particle effect built from Java's packed arrays draws on the frame, over a texture registered
 * from a Java image; a short array refuses the whole effect with one ERROR line.
 */
public final class ParticleEffectTest {
    private static final int SIZE = 64;
    private static final int BLACK = 0xff000000;
    private static final int RED = 0xffff0000;

    private ParticleEffectTest() {}

    /** The 34 floats of an emitter of still particles of one colour at (x, y), size by size. */
    private static float[] stillEmitter(float x, float y, float size, float r, float g, float b) {
        float[] values = new float[34];
        values[0] = x;
        values[1] = y;
        values[6] = r;
        values[7] = g;
        values[8] = b;
        values[9] = 1;
        values[26] = 1;
        values[28] = size;
        values[29] = size;
        return values;
    }

    private static void expectPixel(int context, String what, int x, int y, int expected) {
        Host.expectPixel(context, "ParticleEffectTest", what, x, y, expected);
    }

    public static void main(String[] args) {
        int context = Host.glSurface(SIZE, SIZE);
        // The root holds the tree and is not drawn itself: the effects go on its child.
        int root = VXSlide.nativeInitializeVXSlide(0, 0, 0, 0, SIZE, SIZE, new float[] {0, 0, 0, 1}, null);
        int slide = VXSlide.nativeInitializeVXSlide(0, root, 0, 0, SIZE, SIZE, new float[] {0, 0, 0, 1}, null);
        Check.isTrue("slides made", root > 0 && slide > 0);
        VXSlide.nativeSetRootSlideVXSlide(root);
        VXGLSurface.nativeResizeVXGLSurface(SIZE, SIZE, 0);
        Host.commitAndRender();
        expectPixel(context, "nothing before the effect", 32, 32, BLACK);

        Bitmap white = Bitmap.createBitmap(2, 2, Bitmap.Config.ARGB_8888);
        for (int y = 0; y < 2; y++) {
            for (int x = 0; x < 2; x++) {
                white.setPixel(x, y, 0xffffffff);
            }
        }
        int image = VXImage.nativeCreateVXImage();
        Check.isTrue("image made", image > 0);
        VXImage.nativeLock(image);
        VXImage.nativeSetBitmap(image, white);
        VXImage.nativeUnlock(image);
        List<String> log = Host.captureLog(() -> {
            VXSlide.nativeAddParticleTextureVXSlide("white", image);
            VXSlide.nativeAddParticleTextureVXSlide("white", image);
        });
        Check.equal("the texture is registered once", 1,
                Host.count(log, Host.INFO, "nativeAddParticleTexture - texture file name(white)"));

        // One emitter of one particle that lives a minute.
        log = Host.captureLog(() -> VXSlide.nativeCreateParticleEffectVXSlide(slide, 1, new String[] {"white"},
                new int[] {1, 60000, 0, 0, 0}, stillEmitter(32, 32, 8, 1, 0, 0), new int[] {0}, new float[0]));
        Check.equal("a whole effect is taken", 0, Host.count(log, Host.ERROR, ""));
        Host.commitAndRender();
        Host.commitAndRender();
        expectPixel(context, "the particle", 32, 32, RED);
        expectPixel(context, "beside the particle", 32, 44, BLACK);

        float[] shortFloats = new float[33];
        System.arraycopy(stillEmitter(16, 16, 8, 0, 1, 0), 0, shortFloats, 0, 33);
        log = Host.captureLog(() -> VXSlide.nativeCreateParticleEffectVXSlide(slide, 1, new String[] {"white"},
                new int[] {1, 60000, 0, 0, 0}, shortFloats, new int[] {0}, new float[0]));
        Check.equal("a short array is refused with one error", 1, Host.count(log, Host.ERROR, ""));
        Check.equal("which says what was short", 1, Host.count(log, Host.ERROR, "too few floats (33, needs 34)"));
        Host.commitAndRender();
        expectPixel(context, "no particle of the refused effect", 16, 16, BLACK);
        expectPixel(context, "the first particle stays", 32, 32, RED);

        VXSlide.nativeSetRootSlideVXSlide(0);
        VXSlide.nativeDestroyVXSlide(slide);
        VXSlide.nativeDestroyVXSlide(root);
        VXImage.nativeDeleteVXImage(image);
        Host.commitAndRender();
        Check.finish();
    }
}
