#ifndef VORLEXA_BASETYPE_VXFTRACE_H
#define VORLEXA_BASETYPE_VXFTRACE_H

namespace VorlexaAnimation {

// Switches the kernel's function tracer on and off and writes markers into the
// kernel trace. Every call opens, writes and closes its own descriptor, so calls
// share no descriptor state.
class VXFTrace {
public:
    static constexpr int PATH_CAPACITY = 256;

    // The one instance, created on first use and never destroyed.
    static VXFTrace* getInstance();

    // Points tracing at another debug file system root and rebuilds the instance's
    // paths; null restores "/sys/kernel/debug". Refuses (false, nothing
    // changed) a root whose paths would not fit. Not for use while other threads trace.
    static bool setDebugFSRoot(const char* root);

    // Write "1" / "0" to tracing_enabled; false when the file cannot be opened or written.
    bool enable();
    bool disable();
    // Writes the text's bytes, without the terminating NUL and without a newline.
    // The marker file is opened write-only, without truncating or appending, as
    // the kernel's trace_marker expects. A null text does nothing.
    void mark(const char* text);

    const char* getEnabledPath() const { return mEnabledPath; }
    const char* getMarkerPath() const { return mMarkerPath; }

private:
    VXFTrace();
    VXFTrace(const VXFTrace&) = delete;
    VXFTrace& operator=(const VXFTrace&) = delete;

    static const char* findDebugFS();
    void initialize();
    bool writeEnabled(const char* value);

    char mEnabledPath[PATH_CAPACITY];
    char mMarkerPath[PATH_CAPACITY];
};

}  // namespace VorlexaAnimation

#endif
