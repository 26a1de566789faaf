package com.vlx.android.vorlexaanimation.animation;

/**
 * Receives the start, repetition and end reports the engine makes for animations, with the
 * listener id Java gave the animation. Called on the GL thread inside a frame: an implementation
 * must not wait for anything that needs a frame to finish.
 */
public interface VXAnimationCallbacks {
    void onStart(int id);

    void onRepeat(int id);

    void onEnd(int id);
}
