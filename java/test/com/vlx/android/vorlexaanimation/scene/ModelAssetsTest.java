package com.vlx.android.vorlexaanimation.scene;

import android.content.res.AssetManager;

import com.vlx.android.vorlexaanimation.check.Check;
import com.vlx.android.vorlexaanimation.glsurface.VXGLSurface;
import com.vlx.android.vorlexaanimation.slide.VXSlide;
import com.vlx.android.vorlexaanimation.testing.Host;

import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Comparator;
import java.util.List;
import java.util.stream.Stream;

/**
 * 3D models read from a temporary asset root through the host's AssetManager: a slide shows a copy
 * of a model in a scene of its own, a shared model keeps one handle, and an asset that is missing,
 * malformed or outside the root loads nothing and leaves the slide as it was.
 */
public final class ModelAssetsTest {
    private ModelAssetsTest() {}

    /** One colour material, one unit quad mesh (two triangles) and one node that draws it. */
    static byte[] quadModel() {
        ByteBuffer out = ByteBuffer.allocate(512).order(ByteOrder.LITTLE_ENDIAN);
        out.putInt(0).putInt(1).putInt(1);
        out.putInt(0).putFloat(1).putFloat(1).putFloat(1).putFloat(1);
        putString(out, "quad");
        out.putInt(4).putInt(1).putInt(32).putInt(2);
        float[] positions = {0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1};
        for (float p : positions) {
            out.putFloat(p);
        }
        for (int i = 0; i < 4; i++) {
            out.putFloat(0).putFloat(1).putFloat(0);
        }
        float[] texcoords = {0, 0, 1, 0, 1, 1, 0, 1};
        for (float t : texcoords) {
            out.putFloat(t);
        }
        out.putInt(0).putInt(2);
        for (short index : new short[] {0, 1, 2, 0, 2, 3}) {
            out.putShort(index);
        }
        out.putInt(1);
        putString(out, "quadNode");
        for (int i = 0; i < 16; i++) {
            out.putFloat(i % 5 == 0 ? 1 : 0);
        }
        out.putInt(0).putInt(0);
        byte[] bytes = new byte[out.position()];
        out.flip();
        out.get(bytes);
        return bytes;
    }

    private static void putString(ByteBuffer out, String text) {
        byte[] bytes = text.getBytes(java.nio.charset.StandardCharsets.US_ASCII);
        out.putInt(bytes.length).put(bytes);
    }

    public static void main(String[] args) throws IOException {
        Path assets = Files.createTempDirectory("vxmodelassets");
        try {
            Files.createDirectories(assets.resolve("models"));
            Files.write(assets.resolve("models/quad.vxm"), quadModel());
            byte[] truncated = new byte[40];
            System.arraycopy(quadModel(), 0, truncated, 0, truncated.length);
            Files.write(assets.resolve("models/truncated.vxm"), truncated);
            Files.write(assets.resolve("outside.vxm"), quadModel());

            int context = Host.glSurface(64, 64);
            VXGLSurface.nativeSetAssetManager(new AssetManager(assets.resolve("models").toString()));
            // The root holds the tree and is not drawn itself.
            int root = VXSlide.nativeInitializeVXSlide(0, 0, 0, 0, 64, 64, new float[] {0, 0, 0, 1}, null);
            int slide = VXSlide.nativeInitializeVXSlide(0, root, 0, 0, 64, 64, new float[] {0, 0, 1, 1}, null);
            VXSlide.nativeSetRootSlideVXSlide(root);
            VXGLSurface.nativeResizeVXGLSurface(64, 64, 0);
            Host.commitAndRender();

            aSlideShowsItsOwnCopy(context, slide);
            theSharedModelKeepsOneHandle();

            VXSlide.nativeSetRootSlideVXSlide(0);
            VXSlide.nativeDestroyVXSlide(slide);
            VXSlide.nativeDestroyVXSlide(root);
            Host.commitAndRender();
        } finally {
            try (Stream<Path> paths = Files.walk(assets)) {
                paths.sorted(Comparator.reverseOrder()).forEach(path -> path.toFile().delete());
            }
        }
        Check.finish();
    }

    private static void aSlideShowsItsOwnCopy(int context, int slide) {
        int[] model = new int[1];
        List<String> log = Host.captureLog(() -> model[0] = VXSlide.nativeLoad3dModelFileVXSlide(slide, "quad.vxm"));
        Check.isTrue("a model handle", model[0] > 0);
        Check.equal("the load is traced", 1,
                Host.count(log, Host.INFO, "nativeSlide: loadModelFileFromAssetManager(quad.vxm)"));
        // The manager traces the asset's size as an error line; nothing else is one.
        Check.equal("nothing went wrong", Host.count(log, Host.ERROR, "VXModelManager: file-size(292)"),
                Host.count(log, Host.ERROR, ""));
        Host.commitAndRender();
        Check.isTrue("the slide still draws with its scene",
                Host.near(Host.pixel(Host.pixels(context), context, 32, 32), 0xff0000ff, 3));

        int again = VXSlide.nativeLoad3dModelFileVXSlide(slide, "quad.vxm");
        Check.isTrue("another copy, another handle", again > 0 && again != model[0]);

        for (String refused : new String[] {"truncated.vxm", "missing.vxm", "../outside.vxm"}) {
            Check.equal(refused, -1, VXSlide.nativeLoad3dModelFileVXSlide(slide, refused));
        }
        log = Host.captureLog(() -> VXSlide.nativeRemoveSceneNodeVXSlide(slide));
        Check.equal("the refused loads kept the scene", 0, Host.count(log, Host.ERROR, "not exist scene node"));
        log = Host.captureLog(() -> VXSlide.nativeRemoveSceneNodeVXSlide(slide));
        Check.equal("the scene is gone", 1, Host.count(log, Host.ERROR, "not exist scene node"));
    }

    private static void theSharedModelKeepsOneHandle() {
        int[] shared = new int[1];
        List<String> log = Host.captureLog(() -> shared[0] = VXSceneNode.nativeLoad3dModelFile("quad.vxm"));
        Check.isTrue("a shared model handle", shared[0] > 0);
        Check.equal("the shared load is traced", 1,
                Host.count(log, Host.INFO, "nativeSceneNode: loadModelFileFromAssetManager(quad.vxm)"));
        Check.equal("the same handle again", shared[0], VXSceneNode.nativeLoad3dModelFile("quad.vxm"));
        Check.equal("a missing asset", -1, VXSceneNode.nativeLoad3dModelFile("missing.vxm"));
        Check.equal("no name", -1, VXSceneNode.nativeLoad3dModelFile(null));
    }
}
