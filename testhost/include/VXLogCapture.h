// Captures the engine's log lines for the life of the object.
#ifndef VORLEXA_TESTHOST_VXLOGCAPTURE_H
#define VORLEXA_TESTHOST_VXLOGCAPTURE_H

#include <string>
#include <vector>

namespace VorlexaTest {

struct LogLine {
    int priority = 0;
    std::string tag;
    std::string text;

    // "P/TAG: text", the form the log echoes to stderr.
    std::string formatted() const;
};

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    // What is captured now, whether or not a LogCapture object is alive.
    static std::vector<LogLine> capturedLines();
    // Lines of that priority (any when negative) whose text contains fragment.
    size_t count(int priority, const std::string& fragment) const;
    bool contains(int priority, const std::string& fragment) const;
    void clear();
};

}  // namespace VorlexaTest

#endif
