package com.vlx.android.vorlexaanimation.glsurface;

import com.vlx.android.vorlexaanimation.testing.RenamingClassLoader;

import java.nio.file.Path;
import java.nio.file.Paths;

/**
 * A GL-surface host class without the static nativeUpdate: with the update listener on, a frame
 * that consumed an image logs "nativeUpdate : jMethod == NULL", throws nothing into Java, and the
 * engine goes on drawing. The scenario runs in a class loader whose VXGLSurface lacks the method.
 */
public final class MissingNativeUpdateTest {
    private MissingNativeUpdateTest() {}

    public static void main(String[] args) throws Exception {
        Path classes = Paths.get(MissingNativeUpdateTest.class.getProtectionDomain().getCodeSource().getLocation()
                .toURI());
        ClassLoader loader = new RenamingClassLoader(classes, MissingNativeUpdateTest.class.getClassLoader(),
                VXGLSurface.class.getName(), "nativeUpdate", "nativeUpdatX");
        loader.loadClass(MissingNativeUpdateScenario.class.getName()).getMethod("run").invoke(null);
    }
}
