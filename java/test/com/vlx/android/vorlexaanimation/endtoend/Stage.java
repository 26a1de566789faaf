package com.vlx.android.vorlexaanimation.endtoend;

import android.graphics.Bitmap;

import com.vlx.android.vorlexaanimation.animation.VXAnimation;
import com.vlx.android.vorlexaanimation.animation.VXTransitionAnimation;
import com.vlx.android.vorlexaanimation.basetype.VXImage;
import com.vlx.android.vorlexaanimation.check.Check;
import com.vlx.android.vorlexaanimation.slide.VXSlide;
import com.vlx.android.vorlexaanimation.testhost.GLHost;

import java.io.File;
import java.util.ArrayList;
import java.util.List;
import java.util.function.BooleanSupplier;

/**
 * One host as an app runs it, for the end-to-end tests: an EGL pbuffer context current on the
 * calling thread (which becomes the engine's GL thread), a surface host of one kind initialised
 * and resized on it, a root slide, and frames driven on the wall clock. Animations follow real
 * time, which Java cannot fake, so the tests wait for ends generously and look only at the first
 * and last frames of an animation, never at its middle.
 */
public final class Stage {
    // Property types, as the engine numbers them.
    public static final int POSITION = 3;
    public static final int ROTATION = 6;
    public static final int SCALE = 7;
    public static final int BG_COLOR = 8;
    public static final int OPACITY = 9;
    public static final int CORNER_RADIUS = 10;
    public static final int BORDER_WIDTH = 11;
    public static final int BORDER_COLOR = 12;
    public static final int DEFORM_RATIO = 27;
    public static final int RTE_RATIO = 28;

    // Easing curves.
    public static final int LINEAR = 0;
    public static final int ANTICIPATE_OVERSHOOT = 5;
    public static final int OVERSHOOT = 7;
    public static final int CYCLE = 8;
    public static final int BACK_EASE_OUT = 11;
    public static final int BOUNCE_EASE_OUT = 14;
    public static final int ELASTIC_EASE_OUT = 23;
    public static final int QUINT_EASE_IN = 33;
    public static final int SINE_EASE_IN_OUT = 37;

    public static final int SCALE_STRETCH = 1;

    /** The colour of {@link #backdrop}, 0xRRGGBB. */
    public static final int BACKDROP = 0x333333;

    /** Long enough for any end on a loaded machine under the sanitizers. */
    public static final long TIMEOUT_MS = 30_000;

    private final HostKind mKind;
    private int mContext;
    private int mWidth;
    private int mHeight;
    private final String mName;
    private final List<Integer> mSlides = new ArrayList<>();
    private int mRoot;

    private Stage(HostKind kind, int context, int width, int height, String name) {
        mKind = kind;
        mContext = context;
        mWidth = width;
        mHeight = height;
        mName = name;
    }

    /**
     * A host of that kind on a new width x height context, with a root slide (which holds the
     * tree and is not drawn itself) handed to the renderer; name prefixes the PNG files written on
     * failure. Exits the test when there is no context.
     */
    public static Stage open(HostKind kind, int width, int height, String name) {
        int context = GLHost.create(width, height);
        if (context <= 0) {
            System.out.println("no EGL context: " + context);
            System.exit(1);
        }
        Stage stage = new Stage(kind, context, width, height, name);
        kind.init(0);
        kind.resize(width, height);
        stage.mRoot = stage.slide(0, 0, 0, 0, width, height, 1, 1, 1);
        VXSlide.nativeSetRootSlideVXSlide(stage.mRoot);
        // The renderer takes a new root with the next resize.
        kind.resize(width, height);
        stage.commit();
        return stage;
    }

    /**
     * The host's surface is destroyed and a new one of another size created, as when a device
     * turns: a new context (the old one's GL names are gone), then init and resize of the host.
     */
    public void newSurface(int width, int height) {
        newContext(width, height);
        mKind.init(0);
        mKind.resize(width, height);
    }

    /** The old context destroyed and a new one current, before the host hears of it. */
    public void newContext(int width, int height) {
        GLHost.destroy(mContext);
        mContext = GLHost.create(width, height);
        if (mContext <= 0) {
            System.out.println("no EGL context: " + mContext);
            System.exit(1);
        }
        mWidth = width;
        mHeight = height;
    }

    public HostKind kind() {
        return mKind;
    }

    public int context() {
        return mContext;
    }

    public int width() {
        return mWidth;
    }

    public int height() {
        return mHeight;
    }

    public int root() {
        return mRoot;
    }

    // Slides.

    /** A new slide under parent (0 for none), deleted by {@link #close}. */
    public int slide(int type, int parent, float x, float y, float w, float h, float r, float g, float b,
            Bitmap bitmap) {
        int slide = VXSlide.nativeInitializeVXSlide(type, parent, x, y, w, h, new float[] {r, g, b, 1}, bitmap);
        if (!Check.isTrue(mName + ": slide made", slide > 0)) {
            Check.finish();
        }
        // Children before their parents when the stage deletes them.
        mSlides.add(0, slide);
        return slide;
    }

    /** A dark grey slide (BACKDROP) over the whole stage under the root, the parent a test draws on. */
    public int backdrop() {
        return slide(0, mRoot, 0, 0, mWidth, mHeight, 0.2f, 0.2f, 0.2f);
    }

    /** A coloured slide under parent. */
    public int slide(int type, int parent, float x, float y, float w, float h, float r, float g, float b) {
        return slide(type, parent, x, y, w, h, r, g, b, null);
    }

    /** A slide showing the bitmap stretched over it. */
    public int picture(int parent, float x, float y, float w, float h, Bitmap bitmap) {
        int slide = slide(1, parent, x, y, w, h, 1, 1, 1, bitmap);
        VXSlide.nativeSetScaleToFitTypeVXSlide(slide, SCALE_STRETCH);
        return slide;
    }

    /** Deletes the slide now instead of at {@link #close}; children first. */
    public void destroy(int slide) {
        mSlides.remove(Integer.valueOf(slide));
        VXSlide.nativeDestroyVXSlide(slide);
    }

    /** The model values of these properties reach the drawn slide with their messages, unanimated. */
    public static void apply(int slide, int... propertyTypes) {
        for (int type : propertyTypes) {
            VXSlide.nativeSetImplicitAnimationVXSlide(slide, type, LINEAR, 0, 1, 0, 0);
        }
    }

    /** Played once, forward, without offset, on the curve; reported through the proxy with the id. */
    public static void time(int animation, int curve, int durationMs, int proxy, int id) {
        VXAnimation.nativeSetAnimationPropertyVXAnimation(animation, durationMs, 1, false, 0);
        VXAnimation.nativeSetInterpolatorVXAnimation(animation, curve);
        VXAnimation.nativeSetListenerVXAnimation(animation, proxy);
        VXAnimation.nativeSetListenerID(animation, id);
    }

    /**
     * A page transition of the type handed to the slide as its explicit animation, played once on a
     * linear curve and reported through the proxy with the id. The slide runs its own copy, so
     * Java's is deleted at once.
     */
    public static void transition(String what, int slide, int type, int direction, int durationMs, int proxy,
            int id) {
        int transition = VXTransitionAnimation.nativeCreateVXTransitionAnimation(type, 0, 0, 0, 0, direction);
        Check.isTrue(what + ": transition made", transition > 0);
        time(transition, LINEAR, durationMs, proxy, id);
        VXSlide.nativeSetExplicitAnimationVXSlide(slide, transition);
        VXAnimation.nativeDeleteVXAnimation(transition);
    }

    // Frames.

    /** Commits what was posted and draws one frame that applies it. */
    public void commit() {
        mKind.swap();
        mKind.render(1);
    }

    public void frame() {
        mKind.render(1);
    }

    /** Frames about 10 ms apart until done holds; false when it did not within timeoutMs. */
    public boolean frameUntil(BooleanSupplier done, long timeoutMs) throws InterruptedException {
        long end = System.nanoTime() + timeoutMs * 1_000_000L;
        while (System.nanoTime() < end) {
            mKind.render(1);
            if (done.getAsBoolean()) {
                return true;
            }
            Thread.sleep(10);
        }
        return done.getAsBoolean();
    }

    /** Frames for at least ms of wall-clock time. */
    public void framesFor(long ms) throws InterruptedException {
        frameUntil(() -> false, ms);
    }

    // Pixels.

    public int[] read() {
        int[] argb = new int[mWidth * mHeight];
        GLHost.readPixels(mContext, argb);
        return argb;
    }

    public int pixel(int[] frame, int x, int y) {
        return frame[y * mWidth + x];
    }

    /** Each of r, g and b within tolerance of the expected 0xRRGGBB (alpha is not compared). */
    public static boolean near(int argb, int rgb, int tolerance) {
        for (int shift = 0; shift < 24; shift += 8) {
            if (Math.abs(((argb >>> shift) & 0xff) - ((rgb >>> shift) & 0xff)) > tolerance) {
                return false;
            }
        }
        return true;
    }

    /**
     * Checks that the pixel at (x, y) of the current frame is within tolerance of 0xRRGGBB; on
     * failure the frame is written as a PNG next to the test output.
     */
    public boolean expect(String what, int x, int y, int rgb, int tolerance) {
        int actual = pixel(read(), x, y) & 0xffffff;
        boolean ok = Check.isTrue(String.format("%s: %s at (%d, %d) is %06x, expected %06x", mName, what, x, y, actual,
                rgb), near(actual, rgb, tolerance));
        if (!ok) {
            System.out.println("frame written to " + savePng(what));
        }
        return ok;
    }

    public boolean expect(String what, int x, int y, int rgb) {
        return expect(what, x, y, rgb, 3);
    }

    /** How many pixels of the rectangle are within tolerance of 0xRRGGBB. */
    public int count(int[] frame, int x, int y, int w, int h, int rgb, int tolerance) {
        int n = 0;
        for (int row = y; row < y + h; row++) {
            for (int column = x; column < x + w; column++) {
                n += near(pixel(frame, column, row), rgb, tolerance) ? 1 : 0;
            }
        }
        return n;
    }

    /** Every pixel of the rectangle is within tolerance of 0xRRGGBB; the frame is kept on failure. */
    public boolean expectAll(String what, int x, int y, int w, int h, int rgb, int tolerance) {
        int n = count(read(), x, y, w, h, rgb, tolerance);
        boolean ok = Check.isTrue(String.format("%s: %s: %d of the %d pixels of (%d, %d, %d x %d) are not %06x", mName,
                what, w * h - n, w * h, x, y, w, h, rgb), n == w * h);
        if (!ok) {
            System.out.println("frame written to " + savePng(what));
        }
        return ok;
    }

    /** Writes the frame next to the test output; the path. */
    public String savePng(String what) {
        String dir = System.getenv("VX_TEST_OUTPUT_DIR");
        String file = (mName + "-" + what).replaceAll("[^A-Za-z0-9_-]+", "_") + ".png";
        File out = new File(dir != null && !dir.isEmpty() ? dir : System.getProperty("java.io.tmpdir"), file);
        out.getParentFile().mkdirs();
        GLHost.writePng(mContext, out.getPath());
        return out.getPath();
    }

    // Bitmaps.

    /** A bitmap of one colour (0xAARRGGBB). */
    public static Bitmap filled(int width, int height, int argb) {
        Bitmap bitmap = Bitmap.createBitmap(width, height, Bitmap.Config.ARGB_8888);
        for (int y = 0; y < height; y++) {
            for (int x = 0; x < width; x++) {
                bitmap.setPixel(x, y, argb);
            }
        }
        return bitmap;
    }

    /** A bitmap of 2 x 2 quadrants of size x size pixels each, top left, top right, bottom left, bottom right. */
    public static Bitmap quadrants(int size, int topLeft, int topRight, int bottomLeft, int bottomRight) {
        Bitmap bitmap = Bitmap.createBitmap(2 * size, 2 * size, Bitmap.Config.ARGB_8888);
        for (int y = 0; y < 2 * size; y++) {
            for (int x = 0; x < 2 * size; x++) {
                int colour = y < size ? (x < size ? topLeft : topRight) : (x < size ? bottomLeft : bottomRight);
                bitmap.setPixel(x, y, colour);
            }
        }
        return bitmap;
    }

    /** An image that Java holds, showing the bitmap; Java deletes it once nothing shows it. */
    public static int image(Bitmap bitmap) {
        int image = VXImage.nativeCreateVXImage();
        Check.isTrue("image made", image > 0);
        VXImage.nativeLock(image);
        VXImage.nativeSetBitmap(image, bitmap);
        VXImage.nativeUnlock(image);
        return image;
    }

    /** Leaves the engine with no root and no slide of this stage; the context stays. */
    public void close() {
        VXSlide.nativeSetRootSlideVXSlide(0);
        for (int slide : mSlides) {
            VXSlide.nativeDestroyVXSlide(slide);
        }
        mSlides.clear();
        commit();
    }
}
