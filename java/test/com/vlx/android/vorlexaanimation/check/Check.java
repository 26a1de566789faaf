package com.vlx.android.vorlexaanimation.check;

import java.util.Objects;

/**
 * A tiny assertion helper for the JVM tests: each check prints a line when it fails and is counted;
 * {@link #finish()} prints "N passed, N failed" and exits non-zero when anything failed.
 */
public final class Check {
    private static int passed;
    private static int failed;

    private Check() {}

    public static boolean isTrue(String what, boolean condition) {
        return record(what, condition, "expected true");
    }

    public static boolean equal(String what, long expected, long actual) {
        return record(
                what,
                expected == actual,
                "expected " + expected + " (0x" + Long.toHexString(expected) + "), got " + actual
                        + " (0x" + Long.toHexString(actual) + ")");
    }

    public static boolean equal(String what, Object expected, Object actual) {
        return record(what, Objects.equals(expected, actual), "expected " + expected + ", got " + actual);
    }

    /** |expected - actual| <= tolerance; a NaN never passes. */
    public static boolean near(String what, double expected, double actual, double tolerance) {
        return record(
                what,
                Math.abs(expected - actual) <= tolerance,
                "expected " + expected + " +/- " + tolerance + ", got " + actual);
    }

    /** The action throws an exception of the given type (or a subtype). */
    public static boolean raises(String what, Class<? extends Throwable> type, Runnable action) {
        try {
            action.run();
        } catch (Throwable thrown) {
            return record(what, type.isInstance(thrown), "expected " + type.getName() + ", got " + thrown);
        }
        return record(what, false, "expected " + type.getName() + ", nothing was thrown");
    }

    public static void finish() {
        System.out.flush();
        System.out.println(passed + " passed, " + failed + " failed");
        System.out.flush();
        System.exit(failed == 0 ? 0 : 1);
    }

    private static boolean record(String what, boolean ok, String detail) {
        if (ok) {
            ++passed;
        } else {
            ++failed;
            // [0] is here, [1] the public check, [2] the test line that called it.
            StackTraceElement[] stack = new Throwable().getStackTrace();
            String where = stack.length > 2 ? " (" + stack[2] + ")" : "";
            System.out.println("FAILED: " + what + ": " + detail + where);
        }
        return ok;
    }
}
