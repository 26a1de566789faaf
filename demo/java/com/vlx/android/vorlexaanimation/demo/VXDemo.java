package com.vlx.android.vorlexaanimation.demo;

import android.graphics.Bitmap;

import com.vlx.android.vorlexaanimation.animation.VXAnimation;
import com.vlx.android.vorlexaanimation.animation.VXAnimationSet;
import com.vlx.android.vorlexaanimation.animation.VXBasicAnimation;
import com.vlx.android.vorlexaanimation.animation.VXKeyFrameAnimation;
import com.vlx.android.vorlexaanimation.glsurface.VXGLSurface;
import com.vlx.android.vorlexaanimation.slide.VXSlide;
import com.vlx.android.vorlexaanimation.testhost.GLHost;

import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.util.ArrayList;
import java.util.List;
import javax.imageio.ImageIO;

/**
 * The engine driven the way an app drives it: a GL surface host on an EGL pbuffer, a scene built
 * through the slide object API (coloured, textured, rounded, bordered, shadowed and clipped
 * slides, a bitmap drawn in Java), implicit and explicit animations on several easing curves,
 * and a fixed number of frames paced at a fixed frame time. Every frame is written as a PNG, and
 * one contact sheet shows the animation at a glance.
 *
 * <p>Usage: VXDemo OUTDIR
 */
public final class VXDemo {
    private static final int WIDTH = 640;
    private static final int HEIGHT = 480;
    private static final int FRAMES = 40;
    private static final int FRAME_MS = 50;
    private static final int ANIMATION_MS = 1600;

    // Property types and easing curves, as the engine numbers them.
    private static final int POSITION = 3;
    private static final int ROTATION = 6;
    private static final int SCALE = 7;
    private static final int BG_COLOR = 8;
    private static final int OPACITY = 9;
    private static final int CORNER_RADIUS = 10;
    private static final int BORDER_WIDTH = 11;
    private static final int BORDER_COLOR = 12;
    private static final int SHADOW_RADIUS = 13;
    private static final int SHADOW_COLOR = 14;
    private static final int SHADOW_OPACITY = 15;
    private static final int SHADOW_OFFSET = 16;
    private static final int LINEAR = 0;
    private static final int ACCELERATE_DECELERATE = 3;
    private static final int BOUNCE = 6;
    private static final int OVERSHOOT = 7;
    private static final int BACK_EASE_OUT = 11;
    private static final int ELASTIC_EASE_OUT = 23;
    private static final int SINE_EASE_IN_OUT = 37;
    private static final int SCALE_STRETCH = 1;

    private static final int[] CURVES = {LINEAR, ACCELERATE_DECELERATE, BOUNCE, ELASTIC_EASE_OUT, BACK_EASE_OUT};
    private static final float[][] BALL_COLOURS = {
        {0.95f, 0.35f, 0.25f}, {0.98f, 0.70f, 0.20f}, {0.35f, 0.80f, 0.45f}, {0.25f, 0.60f, 0.95f},
        {0.70f, 0.45f, 0.90f},
    };

    private final List<Integer> mSlides = new ArrayList<>();

    private VXDemo() {}

    public static void main(String[] args) throws IOException, InterruptedException {
        if (args.length != 1) {
            System.err.println("usage: VXDemo OUTDIR");
            System.exit(2);
        }
        File out = new File(args[0]);
        if (!out.isDirectory() && !out.mkdirs()) {
            System.err.println("cannot make " + out);
            System.exit(1);
        }
        int context = GLHost.create(WIDTH, HEIGHT);
        if (context <= 0) {
            System.err.println("no EGL context");
            System.exit(1);
        }
        new VXDemo().run(context, out);
        GLHost.destroy(context);
    }

    private void run(int context, File out) throws IOException, InterruptedException {
        VXGLSurface.nativeInitVXGLSurface(0);
        int root = buildScene();
        VXSlide.nativeSetRootSlideVXSlide(root);
        // The first resize after the root is set hands it to the renderer.
        VXGLSurface.nativeResizeVXGLSurface(WIDTH, HEIGHT, 0);
        VXGLSurface.nativeSwapAnimationVXGLSurface();
        VXGLSurface.nativeRenderVXGLSurface(1);

        startAnimations();
        List<int[]> frames = new ArrayList<>();
        long start = System.nanoTime();
        for (int frame = 0; frame < FRAMES; frame++) {
            // Frames are paced on the wall clock, which the engine's animations follow.
            long due = start + frame * FRAME_MS * 1_000_000L;
            long wait = due - System.nanoTime();
            if (wait > 0) {
                Thread.sleep(wait / 1_000_000L, (int) (wait % 1_000_000L));
            }
            if (frame == 0) {
                VXGLSurface.nativeSwapAnimationVXGLSurface();
            }
            VXGLSurface.nativeRenderVXGLSurface(1);
            int[] argb = new int[WIDTH * HEIGHT];
            GLHost.readPixels(context, argb);
            frames.add(argb);
            GLHost.writePng(context, new File(out, String.format("frame_%03d.png", frame)).getPath());
        }
        File sheet = new File(out, "contact_sheet.png");
        ImageIO.write(contactSheet(frames), "png", sheet);
        System.out.println("wrote " + FRAMES + " frames to " + new File(out, "frame_NNN.png").getPath());
        System.out.println("wrote the contact sheet to " + sheet.getPath());

        VXSlide.nativeSetRootSlideVXSlide(0);
        for (int slide : mSlides) {
            VXSlide.nativeDestroyVXSlide(slide);
        }
        VXGLSurface.nativeSwapAnimationVXGLSurface();
        VXGLSurface.nativeRenderVXGLSurface(1);
    }

    // Scene.

    private int slide(int type, int parent, float x, float y, float w, float h, float r, float g, float b, float a,
            Bitmap bitmap) {
        int slide = VXSlide.nativeInitializeVXSlide(type, parent, x, y, w, h, new float[] {r, g, b, a}, bitmap);
        if (slide <= 0) {
            throw new IllegalStateException("slide not made");
        }
        // Children before parents when the demo deletes them.
        mSlides.add(0, slide);
        return slide;
    }

    // These properties reach the drawn slide with their message: a duration of 0 copies the value.
    private static void apply(int slide, int... propertyTypes) {
        for (int type : propertyTypes) {
            VXSlide.nativeSetImplicitAnimationVXSlide(slide, type, LINEAR, 0, 1, 0, 0);
        }
    }

    private int colored(int parent, float x, float y, float w, float h, float r, float g, float b) {
        return slide(0, parent, x, y, w, h, r, g, b, 1, null);
    }

    private final int[] mBalls = new int[CURVES.length];
    private int mCard;
    private int mStrip;
    private int mMorph;
    private int mPulse;
    private int mBanner;

    private int buildScene() {
        int root = colored(0, 0, 0, WIDTH, HEIGHT, 1, 1, 1);
        colored(root, 0, 0, WIDTH, HEIGHT, 0.09f, 0.10f, 0.14f);

        // A banner textured with a bitmap drawn in Java, rounded and bordered.
        mBanner = slide(1, root, 20, 20, 600, 80, 1, 1, 1, 1, stripes(128, 32));
        VXSlide.nativeSetScaleToFitTypeVXSlide(mBanner, SCALE_STRETCH);
        VXSlide.nativeSetCornerRadiusVXSlide(mBanner, 18);
        VXSlide.nativeSetBorderWidthVXSlide(mBanner, 4);
        VXSlide.nativeSetBorderColorVXSlide(mBanner, 1, 1, 1, 1);
        apply(mBanner, CORNER_RADIUS, BORDER_WIDTH, BORDER_COLOR);

        // Five balls, one easing curve each, racing to the right.
        for (int i = 0; i < mBalls.length; i++) {
            float[] c = BALL_COLOURS[i];
            mBalls[i] = colored(root, 30, 125 + i * 50, 40, 40, c[0], c[1], c[2]);
            VXSlide.nativeSetCornerRadiusVXSlide(mBalls[i], 20);
            VXSlide.nativeSetAntiAliasing(mBalls[i], true);
            apply(mBalls[i], CORNER_RADIUS);
        }

        // A card with a drop shadow and a border, turned by an explicit animation.
        mCard = slide(1, root, 470, 150, 120, 120, 1, 1, 1, 1, checkerboard(8, 8));
        VXSlide.nativeSetScaleToFitTypeVXSlide(mCard, SCALE_STRETCH);
        VXSlide.nativeSetShadowRadiusVXSlide(mCard, 12);
        VXSlide.nativeSetShadowOpacityVXSlide(mCard, 0.7f);
        VXSlide.nativeSetShadowOffsetVXSlide(mCard, 10, 10);
        VXSlide.nativeSetShadowColorVXSlide(mCard, 0, 0, 0, 1);
        VXSlide.nativeSetBorderWidthVXSlide(mCard, 3);
        VXSlide.nativeSetBorderColorVXSlide(mCard, 0.98f, 0.85f, 0.30f, 1);
        apply(mCard, SHADOW_RADIUS, SHADOW_OPACITY, SHADOW_OFFSET, SHADOW_COLOR, BORDER_WIDTH, BORDER_COLOR);

        // A window that clips a strip sliding through it on key frames.
        int window = colored(root, 420, 330, 200, 120, 0.20f, 0.22f, 0.30f);
        VXSlide.nativeSetClipSubSlidesVXSlide(window, true);
        VXSlide.nativeSetBorderWidthVXSlide(window, 2);
        VXSlide.nativeSetBorderColorVXSlide(window, 0.6f, 0.6f, 0.7f, 1);
        apply(window, BORDER_WIDTH, BORDER_COLOR);
        mStrip = colored(window, -140, 35, 140, 50, 0.95f, 0.45f, 0.60f);
        VXSlide.nativeSetCornerRadiusVXSlide(mStrip, 10);
        apply(mStrip, CORNER_RADIUS);

        // A square that changes colour and rounds off, and one that pulses in size and opacity.
        mMorph = colored(root, 320, 130, 80, 80, 0.30f, 0.85f, 0.85f);
        VXSlide.nativeSetCornerRadiusVXSlide(mMorph, 8);
        apply(mMorph, CORNER_RADIUS);
        mPulse = colored(root, 320, 345, 80, 80, 0.98f, 0.85f, 0.30f);
        VXSlide.nativeSetCornerRadiusVXSlide(mPulse, 40);
        apply(mPulse, CORNER_RADIUS);
        return root;
    }

    // A Java-made bitmap: diagonal stripes on a vertical gradient.
    private static Bitmap stripes(int width, int height) {
        Bitmap bitmap = Bitmap.createBitmap(width, height, Bitmap.Config.ARGB_8888);
        for (int y = 0; y < height; y++) {
            for (int x = 0; x < width; x++) {
                int shade = 90 + 120 * y / height;
                boolean stripe = ((x + y) / 8) % 2 == 0;
                int r = stripe ? 40 : shade;
                int g = stripe ? shade : 60;
                int b = 200;
                bitmap.setPixel(x, y, 0xff000000 | (r << 16) | (g << 8) | b);
            }
        }
        return bitmap;
    }

    private static Bitmap checkerboard(int cells, int cellSize) {
        int size = cells * cellSize;
        Bitmap bitmap = Bitmap.createBitmap(size, size, Bitmap.Config.RGB_565);
        for (int y = 0; y < size; y++) {
            for (int x = 0; x < size; x++) {
                boolean dark = ((x / cellSize) + (y / cellSize)) % 2 == 0;
                bitmap.setPixel(x, y, dark ? 0xff203050 : 0xfff0f0e0);
            }
        }
        return bitmap;
    }

    // Animations.

    private void startAnimations() {
        // Implicit: the new values posted with a duration and a curve animate from the drawn ones.
        for (int i = 0; i < mBalls.length; i++) {
            VXSlide.nativeSetPositionVXSlide(mBalls[i], 260, 145 + i * 50);
            VXSlide.nativeSetImplicitAnimationVXSlide(mBalls[i], POSITION, CURVES[i], ANIMATION_MS, 1, 0, 0);
        }
        VXSlide.nativeSetOpacityVXSlide(mBanner, 0.55f);
        VXSlide.nativeSetImplicitAnimationVXSlide(mBanner, OPACITY, SINE_EASE_IN_OUT, ANIMATION_MS, 1, 0, 1);
        VXSlide.nativeSetBackgroundColorVXSlide(mMorph, 0.95f, 0.35f, 0.55f, 1);
        VXSlide.nativeSetCornerRadiusVXSlide(mMorph, 40);
        VXSlide.nativeSetImplicitAnimationVXSlide(mMorph, BG_COLOR, LINEAR, ANIMATION_MS, 1, 0, 0);
        VXSlide.nativeSetImplicitAnimationVXSlide(mMorph, CORNER_RADIUS, ACCELERATE_DECELERATE, ANIMATION_MS, 1, 0,
                0);

        // Explicit: a basic rotation of the card, handed to the engine.
        int turn = VXBasicAnimation.nativeCreateVXBasicAnimation(ROTATION);
        VXBasicAnimation.nativeSetValueVXBasicAnimation(turn, ROTATION, new float[] {0, 0, 0}, new float[] {0, 0, 180});
        VXAnimation.nativeSetAnimationPropertyVXAnimation(turn, ANIMATION_MS, 1, false, 0);
        VXAnimation.nativeSetInterpolatorVXAnimation(turn, OVERSHOOT);
        VXSlide.nativeStartAnimationVXSlide(mCard, turn);

        // Explicit key frames: the strip crosses the clipping window and comes half-way back.
        int slideAcross = VXKeyFrameAnimation.nativeCreateVXKeyFrameAnimation(POSITION);
        VXKeyFrameAnimation.nativeAddKeyProperty(slideAcross, POSITION, 0.0f, new float[] {-70, 60});
        VXKeyFrameAnimation.nativeAddKeyProperty(slideAcross, POSITION, 0.6f, new float[] {270, 60});
        VXKeyFrameAnimation.nativeAddKeyProperty(slideAcross, POSITION, 1.0f, new float[] {100, 60});
        VXAnimation.nativeSetAnimationPropertyVXAnimation(slideAcross, ANIMATION_MS, 1, false, 0);
        VXAnimation.nativeSetInterpolatorVXAnimation(slideAcross, LINEAR);
        VXSlide.nativeStartAnimationVXSlide(mStrip, slideAcross);

        // An explicit set: scale and opacity together, played forth and back, on a bounce.
        int set = VXAnimationSet.nativeCreateVXAnimationSet();
        int grow = VXBasicAnimation.nativeCreateVXBasicAnimation(SCALE);
        VXBasicAnimation.nativeSetValueVXBasicAnimation(grow, SCALE, new float[] {1, 1, 1}, new float[] {1.4f, 1.4f, 1});
        int fade = VXBasicAnimation.nativeCreateVXBasicAnimation(OPACITY);
        VXBasicAnimation.nativeSetValueVXBasicAnimation(fade, OPACITY, new float[] {1}, new float[] {0.4f});
        VXAnimationSet.nativeAddAnimationVXAnimationSet(set, grow);
        VXAnimationSet.nativeAddAnimationVXAnimationSet(set, fade);
        VXAnimationSet.nativeSetPropertyVXAnimationSet(set, ANIMATION_MS / 2, 2, true, 0);
        VXAnimation.nativeSetInterpolatorVXAnimation(set, BOUNCE);
        VXSlide.nativeStartAnimationVXSlide(mPulse, set);
    }

    // Contact sheet: every other frame, at half size, in rows of five.

    private static BufferedImage contactSheet(List<int[]> frames) {
        final int every = 2;
        final int columns = 5;
        final int tileW = WIDTH / 2;
        final int tileH = HEIGHT / 2;
        final int gap = 4;
        int tiles = (frames.size() + every - 1) / every;
        int rows = (tiles + columns - 1) / columns;
        BufferedImage sheet = new BufferedImage(columns * (tileW + gap) + gap, rows * (tileH + gap) + gap,
                BufferedImage.TYPE_INT_RGB);
        for (int tile = 0; tile < tiles; tile++) {
            int[] frame = frames.get(tile * every);
            int left = gap + (tile % columns) * (tileW + gap);
            int top = gap + (tile / columns) * (tileH + gap);
            for (int y = 0; y < tileH; y++) {
                for (int x = 0; x < tileW; x++) {
                    sheet.setRGB(left + x, top + y, average(frame, 2 * x, 2 * y));
                }
            }
        }
        return sheet;
    }

    // The mean of a 2 x 2 block, so the thumbnails do not shimmer.
    private static int average(int[] frame, int x, int y) {
        int r = 0;
        int g = 0;
        int b = 0;
        for (int dy = 0; dy < 2; dy++) {
            for (int dx = 0; dx < 2; dx++) {
                int argb = frame[(y + dy) * WIDTH + x + dx];
                r += (argb >>> 16) & 0xff;
                g += (argb >>> 8) & 0xff;
                b += argb & 0xff;
            }
        }
        return ((r / 4) << 16) | ((g / 4) << 8) | (b / 4);
    }
}
