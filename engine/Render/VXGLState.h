#ifndef VORLEXA_RENDER_VXGLSTATE_H
#define VORLEXA_RENDER_VXGLSTATE_H

#include <array>
#include <cstdint>

namespace VorlexaAnimation {

// What the GL context holds of the state the engine draws with: the program,
// the texture bound on each unit and the active unit, blend, depth, stencil,
// cull and colour-mask state, the enabled vertex arrays and the constant value
// of generic attributes. Every drawer of the engine sets that state through
// here, and a request for what the context already holds makes no GL call.
//
// The cache holds only inside a frame (a Frame scope: the renderer's update and
// draw, a capture): it starts each frame knowing nothing, so whatever the host
// or a test does to the context between frames is never hidden, and outside a
// frame every request goes to GL as it comes. Program uniform values are
// remembered per program by VXProgramHandler under the same rule (getGeneration).
//
// Inside a frame a released vertex array stays enabled until a draw that does
// not use it (or the frame's end) turns it off, so a run of draws with the
// same arrays enables each once. Every draw of the engine therefore goes
// through drawArrays or drawElements.
//
// GL thread only; no lock, nothing allocated after the first call.
class VXGLState {
public:
    // Made on the GL thread at its first use and kept for the life of the process.
    static VXGLState* getInstance() { return mInstance != nullptr ? mInstance : create(); }
    VXGLState(const VXGLState&) = delete;
    VXGLState& operator=(const VXGLState&) = delete;

    // The span in which the cache holds. A scope inside another adds nothing.
    class Frame {
    public:
        Frame();
        ~Frame();
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;

    private:
        bool mBegun;
    };

    // For tests: off, every request goes to GL, inside a frame too. On by default.
    void setCacheEnabled(bool enabled);
    bool isCacheEnabled() const { return mCacheEnabled; }
    // For tests: at every draw inside a frame, what the cache knows is compared
    // with what GL reports (glGet), and each difference is counted. A
    // difference means a GL call that passed by the cache.
    void setChecking(bool checking) { mChecking = checking; }
    uint64_t getDifferences() const { return mDifferences; }
    // Inside a frame with the cache on.
    bool isActive() const { return mActive; }
    // Changes whenever what is known is forgotten; remembered values of an
    // older generation count for nothing.
    uint64_t getGeneration() const { return mGeneration; }
    // Forgets everything (a new or restored context, state changed elsewhere):
    // the next request of each state goes to GL. Arrays released lazily are
    // turned off first.
    void invalidate();

    void useProgram(unsigned int program);
    // The program is known to be current.
    bool isCurrentProgram(unsigned int program) const;
    // The program was deleted: its name may come back for another.
    void forgetProgram(unsigned int program);

    // GL_BLEND, GL_DEPTH_TEST, GL_STENCIL_TEST and GL_CULL_FACE are cached;
    // any other capability goes to GL.
    void enable(unsigned int capability);
    void disable(unsigned int capability);
    void blendFunc(unsigned int source, unsigned int destination);
    void depthFunc(unsigned int function);
    void cullFace(unsigned int mode);
    void colorMask(bool red, bool green, bool blue, bool alpha);
    void stencilFunc(unsigned int function, int reference, unsigned int mask);
    void stencilOp(unsigned int fail, unsigned int depthFail, unsigned int pass);

    // unit is the index (0 for GL_TEXTURE0).
    void activeTexture(unsigned int unit);
    // GL_TEXTURE_2D on the active unit.
    void bindTexture(unsigned int texture);
    // glDeleteTextures; the units that had one of them bound now hold 0.
    void deleteTextures(int count, const unsigned int* textures);
    // GL_ARRAY_BUFFER or GL_ELEMENT_ARRAY_BUFFER; any other target goes to GL.
    void bindBuffer(unsigned int target, unsigned int buffer);

    // glEnableVertexAttribArray; the array is in use until released.
    void enableAttribute(int location);
    // The array is no longer used; outside a frame it is turned off at once.
    void releaseAttribute(int location);
    // glVertexAttrib1f: the value a program reads while the array is off. Inside
    // a frame it goes to GL with the next draw that has the array off, and only
    // when GL does not hold it yet.
    void setAttributeConstant(int location, float value);

    void drawArrays(unsigned int mode, int first, int count);
    void drawElements(unsigned int mode, int count, unsigned int type, const void* indices);

private:
    VXGLState();
    static VXGLState* create();
    void begin();
    void end();
    // Turns off the arrays released since they were enabled.
    void disableReleasedAttributes();
    // Sets the constants asked for whose arrays are off.
    void applyConstants();
    void beforeDraw();
    void setCapability(unsigned int capability, bool on);
    void check();

    // A value GL is known to hold, or nothing known.
    template <typename T>
    struct Held {
        bool known = false;
        T value{};
        // True inside a frame when GL holds wanted already; otherwise wanted is
        // what GL holds after the caller's GL call.
        bool holds(bool active, const T& wanted) {
            if (!active) return false;
            if (known && value == wanted) return true;
            known = true;
            value = wanted;
            return false;
        }
    };

    static VXGLState* mInstance;

    static const int kCapabilityCount = 4;
    static const unsigned int kTextureUnits = 8;
    // Locations of arrays tracked; those above go to GL at once.
    static const int kTrackedAttributes = 32;

    bool mCacheEnabled;
    bool mActive;
    bool mChecking;
    uint64_t mDifferences;
    uint64_t mGeneration;

    Held<unsigned int> mProgram;
    // GL_BLEND, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_CULL_FACE.
    Held<bool> mCapability[kCapabilityCount];
    Held<std::array<unsigned int, 2>> mBlendFunc;
    Held<unsigned int> mDepthFunc;
    Held<unsigned int> mCullFace;
    Held<std::array<bool, 4>> mColorMask;
    // Function, reference and mask.
    Held<std::array<unsigned int, 3>> mStencilFunc;
    Held<std::array<unsigned int, 3>> mStencilOp;
    Held<unsigned int> mActiveUnit;
    Held<unsigned int> mTexture[kTextureUnits];
    Held<unsigned int> mArrayBuffer;
    Held<unsigned int> mElementBuffer;
    // Arrays this cache turned on and that GL still has on.
    uint32_t mEnabledAttributes;
    // Arrays in use by the draw being set up.
    uint32_t mUsedAttributes;
    // Constants GL holds, and constants asked for and not set yet.
    uint32_t mConstantKnown;
    float mConstant[kTrackedAttributes];
    uint32_t mConstantWanted;
    float mWantedConstant[kTrackedAttributes];
};

}  // namespace VorlexaAnimation

#endif
