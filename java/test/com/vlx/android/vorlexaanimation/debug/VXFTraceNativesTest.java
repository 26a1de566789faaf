// vx-test: private-debugfs
package com.vlx.android.vorlexaanimation.debug;

import com.vlx.android.vorlexaanimation.check.Check;

import java.io.IOException;
import java.io.RandomAccessFile;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;

/**
 * The trace natives from Java. ctest runs this inside a mount namespace whose
 * /sys/kernel/debug is an empty tmpfs, so the machine's real kernel trace is
 * never written; without that marker the test refuses to run.
 */
public final class VXFTraceNativesTest {
    private static final Path ROOT = Paths.get("/sys/kernel/debug");
    private static final Path ENABLED = ROOT.resolve("tracing/tracing_enabled");
    private static final Path MARKER = ROOT.resolve("tracing/trace_marker");

    public static void main(String[] args) throws IOException {
        if (!Files.exists(ROOT.resolve("vx-private-debugfs"))) {
            System.out.println("refusing to run: /sys/kernel/debug is not the private test mount");
            System.exit(1);
        }

        Check.isTrue("enable succeeds", VXFTrace.nativeEnable());
        Check.equal("enable writes 1", "1", read(ENABLED));
        Check.isTrue("disable succeeds", VXFTrace.nativeDisable());
        Check.equal("disable writes 0", "0", read(ENABLED));

        VXFTrace.nativeMark("hello trace");
        Check.equal("an 11-character mark writes 11 bytes, no newline", "hello trace", read(MARKER));

        clear(MARKER);
        VXFTrace.nativeMark("abcdef");
        Check.equal("six letters", "abcdef", read(MARKER));
        clear(MARKER);
        VXFTrace.nativeMark("xyz");
        Check.equal("three letters after six write exactly three", "xyz", read(MARKER));

        clear(MARKER);
        String longest = "m".repeat(1023);
        VXFTrace.nativeMark(longest);
        Check.equal("a 1023-character mark is written whole", longest, read(MARKER));

        clear(MARKER);
        VXFTrace.nativeMark("n".repeat(1024));
        Check.equal("a 1024-character mark writes nothing", "", read(MARKER));

        VXFTrace.nativeMark(null);
        Check.equal("a null mark writes nothing", "", read(MARKER));

        Files.delete(ENABLED);
        Files.delete(MARKER);
        Files.delete(ROOT.resolve("tracing"));
        Check.isTrue("enable without the trace files fails", !VXFTrace.nativeEnable());
        Check.isTrue("disable without the trace files fails", !VXFTrace.nativeDisable());
        VXFTrace.nativeMark("nowhere");
        Check.isTrue("a mark without the trace files creates nothing", !Files.exists(MARKER));

        Check.finish();
    }

    private static String read(Path path) throws IOException {
        return new String(Files.readAllBytes(path), StandardCharsets.UTF_8);
    }

    private static void clear(Path path) throws IOException {
        try (RandomAccessFile file = new RandomAccessFile(path.toFile(), "rw")) {
            file.setLength(0);
        }
    }
}
