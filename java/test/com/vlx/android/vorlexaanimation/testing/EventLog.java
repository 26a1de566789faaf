package com.vlx.android.vorlexaanimation.testing;

import com.vlx.android.vorlexaanimation.animation.VXAnimationCallbacks;

import java.util.ArrayList;
import java.util.List;

/** Records animation reports as "start 7", "repeat 7", "end 7", in the order they came. */
public final class EventLog implements VXAnimationCallbacks {
    private final List<String> mEvents = new ArrayList<>();

    @Override
    public synchronized void onStart(int id) {
        mEvents.add("start " + id);
    }

    @Override
    public synchronized void onRepeat(int id) {
        mEvents.add("repeat " + id);
    }

    @Override
    public synchronized void onEnd(int id) {
        mEvents.add("end " + id);
    }

    public synchronized List<String> events() {
        return new ArrayList<>(mEvents);
    }

    public synchronized boolean contains(String event) {
        return mEvents.contains(event);
    }

    public synchronized void clear() {
        mEvents.clear();
    }
}
