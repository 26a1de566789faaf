#ifndef VORLEXA_ANIMATION_VXANIMATIONLISTENERPROXY_H
#define VORLEXA_ANIMATION_VXANIMATIONLISTENERPROXY_H

#include <atomic>

#include "Animation/VXAnimationListener.h"

namespace VorlexaAnimation {

// The listener Java creates: forwards each report, with the animation's id,
// to the Java callbacks of its kind. Java's handle holds it, and so does every
// animation and slide that names it: deleted by Java while an animation still
// names it, it reports nothing more, and it goes when the last of them lets go.
// Made through new only.
class VXAnimationListenerProxy : public VXAnimationListener {
public:
    enum ProxyKind : int {
        PROXY_EXPLICIT = 0,  // animations Java built and ran on a slide
        PROXY_IMPLICIT = 1,  // a slide's implicit animations
        // any other kind reports nothing
    };

    // One kind's three callbacks, each given the animation's id.
    struct Callbacks {
        void (*onStart)(int id);
        void (*onRepeat)(int id);
        void (*onEnd)(int id);
    };
    struct Reports {
        Callbacks explicitAnimations;
        Callbacks implicitAnimations;
    };
    // The callbacks into Java sit above the animation code: the bindings
    // install them when a surface is initialised, and until then a proxy
    // reports nothing. Borrowed for good; any thread.
    static void setReports(const Reports* reports);

    explicit VXAnimationListenerProxy(int kind) : mKind(kind) {}
    void onAnimationEnd(VXAnimation* animation) override;
    void onAnimationRepeat(VXAnimation* animation) override;
    void onAnimationStart(VXAnimation* animation) override;
    virtual ~VXAnimationListenerProxy() = default;

    int getKind() const { return mKind; }

    bool retain() override;
    // The last holder to let go deletes the proxy.
    void release() override;
    // Java deletes the proxy: it reports nothing from now on, and Java's hold goes.
    void releaseByJava();

private:
    // The callback of this kind (explicit, implicit) with the animation's id.
    void report(VXAnimation* animation, void (*Callbacks::*callback)(int)) const;

    int mKind;
    // Java's handle holds it from the start.
    std::atomic<int> mHolders{1};
    std::atomic<bool> mDeletedByJava{false};
};

}  // namespace VorlexaAnimation

#endif
