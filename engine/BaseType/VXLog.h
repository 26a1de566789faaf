#ifndef VORLEXA_BASETYPE_VXLOG_H
#define VORLEXA_BASETYPE_VXLOG_H

namespace VorlexaAnimation {

// The engine's one way into the Android log: every line goes out under the
// engine's tag (the one place it is spelled), with its format checked as
// printf's is. INFO carries trace lines, ERROR failures and the pause and
// resume markers.
class VXLog {
public:
    static constexpr const char* TAG = "VorlexaAnimation";

    static void info(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void error(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // A line under another tag, at an Android log priority.
    static void print(int priority, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));

private:
    VXLog() = delete;
};

}  // namespace VorlexaAnimation

#endif
