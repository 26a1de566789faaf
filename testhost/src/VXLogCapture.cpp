/*
 * Captures log output for the lifetime of one object: construction empties the capture store and
 * starts recording, destruction stops it and empties the store again. The store sits behind the
 * vxlog_capture functions and not in the object, so each query reads what is held at that moment,
 * and two overlapping objects would clear each other's lines.
 */
#include "VXLogCapture.h"

#include <vxplatform/LogCapture.h>

namespace VorlexaTest {

LogCapture::LogCapture() {
    vxlog_capture_clear();
    vxlog_capture_begin();
}

LogCapture::~LogCapture() {
    vxlog_capture_end();
    vxlog_capture_clear();
}

std::string LogLine::formatted() const {
    static const char kLetters[] = "??VDIWEFS";
    // sizeof counts the terminating NUL, hence the minus one: priority 4 gives 'I', while 9 is
    // past the table and gives '?'.
    const char letter = (priority >= 0 && priority < static_cast<int>(sizeof kLetters) - 1) ? kLetters[priority] : '?';
    return std::string(1, letter) + "/" + tag + ": " + text;
}

std::vector<LogLine> LogCapture::lines() const { return capturedLines(); }

std::vector<LogLine> LogCapture::capturedLines() {
    std::vector<LogLine> result;
    const size_t count = vxlog_capture_count();
    result.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        LogLine line;
        char tag[128];
        char text[1100];
        // An entry that can't be fetched is skipped, so the result can be shorter than count.
        if (vxlog_line(i, &line.priority, tag, sizeof tag, text, sizeof text)) {
            line.tag = tag;
            line.text = text;
            result.push_back(line);
        }
    }
    return result;
}

size_t LogCapture::count(int priority, const std::string& fragment) const {
    size_t n = 0;
    for (const LogLine& line : lines()) {
        // A negative priority matches every level, and an empty fragment matches any text.
        if ((priority < 0 || line.priority == priority) && line.text.find(fragment) != std::string::npos) {
            ++n;
        }
    }
    return n;
}

bool LogCapture::contains(int priority, const std::string& fragment) const {
    return count(priority, fragment) > 0;
}

void LogCapture::clear() { vxlog_capture_clear(); }

}  // namespace VorlexaTest
