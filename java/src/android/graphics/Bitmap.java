package android.graphics;

import java.nio.Buffer;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;

/**
 * Host stand-in for Android's bitmap: what the native bitmap interface reads.
 *
 * <p>The pixels live in a direct {@link ByteBuffer}, so their address stays valid and unmoved
 * while the bitmap lives and is not recycled. Rows start every {@link #getRowBytes()} bytes (the
 * stride, which may be padded past the pixels of a row); pixels within a row are packed. Memory
 * layout per pixel, as on Android:
 *
 * <ul>
 *   <li>ARGB_8888 (format 1): bytes R, G, B, A.
 *   <li>RGB_565 (format 4): one little-endian 16-bit value, R in bits 15-11, G 10-5, B 4-0.
 *   <li>ARGB_4444 (format 7): one little-endian 16-bit value, R in bits 15-12, G 11-8, B 7-4, A
 *       3-0.
 *   <li>ALPHA_8 (format 8): one byte of alpha.
 *   <li>RGBA_F16 (format 9): four little-endian half floats R, G, B, A; only its layout is kept,
 *       {@link #setPixel} and {@link #getPixel} do not convert it.
 * </ul>
 *
 * <p>Unlike Android, pixels are stored exactly as written: nothing is premultiplied.
 */
public final class Bitmap {
    /** The pixel configurations, with Android's native format codes and pixel sizes. */
    public enum Config {
        ARGB_8888(1, 4),
        RGB_565(4, 2),
        ARGB_4444(7, 2),
        ALPHA_8(8, 1),
        RGBA_F16(9, 8);

        final int nativeFormat;
        final int bytesPerPixel;

        Config(int nativeFormat, int bytesPerPixel) {
            this.nativeFormat = nativeFormat;
            this.bytesPerPixel = bytesPerPixel;
        }

        /** The ANDROID_BITMAP_FORMAT_* code the native side reports. */
        public int nativeFormat() {
            return nativeFormat;
        }

        public int bytesPerPixel() {
            return bytesPerPixel;
        }
    }

    // Read by the native bitmap interface under these names and types.
    private final int mWidth;
    private final int mHeight;
    private final int mStride;
    private final int mFormat;
    private volatile ByteBuffer mBuffer;

    private final Config mConfig;

    private Bitmap(int width, int height, int stride, Config config) {
        mWidth = width;
        mHeight = height;
        mStride = stride;
        mFormat = config.nativeFormat;
        mConfig = config;
        mBuffer = ByteBuffer.allocateDirect(stride * height).order(ByteOrder.LITTLE_ENDIAN);
    }

    /** A zero-filled bitmap whose rows are packed. */
    public static Bitmap createBitmap(int width, int height, Config config) {
        if (config == null) {
            throw new NullPointerException("config is null");
        }
        if (width <= 0 || width > Integer.MAX_VALUE / config.bytesPerPixel) {
            throw new IllegalArgumentException("width must be > 0 and fit a row: " + width);
        }
        return createBitmap(width, height, width * config.bytesPerPixel, config);
    }

    /** A zero-filled bitmap whose rows start every stride bytes. */
    public static Bitmap createBitmap(int width, int height, int stride, Config config) {
        if (config == null) {
            throw new NullPointerException("config is null");
        }
        if (width <= 0 || height <= 0) {
            throw new IllegalArgumentException("width and height must be > 0");
        }
        if (width > stride / config.bytesPerPixel) {
            throw new IllegalArgumentException(
                    "stride " + stride + " is less than a row of " + width + " pixels");
        }
        // Whole pixels per row, as on Android: 16-bit pixels stay 2-byte aligned.
        if (stride % config.bytesPerPixel != 0) {
            throw new IllegalArgumentException(
                    "stride " + stride + " is not a multiple of the pixel size");
        }
        if (stride > Integer.MAX_VALUE / height) {
            throw new IllegalArgumentException("bitmap too large: " + stride + " x " + height);
        }
        return new Bitmap(width, height, stride, config);
    }

    public int getWidth() {
        return mWidth;
    }

    public int getHeight() {
        return mHeight;
    }

    /** Bytes per row: the stride. */
    public int getRowBytes() {
        return mStride;
    }

    /** getRowBytes() times getHeight(): the size of the pixel memory, padding included. */
    public int getByteCount() {
        return mStride * mHeight;
    }

    public Config getConfig() {
        return mConfig;
    }

    public boolean isRecycled() {
        return mBuffer == null;
    }

    /** Drops the pixels; afterwards pixel access throws and the native lock fails. */
    public void recycle() {
        mBuffer = null;
    }

    /**
     * Stores an ARGB colour (0xAARRGGBB, as Android's Color) in the bitmap's format: 565 and 4444
     * keep the high bits of each channel, 565 drops alpha, ALPHA_8 keeps only alpha.
     */
    public void setPixel(int x, int y, int color) {
        ByteBuffer pixels = pixelsAt(x, y, "setPixel");
        int offset = y * mStride + x * mConfig.bytesPerPixel;
        int a = color >>> 24;
        int r = (color >>> 16) & 0xff;
        int g = (color >>> 8) & 0xff;
        int b = color & 0xff;
        switch (mConfig) {
            case ARGB_8888:
                pixels.put(offset, (byte) r);
                pixels.put(offset + 1, (byte) g);
                pixels.put(offset + 2, (byte) b);
                pixels.put(offset + 3, (byte) a);
                break;
            case RGB_565:
                pixels.putShort(offset, (short) (((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3)));
                break;
            case ARGB_4444:
                pixels.putShort(
                        offset, (short) (((r >> 4) << 12) | ((g >> 4) << 8) | ((b >> 4) << 4) | (a >> 4)));
                break;
            case ALPHA_8:
                pixels.put(offset, (byte) a);
                break;
            default:
                throw new UnsupportedOperationException("setPixel on " + mConfig);
        }
    }

    /**
     * The pixel as an ARGB colour: narrow channels are widened by repeating their high bits (5 bits
     * 0x1f become 0xff), 565 reads as opaque and ALPHA_8 as black with its alpha.
     */
    public int getPixel(int x, int y) {
        ByteBuffer pixels = pixelsAt(x, y, "getPixel");
        int offset = y * mStride + x * mConfig.bytesPerPixel;
        switch (mConfig) {
            case ARGB_8888: {
                int r = pixels.get(offset) & 0xff;
                int g = pixels.get(offset + 1) & 0xff;
                int b = pixels.get(offset + 2) & 0xff;
                int a = pixels.get(offset + 3) & 0xff;
                return argb(a, r, g, b);
            }
            case RGB_565: {
                int v = pixels.getShort(offset) & 0xffff;
                int r = v >>> 11;
                int g = (v >>> 5) & 0x3f;
                int b = v & 0x1f;
                return argb(0xff, (r << 3) | (r >>> 2), (g << 2) | (g >>> 4), (b << 3) | (b >>> 2));
            }
            case ARGB_4444: {
                int v = pixels.getShort(offset) & 0xffff;
                return argb((v & 0xf) * 17, (v >>> 12) * 17, ((v >>> 8) & 0xf) * 17, ((v >>> 4) & 0xf) * 17);
            }
            case ALPHA_8:
                return (pixels.get(offset) & 0xff) << 24;
            default:
                throw new UnsupportedOperationException("getPixel on " + mConfig);
        }
    }

    /** Copies getByteCount() raw bytes from src (as on Android), padding included. */
    public void copyPixelsFromBuffer(Buffer src) {
        ByteBuffer pixels = livePixels("copyPixelsFromBuffer");
        ByteBuffer from = roomyByteBuffer(src);
        ByteBuffer window = from.slice();
        window.limit(getByteCount());
        pixels.duplicate().put(window);
        from.position(from.position() + getByteCount());
    }

    /** Copies getByteCount() raw bytes into dst (as on Android), padding included. */
    public void copyPixelsToBuffer(Buffer dst) {
        ByteBuffer pixels = livePixels("copyPixelsToBuffer");
        roomyByteBuffer(dst).put(pixels.duplicate());
    }

    // A byte buffer with at least getByteCount() bytes remaining.
    private ByteBuffer roomyByteBuffer(Buffer buffer) {
        if (!(buffer instanceof ByteBuffer)) {
            throw new IllegalArgumentException("only a ByteBuffer holds raw pixels");
        }
        if (buffer.remaining() < getByteCount()) {
            throw new RuntimeException("Buffer not large enough for pixels");
        }
        return (ByteBuffer) buffer;
    }

    private static int argb(int a, int r, int g, int b) {
        return (a << 24) | (r << 16) | (g << 8) | b;
    }

    private ByteBuffer livePixels(String what) {
        ByteBuffer pixels = mBuffer;
        if (pixels == null) {
            throw new IllegalStateException("Can't call " + what + "() on a recycled bitmap");
        }
        return pixels;
    }

    private ByteBuffer pixelsAt(int x, int y, String what) {
        ByteBuffer pixels = livePixels(what);
        if (x < 0 || x >= mWidth || y < 0 || y >= mHeight) {
            throw new IllegalArgumentException(
                    what + "(" + x + ", " + y + ") outside " + mWidth + " x " + mHeight);
        }
        return pixels;
    }
}
