package com.vlx.android.vorlexaanimation.animation;

import com.vlx.android.vorlexaanimation.check.Check;
import com.vlx.android.vorlexaanimation.testing.Host;

import java.util.List;
import java.util.function.IntConsumer;

/**
 * Every animation export given handle 0 or a dead handle: its ERROR line (some have none for 0),
 * nothing else, and no crash; and the array and set rules seen from Java.
 */
public final class AnimationHandlesTest {
    private static final int OPACITY = 9;

    private AnimationHandlesTest() {}

    /** One export, called with the handle under test in its first handle argument. */
    private static final class Export {
        final String name;
        final String zeroLine;  // null: handle 0 logs nothing
        final IntConsumer call;

        Export(String name, String zeroLine, IntConsumer call) {
            this.name = name;
            this.zeroLine = zeroLine;
            this.call = call;
        }
    }

    public static void main(String[] args) {
        int live = VXBasicAnimation.nativeCreateVXBasicAnimation(OPACITY);
        int set = VXAnimationSet.nativeCreateVXAnimationSet();
        Export[] exports = {
            new Export("setInterpolator", "VXAnimationJNILib_setInterpolator : aniHandle is null, error!!!",
                    h -> VXAnimation.nativeSetInterpolatorVXAnimation(h, 3)),
            new Export("setAnimationProperty",
                    "VXAnimationJNILib_setAnimationProperty : aniHandle is null, error!!!",
                    h -> VXAnimation.nativeSetAnimationPropertyVXAnimation(h, 100, 1, false, 0)),
            new Export("setListener", "VXAnimationJNILib_setListener : aniHandle is null, error!!!",
                    h -> VXAnimation.nativeSetListenerVXAnimation(h, 0)),
            new Export("setListenerID", null, h -> VXAnimation.nativeSetListenerID(h, 5)),
            new Export("delete", null, VXAnimation::nativeDeleteVXAnimation),
            new Export("deleteProxy", null, VXAnimation::nativeDeleteProxyVXAnimation),
            new Export("shareAnimationInfo", null, h -> VXAnimationSet.nativeShareAnimationInfo(h, 1)),
            new Export("addAnimation (set)",
                    "VXAnimationSetJNILib_addAnimation : error!! aniSet == 0 || aniHandle == 0",
                    h -> Check.isTrue("add with a dead set is false",
                            !VXAnimationSet.nativeAddAnimationVXAnimationSet(h, live))),
            new Export("addAnimation (child)",
                    "VXAnimationSetJNILib_addAnimation : error!! aniSet == 0 || aniHandle == 0",
                    h -> Check.isTrue("add of a dead child is false",
                            !VXAnimationSet.nativeAddAnimationVXAnimationSet(set, h))),
            new Export("removeAnimation",
                    "VXAnimationSetJNILib_removeAnimation : error!! aniSet == 0 || aniHandle == 0",
                    h -> VXAnimationSet.nativeRemoveAnimationVXAnimationSet(h, live)),
            new Export("setPropertySet", null,
                    h -> VXAnimationSet.nativeSetPropertyVXAnimationSet(h, 100, 1, false, 0)),
            new Export("setValue", "VXBasicAnimationJNILib_setValue : aniHandle is null, error!!!",
                    h -> VXBasicAnimation.nativeSetValueVXBasicAnimation(h, OPACITY, new float[] {0}, new float[] {1})),
            new Export("addKeyProperty",
                    "VXKeyFrameAnimationJNILib_setKeyFrameProperty : aniHandle is null, error!!!",
                    h -> VXKeyFrameAnimation.nativeAddKeyProperty(h, OPACITY, 0.5f, new float[] {1})),
            new Export("setInterval", "SpriteAnimation instance is NULL !!!",
                    h -> VXSpriteAnimation.nativeSetIntervalVXSpriteAnimation(h, 0, 3)),
        };

        int dead = VXBasicAnimation.nativeCreateVXBasicAnimation(OPACITY);
        VXAnimation.nativeDeleteVXAnimation(dead);
        for (Export export : exports) {
            List<String> zero = Host.captureLog(() -> export.call.accept(0));
            int expected = export.zeroLine == null ? 0 : 1;
            Check.equal(export.name + " with 0: lines", expected, zero.size());
            if (export.zeroLine != null) {
                Check.equal(export.name + " with 0: its line", 1, Host.count(zero, Host.ERROR, export.zeroLine));
            }
            List<String> stale = Host.captureLog(() -> export.call.accept(dead));
            Check.equal(export.name + " with a dead handle: one line", 1, stale.size());
            Check.equal(export.name + " with a dead handle: the table's line", 1,
                    Host.count(stale, Host.ERROR, "unknown or released handle " + dead));
        }

        // The live animation and set are untouched by all of it.
        Check.isTrue("a child joins a set once", VXAnimationSet.nativeAddAnimationVXAnimationSet(set, live));
        Check.isTrue("the second add is refused", !VXAnimationSet.nativeAddAnimationVXAnimationSet(set, live));

        List<String> shortArray = Host.captureLog(() -> VXBasicAnimation.nativeSetValueVXBasicAnimation(
                live, 1, new float[] {1, 2, 3}, new float[] {1, 2, 3, 4}));
        Check.equal("a short array is refused with one line", 1,
                Host.count(shortArray, Host.ERROR, "array holds 3 elements, 4 needed"));

        int plain = VXTransitionAnimation.nativeCreateVXTransitionAnimation(4);
        int sized = VXTransitionAnimation.nativeCreateVXTransitionAnimation(4, 10, 10, 10, 10, 0);
        Check.isTrue("a transition of a type", plain > 0);
        Check.isTrue("a transition with sizes", sized > plain);
        List<String> transitions = Host.captureLog(() -> {
            VXTransitionAnimation.nativeSetDirectionTypeVXTransitionAnimation(sized, VXTransitionAnimation.DIRECTION_UP);
            VXTransitionAnimation.nativeSetDirectionTypeVXTransitionAnimation(live, VXTransitionAnimation.DIRECTION_UP);
        });
        Check.equal("a direction for a basic animation is refused, once", 1,
                Host.count(transitions, Host.ERROR, "VXTransitionAnimationJNILib_setDirectionType"));
        VXAnimation.nativeDeleteVXAnimation(plain);
        VXAnimation.nativeDeleteVXAnimation(sized);

        VXAnimation.nativeDeleteVXAnimation(set);
        VXAnimation.nativeDeleteVXAnimation(live);
        Check.finish();
    }
}
