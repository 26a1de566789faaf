package com.vlx.android.vorlexaanimation.platform;

import static com.vlx.android.vorlexaanimation.check.Check.equal;
import static com.vlx.android.vorlexaanimation.check.Check.isTrue;
import static com.vlx.android.vorlexaanimation.check.Check.raises;

import android.content.res.AssetManager;
import android.graphics.Bitmap;
import com.vlx.android.vorlexaanimation.check.Check;
import java.nio.ByteBuffer;

/** The Java side of the platform stand-ins, without natives: what the native side will read. */
public final class BitmapStandInTest {
    private BitmapStandInTest() {}

    public static void main(String[] args) {
        formatCodesAndPackedStrides();
        paddedStrideMovesRows();
        refusedShapes();
        memoryByteOrder();
        widenedReadBack();
        rawCopiesKeepPadding();
        recycledBitmapRefusesPixelAccess();
        assetManagerNamesItsRoot();
        Check.finish();
    }

    // The native side reports these codes and strides as they are.
    private static void formatCodesAndPackedStrides() {
        Object[][] rows = {
            {Bitmap.Config.ARGB_8888, 1, 4},
            {Bitmap.Config.RGB_565, 4, 2},
            {Bitmap.Config.ARGB_4444, 7, 2},
            {Bitmap.Config.ALPHA_8, 8, 1},
            {Bitmap.Config.RGBA_F16, 9, 8},
        };
        for (Object[] row : rows) {
            Bitmap.Config config = (Bitmap.Config) row[0];
            int code = (Integer) row[1];
            int size = (Integer) row[2];
            Bitmap bitmap = Bitmap.createBitmap(5, 3, config);
            equal(config + " format code", code, config.nativeFormat());
            equal(config + " width", 5, bitmap.getWidth());
            equal(config + " height", 3, bitmap.getHeight());
            equal(config + " packed stride", 5 * size, bitmap.getRowBytes());
            equal(config + " byte count", 15 * size, bitmap.getByteCount());
            equal(config + " config", config, bitmap.getConfig());
            isTrue(config + " not recycled", !bitmap.isRecycled());
        }
    }

    private static void paddedStrideMovesRows() {
        Bitmap bitmap = Bitmap.createBitmap(3, 2, 16, Bitmap.Config.ARGB_8888);
        equal("padded stride", 16, bitmap.getRowBytes());
        equal("padded byte count", 32, bitmap.getByteCount());
        bitmap.setPixel(2, 1, 0xff010203);
        byte[] raw = rawBytes(bitmap);
        // Row 1 starts at byte 16, pixel 2 of it at 16 + 8.
        equal("R of (2, 1) at stride offset", 0x01, raw[24]);
        equal("G of (2, 1)", 0x02, raw[25]);
        equal("B of (2, 1)", 0x03, raw[26]);
        equal("A of (2, 1)", 0xff, raw[27] & 0xff);
        int nonZero = 0;
        for (byte b : raw) {
            nonZero += b != 0 ? 1 : 0;
        }
        equal("only that pixel written", 4, nonZero);
    }

    private static void refusedShapes() {
        Object[][] rows = {
            {"zero width", 0, 1, 4},
            {"negative height", 1, -1, 4},
            {"stride shorter than a row", 3, 1, 11},
            {"stride not a whole number of pixels", 2, 1, 10},
            {"negative stride", 1, 1, -4},
            {"pixel memory over 2 GiB", 65536, 65536, 262144},
        };
        for (Object[] row : rows) {
            int width = (Integer) row[1];
            int height = (Integer) row[2];
            int stride = (Integer) row[3];
            raises((String) row[0], IllegalArgumentException.class,
                    () -> Bitmap.createBitmap(width, height, stride, Bitmap.Config.ARGB_8888));
        }
        raises("packed row over 2 GiB", IllegalArgumentException.class,
                () -> Bitmap.createBitmap(Integer.MAX_VALUE / 2, 1, Bitmap.Config.ARGB_8888));
        raises("no config", NullPointerException.class, () -> Bitmap.createBitmap(1, 1, null));
        Bitmap bitmap = Bitmap.createBitmap(2, 2, Bitmap.Config.ALPHA_8);
        raises("setPixel past the width", IllegalArgumentException.class, () -> bitmap.setPixel(2, 0, 0));
        raises("getPixel above the top", IllegalArgumentException.class, () -> bitmap.getPixel(0, -1));
    }

    // The bytes the native side reads: RGBA in memory, 16-bit formats little-endian.
    private static void memoryByteOrder() {
        Object[][] rows = {
            {Bitmap.Config.ARGB_8888, 0x80112233, new int[] {0x11, 0x22, 0x33, 0x80}},
            // R 0xf8 -> 31, G 0x04 -> 1, B 0 -> 0: 0xf820.
            {Bitmap.Config.RGB_565, 0xfff80400, new int[] {0x20, 0xf8}},
            // R 1, G 2, B 3, A 4: 0x1234.
            {Bitmap.Config.ARGB_4444, 0x4c1a2b3d, new int[] {0x34, 0x12}},
            {Bitmap.Config.ALPHA_8, 0x7f123456, new int[] {0x7f}},
        };
        for (Object[] row : rows) {
            Bitmap.Config config = (Bitmap.Config) row[0];
            int[] expected = (int[]) row[2];
            Bitmap bitmap = Bitmap.createBitmap(2, 1, config);
            bitmap.setPixel(1, 0, (Integer) row[1]);
            byte[] raw = rawBytes(bitmap);
            for (int i = 0; i < expected.length; ++i) {
                equal(config + " byte " + i + " of pixel 1", expected[i], raw[expected.length + i] & 0xff);
                equal(config + " pixel 0 untouched, byte " + i, 0, raw[i]);
            }
        }
        raises("F16 has no colour conversion", UnsupportedOperationException.class,
                () -> Bitmap.createBitmap(1, 1, Bitmap.Config.RGBA_F16).setPixel(0, 0, 0));
    }

    private static void widenedReadBack() {
        Object[][] rows = {
            {"8888 is exact", Bitmap.Config.ARGB_8888, 0x80112233, 0x80112233},
            {"565 widens and is opaque", Bitmap.Config.RGB_565, 0x00f80400, 0xffff0400},
            {"565 full white", Bitmap.Config.RGB_565, 0xffffffff, 0xffffffff},
            {"4444 widens each nibble", Bitmap.Config.ARGB_4444, 0x4c1a2b3d, 0x44112233},
            {"A_8 keeps only alpha", Bitmap.Config.ALPHA_8, 0x7f123456, 0x7f000000},
        };
        for (Object[] row : rows) {
            Bitmap bitmap = Bitmap.createBitmap(1, 1, (Bitmap.Config) row[1]);
            bitmap.setPixel(0, 0, (Integer) row[2]);
            int expected = (Integer) row[3];
            equal((String) row[0], expected, bitmap.getPixel(0, 0));
        }
    }

    private static void rawCopiesKeepPadding() {
        Bitmap bitmap = Bitmap.createBitmap(1, 2, 4, Bitmap.Config.RGB_565);
        ByteBuffer source = ByteBuffer.allocate(10);
        source.put(new byte[] {9, 9, 0x1f, 0, (byte) 0xaa, (byte) 0xbb, 0, (byte) 0xf8, 7, 7});
        source.position(2);
        bitmap.copyPixelsFromBuffer(source);
        equal("source advanced by the byte count", 10, source.position());
        equal("row 0 from raw bytes: blue", 0xff0000ff, bitmap.getPixel(0, 0));
        equal("row 1 starts after the padding: red", 0xffff0000, bitmap.getPixel(0, 1));
        byte[] raw = rawBytes(bitmap);
        equal("padding bytes copied too", 0xaa, raw[2] & 0xff);
        raises("short source refused", RuntimeException.class,
                () -> bitmap.copyPixelsFromBuffer(ByteBuffer.allocate(7)));
    }

    private static void recycledBitmapRefusesPixelAccess() {
        Bitmap bitmap = Bitmap.createBitmap(2, 2, Bitmap.Config.ARGB_8888);
        bitmap.recycle();
        isTrue("recycled", bitmap.isRecycled());
        equal("shape kept after recycle", 2, bitmap.getWidth());
        raises("setPixel after recycle", IllegalStateException.class, () -> bitmap.setPixel(0, 0, 0));
        raises("copy after recycle", IllegalStateException.class,
                () -> bitmap.copyPixelsToBuffer(ByteBuffer.allocate(16)));
        bitmap.recycle();
        isTrue("second recycle is harmless", bitmap.isRecycled());
    }

    private static void assetManagerNamesItsRoot() {
        equal("root kept", "/tmp/assets", new AssetManager("/tmp/assets").getRoot());
        raises("no root", IllegalArgumentException.class, () -> new AssetManager(null));
        raises("empty root", IllegalArgumentException.class, () -> new AssetManager(""));
    }

    private static byte[] rawBytes(Bitmap bitmap) {
        ByteBuffer out = ByteBuffer.allocate(bitmap.getByteCount());
        bitmap.copyPixelsToBuffer(out);
        return out.array();
    }
}
