package com.vlx.android.vorlexaanimation.demo;

import android.graphics.Bitmap;

import com.vlx.android.vorlexaanimation.animation.VXAnimation;
import com.vlx.android.vorlexaanimation.animation.VXAnimationSet;
import com.vlx.android.vorlexaanimation.animation.VXBasicAnimation;
import com.vlx.android.vorlexaanimation.animation.VXKeyFrameAnimation;
import com.vlx.android.vorlexaanimation.animation.VXTransitionAnimation;
import com.vlx.android.vorlexaanimation.basetype.VXImage;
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
 * slides, bitmaps drawn in Java), implicit and explicit animations on several easing curves, a
 * page transition between two pictures, a page that curls over onto the other side of its spine,
 * and bursts of particles, over a fixed number of frames paced at a fixed frame time. Every frame
 * is written as a PNG, and one contact sheet shows the animation at a glance.
 *
 * <p>Usage: VXDemo OUTDIR
 */
public final class VXDemo {
    private static final int WIDTH = 800;
    private static final int HEIGHT = 600;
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
    private static final int DEFORM_RATIO = 27;
    private static final int LINEAR = 0;
    private static final int DECELERATE = 2;
    private static final int ACCELERATE_DECELERATE = 3;
    private static final int BOUNCE = 6;
    private static final int OVERSHOOT = 7;
    private static final int BACK_EASE_OUT = 11;
    private static final int ELASTIC_EASE_OUT = 23;
    private static final int SINE_EASE_IN_OUT = 37;
    private static final int SCALE_STRETCH = 1;
    private static final int PAGE_CURL = 1;
    private static final int DOMINO_FLIP = 8;

    private static final int[] CURVES = {LINEAR, ACCELERATE_DECELERATE, BOUNCE, ELASTIC_EASE_OUT, BACK_EASE_OUT};
    private static final float[][] BALL_COLOURS = {
        {0.95f, 0.35f, 0.25f}, {0.98f, 0.70f, 0.20f}, {0.35f, 0.80f, 0.45f}, {0.25f, 0.60f, 0.95f},
        {0.70f, 0.45f, 0.90f},
    };

    // The frames at which the page transition is committed and the particle bursts go off, and
    // where the bursts are (x, y, r, g, b).
    private static final int TRANSITION_FRAME = 6;
    private static final int TRANSITION_MS = 1300;
    private static final int[] BURST_FRAMES = {1, 9, 17, 25, 33};
    private static final float[][] BURSTS = {
        {715, 180, 1.0f, 0.55f, 0.2f}, {705, 235, 0.35f, 0.75f, 1.0f}, {725, 155, 1.0f, 0.35f, 0.7f},
        {710, 205, 0.5f, 1.0f, 0.45f}, {720, 185, 1.0f, 0.85f, 0.3f},
    };
    private static final String SPARK = "demo-spark";

    private final List<Integer> mSlides = new ArrayList<>();
    private final List<Integer> mImages = new ArrayList<>();
    // The bitmaps behind the images: their pixels must outlive every use.
    private final List<Bitmap> mBitmaps = new ArrayList<>();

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
        int burst = 0;
        long start = System.nanoTime();
        for (int frame = 0; frame < FRAMES; frame++) {
            // Frames are paced on the wall clock, which the engine's animations follow.
            long due = start + frame * FRAME_MS * 1_000_000L;
            long wait = due - System.nanoTime();
            if (wait > 0) {
                Thread.sleep(wait / 1_000_000L, (int) (wait % 1_000_000L));
            }
            if (frame == TRANSITION_FRAME) {
                startTransition();
            }
            if (burst < BURST_FRAMES.length && frame == BURST_FRAMES[burst]) {
                burst(BURSTS[burst++]);
            }
            if (frame == 0 || frame == TRANSITION_FRAME) {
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
        // No slide shows the images any more; they go with the same batch, after the slides.
        for (int image : mImages) {
            VXImage.nativeDeleteVXImage(image);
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

    // A slide that shows an image the demo holds, stretched over it.
    private int picture(int parent, float x, float y, float w, float h, int image) {
        int slide = slide(1, parent, x, y, w, h, 1, 1, 1, 1, null);
        VXSlide.nativeSetScaleToFitTypeVXSlide(slide, SCALE_STRETCH);
        VXSlide.nativeSetImageVXSlide(slide, image);
        return slide;
    }

    // An image of the bitmap, deleted after the slides that show it.
    private int image(Bitmap bitmap) {
        int image = VXImage.nativeCreateVXImage();
        if (image <= 0) {
            throw new IllegalStateException("image not made");
        }
        VXImage.nativeLock(image);
        VXImage.nativeSetBitmap(image, bitmap);
        VXImage.nativeUnlock(image);
        mImages.add(image);
        mBitmaps.add(bitmap);
        return image;
    }

    private final int[] mBalls = new int[CURVES.length];
    private int mBackground;
    private int mCard;
    private int mStrip;
    private int mMorph;
    private int mPulse;
    private int mBanner;
    private int mPhoto;
    private int mNight;
    private int mPage;

    private int buildScene() {
        int root = colored(0, 0, 0, WIDTH, HEIGHT, 1, 1, 1);
        // The particles are drawn over the background, under everything else.
        mBackground = colored(root, 0, 0, WIDTH, HEIGHT, 0.09f, 0.10f, 0.14f);

        // A banner textured with a bitmap drawn in Java, rounded and bordered.
        mBanner = slide(1, root, 20, 20, 760, 70, 1, 1, 1, 1, stripes(160, 32));
        VXSlide.nativeSetScaleToFitTypeVXSlide(mBanner, SCALE_STRETCH);
        VXSlide.nativeSetCornerRadiusVXSlide(mBanner, 18);
        VXSlide.nativeSetBorderWidthVXSlide(mBanner, 4);
        VXSlide.nativeSetBorderColorVXSlide(mBanner, 1, 1, 1, 1);
        apply(mBanner, CORNER_RADIUS, BORDER_WIDTH, BORDER_COLOR);

        // Five balls, one easing curve each, racing to the right.
        for (int i = 0; i < mBalls.length; i++) {
            float[] c = BALL_COLOURS[i];
            mBalls[i] = colored(root, 30, 115 + i * 52, 40, 40, c[0], c[1], c[2]);
            VXSlide.nativeSetCornerRadiusVXSlide(mBalls[i], 20);
            VXSlide.nativeSetAntiAliasing(mBalls[i], true);
            apply(mBalls[i], CORNER_RADIUS);
        }

        // A square that changes colour and rounds off, and one that pulses in size and opacity.
        mMorph = colored(root, 350, 120, 90, 90, 0.30f, 0.85f, 0.85f);
        VXSlide.nativeSetCornerRadiusVXSlide(mMorph, 8);
        apply(mMorph, CORNER_RADIUS);
        mPulse = colored(root, 350, 275, 90, 90, 0.98f, 0.85f, 0.30f);
        VXSlide.nativeSetCornerRadiusVXSlide(mPulse, 45);
        apply(mPulse, CORNER_RADIUS);

        // A card with a drop shadow and a border, turned by an explicit animation.
        mCard = slide(1, root, 475, 115, 125, 125, 1, 1, 1, 1, checkerboard(8, 8));
        VXSlide.nativeSetScaleToFitTypeVXSlide(mCard, SCALE_STRETCH);
        VXSlide.nativeSetShadowRadiusVXSlide(mCard, 12);
        VXSlide.nativeSetShadowOpacityVXSlide(mCard, 0.7f);
        VXSlide.nativeSetShadowOffsetVXSlide(mCard, 10, 10);
        VXSlide.nativeSetShadowColorVXSlide(mCard, 0, 0, 0, 1);
        VXSlide.nativeSetBorderWidthVXSlide(mCard, 3);
        VXSlide.nativeSetBorderColorVXSlide(mCard, 0.98f, 0.85f, 0.30f, 1);
        apply(mCard, SHADOW_RADIUS, SHADOW_OPACITY, SHADOW_OFFSET, SHADOW_COLOR, BORDER_WIDTH, BORDER_COLOR);

        // A window that clips a strip sliding through it on key frames.
        int window = colored(root, 470, 300, 310, 110, 0.20f, 0.22f, 0.30f);
        VXSlide.nativeSetClipSubSlidesVXSlide(window, true);
        VXSlide.nativeSetBorderWidthVXSlide(window, 2);
        VXSlide.nativeSetBorderColorVXSlide(window, 0.6f, 0.6f, 0.7f, 1);
        apply(window, BORDER_WIDTH, BORDER_COLOR);
        mStrip = colored(window, -140, 30, 140, 50, 0.95f, 0.45f, 0.60f);
        VXSlide.nativeSetCornerRadiusVXSlide(mStrip, 10);
        apply(mStrip, CORNER_RADIUS);

        // A picture that turns into another through a page transition; the pictures are images
        // the demo holds, so the old one stays until the transition is over.
        mPhoto = picture(root, 30, 425, 240, 155, image(dawn(240, 155)));
        mNight = image(night(240, 155));

        // A page over the next one, which it uncovers as it curls over onto the other side of its
        // spine (its left edge); its back is a page of its own.
        picture(root, 530, 425, 240, 155, image(page(120, 78, 0xff2d6fb5, 0xfff2f6fb)));
        mPage = picture(root, 530, 425, 240, 155, image(page(120, 78, 0xffc0392b, 0xfffbf6ea)));
        VXSlide.nativeSetBackFaceImageVXSlide(mPage, image(page(120, 78, 0xff8e8e8e, 0xffe9e4d8)));
        VXSlide.nativeSetDeformTypeVXSlide(mPage, PAGE_CURL);
        // Held near the top, so that the turning page tilts.
        VXSlide.nativeSetDeformRatioVXSlide(mPage, 0, 0.2f, 0);
        apply(mPage, DEFORM_RATIO);

        // The particles' texture: a soft round spark.
        VXSlide.nativeAddParticleTextureVXSlide(SPARK, image(spark(16)));
        return root;
    }

    // Java-made bitmaps.

    private interface Painter {
        int argb(int x, int y);
    }

    private static Bitmap painted(int width, int height, Painter painter) {
        Bitmap bitmap = Bitmap.createBitmap(width, height, Bitmap.Config.ARGB_8888);
        for (int y = 0; y < height; y++) {
            for (int x = 0; x < width; x++) {
                bitmap.setPixel(x, y, painter.argb(x, y));
            }
        }
        return bitmap;
    }

    private static int rgb(double r, double g, double b) {
        int ri = (int) Math.max(0, Math.min(255, Math.round(r)));
        int gi = (int) Math.max(0, Math.min(255, Math.round(g)));
        int bi = (int) Math.max(0, Math.min(255, Math.round(b)));
        return 0xff000000 | (ri << 16) | (gi << 8) | bi;
    }

    // Diagonal stripes on a vertical gradient.
    private static Bitmap stripes(int width, int height) {
        return painted(width, height, (x, y) -> {
            int shade = 90 + 120 * y / height;
            boolean stripe = ((x + y) / 8) % 2 == 0;
            return rgb(stripe ? 40 : shade, stripe ? shade : 60, 200);
        });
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

    // A sun over hills in a warm sky.
    private static Bitmap dawn(int width, int height) {
        return painted(width, height, (x, y) -> {
            double t = (double) y / height;
            double hill = height * (0.72 + 0.08 * Math.sin(x * 10.8 / width));
            if (y > hill) {
                return rgb(60 - 20 * t, 40 - 10 * t, 70);
            }
            double dx = x - width * 0.62;
            double dy = y - height * 0.55;
            double r = height * 0.18;
            if (dx * dx + dy * dy < r * r) {
                return rgb(255, 236, 150);
            }
            return rgb(250 - 30 * t, 150 + 40 * t, 90 + 80 * t);
        });
    }

    // A moon and stars over the same hills at night.
    private static Bitmap night(int width, int height) {
        return painted(width, height, (x, y) -> {
            double t = (double) y / height;
            double hill = height * (0.72 + 0.08 * Math.sin(x * 10.8 / width));
            if (y > hill) {
                return rgb(15, 20, 35);
            }
            double dx = x - width * 0.25;
            double dy = y - height * 0.28;
            double r = height * 0.13;
            if (dx * dx + dy * dy < r * r) {
                return rgb(235, 235, 215);
            }
            int hash = x * 374761393 + y * 668265263;
            hash = (hash ^ (hash >>> 13)) * 1274126177;
            if (((hash ^ (hash >>> 16)) & 255) < 3) {
                return rgb(255, 255, 240);
            }
            return rgb(20 + 20 * t, 30 + 30 * t, 80 + 40 * t);
        });
    }

    // A page: a title bar and lines of text on paper.
    private static Bitmap page(int width, int height, int title, int paper) {
        return painted(width, height, (x, y) -> {
            if (x < 6 || x >= width - 6 || y < 6 || y >= height - 6) {
                return paper;
            }
            if (y < 16) {
                return title;
            }
            boolean line = (y - 22) % 8 < 3 && y >= 22 && x < width - 6 - ((y / 8) % 3) * 14;
            return line ? 0xff9a9a9a : paper;
        });
    }

    // White, fading to transparent toward the edge (premultiplied, as the particles add it).
    private static Bitmap spark(int size) {
        return painted(size, size, (x, y) -> {
            double dx = (x + 0.5) / size - 0.5;
            double dy = (y + 0.5) / size - 0.5;
            double k = Math.max(0, 1 - Math.sqrt(dx * dx + dy * dy) * 2);
            int v = (int) Math.round(255 * k * k);
            return (v << 24) | (v << 16) | (v << 8) | v;
        });
    }

    // Animations.

    private void startAnimations() {
        // Implicit: the new values posted with a duration and a curve animate from the drawn ones.
        for (int i = 0; i < mBalls.length; i++) {
            VXSlide.nativeSetPositionVXSlide(mBalls[i], 255, 135 + i * 52);
            VXSlide.nativeSetImplicitAnimationVXSlide(mBalls[i], POSITION, CURVES[i], ANIMATION_MS, 1, 0, 0);
        }
        VXSlide.nativeSetOpacityVXSlide(mBanner, 0.55f);
        VXSlide.nativeSetImplicitAnimationVXSlide(mBanner, OPACITY, SINE_EASE_IN_OUT, ANIMATION_MS, 1, 0, 1);
        VXSlide.nativeSetBackgroundColorVXSlide(mMorph, 0.95f, 0.35f, 0.55f, 1);
        VXSlide.nativeSetCornerRadiusVXSlide(mMorph, 45);
        VXSlide.nativeSetImplicitAnimationVXSlide(mMorph, BG_COLOR, LINEAR, ANIMATION_MS, 1, 0, 0);
        VXSlide.nativeSetImplicitAnimationVXSlide(mMorph, CORNER_RADIUS, ACCELERATE_DECELERATE, ANIMATION_MS, 1, 0,
                0);
        // The page turns over, all the way, on its deformation ratio.
        VXSlide.nativeSetDeformRatioVXSlide(mPage, 1, 0.2f, 0);
        VXSlide.nativeSetImplicitAnimationVXSlide(mPage, DEFORM_RATIO, SINE_EASE_IN_OUT, 1800, 1, 0, 0);

        // Explicit: a basic rotation of the card, handed to the engine.
        int turn = VXBasicAnimation.nativeCreateVXBasicAnimation(ROTATION);
        VXBasicAnimation.nativeSetValueVXBasicAnimation(turn, ROTATION, new float[] {0, 0, 0}, new float[] {0, 0, 180});
        VXAnimation.nativeSetAnimationPropertyVXAnimation(turn, ANIMATION_MS, 1, false, 0);
        VXAnimation.nativeSetInterpolatorVXAnimation(turn, OVERSHOOT);
        VXSlide.nativeStartAnimationVXSlide(mCard, turn);

        // Explicit key frames: the strip crosses the clipping window and comes half-way back.
        int slideAcross = VXKeyFrameAnimation.nativeCreateVXKeyFrameAnimation(POSITION);
        VXKeyFrameAnimation.nativeAddKeyProperty(slideAcross, POSITION, 0.0f, new float[] {-70, 55});
        VXKeyFrameAnimation.nativeAddKeyProperty(slideAcross, POSITION, 0.6f, new float[] {380, 55});
        VXKeyFrameAnimation.nativeAddKeyProperty(slideAcross, POSITION, 1.0f, new float[] {155, 55});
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

    // The page transition, handed to the picture with its new look in the same batch: the slide
    // plays its own copy, so the demo deletes its object at once.
    private void startTransition() {
        int transition = VXTransitionAnimation.nativeCreateVXTransitionAnimation(DOMINO_FLIP, 0, 0, 0, 0,
                VXTransitionAnimation.DIRECTION_LEFT);
        VXAnimation.nativeSetAnimationPropertyVXAnimation(transition, TRANSITION_MS, 1, false, 0);
        VXSlide.nativeSetExplicitAnimationVXSlide(mPhoto, transition);
        VXAnimation.nativeDeleteVXAnimation(transition);
        VXSlide.nativeSetImageVXSlide(mPhoto, mNight);
    }

    // One burst of sparks at (x, y) in a colour: they fly apart, fall a little and fade.
    private void burst(float[] where) {
        final int count = 90;
        // Each value a base and a spread around it.
        float[] floats = {
            where[0], where[1], 0, 8, 8, 0, // position
            where[2], where[3], where[4], 1, 0.3f, 0.3f, 0.3f, 0, // colour
            0, 0.5f, 0, 0, 0, 0, // gravity
            0, 0, 0, 10, 10, 0, // force, flinging them apart
            1, 0, // mass
            18, 18, 1, 8, 8, 0, // size
        };
        // Shrinking to a third as they fly.
        float[] keys = {0, 1, 1, 1, 1, 0.35f, 0.35f, 1};
        VXSlide.nativeCreateParticleEffectVXSlide(mBackground, 1, new String[] {SPARK},
                new int[] {count, 600, 200, 600, DECELERATE}, floats, new int[] {2}, keys);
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
