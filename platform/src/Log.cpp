/*
 * Stands in for the Android log calls on the host: formatted lines end in one write function,
 * which prints them to stderr while echo is on and stores them in memory while capturing is on.
 * The vxlog functions flip those two switches and count, copy out or clear the stored lines. Both
 * sides share one state object; its mutex guards the list, while the switches are atomics read
 * without it.
 */
#include <android/log.h>
#include <vxplatform/LogCapture.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

struct CapturedLine {
    int prio;
    std::string tag;
    std::string text;
};

// The paper simulator logs several lines per frame: keep a bound so a long
// capture cannot grow without limit.
constexpr size_t kMaxCapturedLines = 200000;

struct LogState {
    std::mutex mutex;
    std::vector<CapturedLine> lines;
    std::atomic<bool> capturing{false};
    // Read once, when the state is first made; a variable that is set but empty silences echo too.
    std::atomic<bool> echo{std::getenv("VXLOG_QUIET") == nullptr};
};

LogState& state() {
    // Never destroyed: lines may be logged during process exit.
    static LogState* s = new LogState();
    return *s;
}

char priorityLetter(int prio) {
    static const char letters[] = "??VDIWEFS";
    // Priorities 0 to 8 index the nine letters: 4 gives I, 8 gives S, and a negative one gives
    // '?'.
    return (prio >= 0 && prio <= ANDROID_LOG_SILENT) ? letters[prio] : '?';
}

}  // namespace

extern "C" int __android_log_write(int prio, const char* tag, const char* text) {
    LogState& s = state();
    if (!tag) tag = "";
    if (!text) text = "";
    if (s.echo.load(std::memory_order_relaxed)) {
        std::fprintf(stderr, "%c/%s: %s\n", priorityLetter(prio), tag, text);
    }
    if (s.capturing.load(std::memory_order_acquire)) {
        std::lock_guard<std::mutex> guard(s.mutex);
        // When full, new lines are dropped and the oldest stay.
        if (s.lines.size() < kMaxCapturedLines) {
            s.lines.push_back(CapturedLine{prio, tag, text});
        }
    }
    return 1;
}

extern "C" int __android_log_vprint(int prio, const char* tag, const char* fmt, va_list ap) {
    LogState& s = state();
    // With nobody to see the line, the formatting is skipped and ap stays unread.
    if (!s.echo.load(std::memory_order_relaxed) && !s.capturing.load(std::memory_order_acquire)) {
        return 1;
    }
    char buffer[1024];
    buffer[0] = '\0';
    // Text past 1023 bytes is cut off; a null fmt logs the empty string set above.
    if (fmt != nullptr) std::vsnprintf(buffer, sizeof buffer, fmt, ap);
    return __android_log_write(prio, tag, buffer);
}

extern "C" int __android_log_print(int prio, const char* tag, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int result = __android_log_vprint(prio, tag, fmt, ap);
    va_end(ap);
    return result;
}

extern "C" void vxlog_set_echo(int enabled) {
    state().echo.store(enabled != 0);
}

// Lines of an earlier capture stay in the list until they are cleared.
extern "C" void vxlog_capture_begin(void) {
    state().capturing.store(true, std::memory_order_release);
}

extern "C" void vxlog_capture_end(void) {
    state().capturing.store(false, std::memory_order_release);
}

extern "C" void vxlog_capture_clear(void) {
    LogState& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    s.lines.clear();
}

extern "C" size_t vxlog_capture_count(void) {
    LogState& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    return s.lines.size();
}

// Returns 0 and leaves the outputs untouched when i is past the end. Copies are cut to fit and
// terminated: a tagSize of 4 turns "Paper" into "Pap".
extern "C" int vxlog_line(size_t i, int* prio, char* tag, size_t tagSize, char* text, size_t textSize) {
    LogState& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    if (i >= s.lines.size()) return 0;
    const CapturedLine& line = s.lines[i];
    if (prio) *prio = line.prio;
    if (tag && tagSize > 0) {
        std::snprintf(tag, tagSize, "%s", line.tag.c_str());
    }
    if (text && textSize > 0) {
        std::snprintf(text, textSize, "%s", line.text.c_str());
    }
    return 1;
}
