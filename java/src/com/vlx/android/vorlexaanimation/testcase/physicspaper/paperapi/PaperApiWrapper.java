package com.vlx.android.vorlexaanimation.testcase.physicspaper.paperapi;

/** What a page-physics test reads of the engine's one physical page, and how it starts over. */
public final class PaperApiWrapper {
    static {
        System.loadLibrary("VorlexaAnimation");
    }

    /** Not turned and hidden. */
    public static final int PAGE_BACK = 0;
    /** Turned over and hidden. */
    public static final int PAGE_TURNED = 1;
    /** Lifted, not turned. */
    public static final int PAGE_VISIBLE = 2;
    /** Lifted and turned. */
    public static final int PAGE_VISIBLE_TURNED = 3;
    /** The first answer after {@link #nativeStop}. */
    public static final int PAGE_STOPPED = 4;

    private PaperApiWrapper() {}

    /** {@link #PAGE_STOPPED} once after a stop, otherwise one of the other four states. */
    public static native int nativeRequestIfPageTurned();

    /** Drops the page: the next frame of a physical page starts it again flat. */
    public static native void nativeStop();
}
