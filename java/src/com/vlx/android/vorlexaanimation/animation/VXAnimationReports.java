package com.vlx.android.vorlexaanimation.animation;

/** Passes the engine's reports of one kind of animation on to the callbacks set last. */
public final class VXAnimationReports {
    private volatile VXAnimationCallbacks mCallbacks;

    /** Null drops the reports. */
    public void setCallbacks(VXAnimationCallbacks callbacks) {
        mCallbacks = callbacks;
    }

    public void start(int id) {
        VXAnimationCallbacks callbacks = mCallbacks;
        if (callbacks != null) {
            callbacks.onStart(id);
        }
    }

    public void repeat(int id) {
        VXAnimationCallbacks callbacks = mCallbacks;
        if (callbacks != null) {
            callbacks.onRepeat(id);
        }
    }

    public void end(int id) {
        VXAnimationCallbacks callbacks = mCallbacks;
        if (callbacks != null) {
            callbacks.onEnd(id);
        }
    }
}
