package com.vlx.android.vorlexaanimation.testing;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;

/**
 * Loads the engine's host classes itself (not from its parent), from a class directory, with one
 * member of one class renamed: the engine then meets a host class without that member, as it
 * would meet an app built against another version of the host. Everything the test runs must be
 * loaded through it, the native libraries included, so use it before the app loader touches any
 * engine class.
 */
public final class RenamingClassLoader extends ClassLoader {
    private static final String PACKAGE = "com.vlx.android.vorlexaanimation.";

    private final Path mClasses;
    private final String mPatchedClass;
    private final byte[] mFrom;
    private final byte[] mTo;

    /** In patchedClass, the member named from is renamed to, which must be as long. */
    public RenamingClassLoader(Path classes, ClassLoader parent, String patchedClass, String from, String to) {
        super(parent);
        if (from.length() != to.length()) {
            throw new IllegalArgumentException("the new name must be as long as the old one");
        }
        mClasses = classes;
        mPatchedClass = patchedClass;
        mFrom = constantOf(from);
        mTo = constantOf(to);
    }

    @Override
    protected Class<?> loadClass(String name, boolean resolve) throws ClassNotFoundException {
        if (!name.startsWith(PACKAGE)) {
            return super.loadClass(name, resolve);
        }
        synchronized (getClassLoadingLock(name)) {
            Class<?> loaded = findLoadedClass(name);
            if (loaded == null) {
                loaded = findClass(name);
            }
            if (resolve) {
                resolveClass(loaded);
            }
            return loaded;
        }
    }

    @Override
    protected Class<?> findClass(String name) throws ClassNotFoundException {
        byte[] bytes;
        try {
            bytes = Files.readAllBytes(mClasses.resolve(name.replace('.', '/') + ".class"));
        } catch (IOException e) {
            throw new ClassNotFoundException(name, e);
        }
        if (name.equals(mPatchedClass) && !replaceConstant(bytes)) {
            throw new ClassNotFoundException(name + " has no constant to rename");
        }
        return defineClass(name, bytes, 0, bytes.length);
    }

    // A CONSTANT_Utf8 entry: tag 1, a two-byte length, the characters.
    private static byte[] constantOf(String text) {
        byte[] chars = text.getBytes(StandardCharsets.UTF_8);
        byte[] entry = new byte[chars.length + 3];
        entry[0] = 1;
        entry[1] = (byte) (chars.length >> 8);
        entry[2] = (byte) chars.length;
        System.arraycopy(chars, 0, entry, 3, chars.length);
        return entry;
    }

    private boolean replaceConstant(byte[] bytes) {
        for (int i = 0; i + mFrom.length <= bytes.length; i++) {
            boolean match = true;
            for (int j = 0; j < mFrom.length && match; j++) {
                match = bytes[i + j] == mFrom[j];
            }
            if (match) {
                System.arraycopy(mTo, 0, bytes, i, mTo.length);
                return true;
            }
        }
        return false;
    }
}
