// A temporary debug file system root with empty tracing files, which VXFTrace is
// pointed at for the life of the object. Tests never reach /sys/kernel/debug.
#ifndef VORLEXA_TESTS_BASETYPE_VXTRACEROOT_H
#define VORLEXA_TESTS_BASETYPE_VXTRACEROOT_H

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "BaseType/VXFTrace.h"

namespace VorlexaTest {

class TraceRoot {
public:
    TraceRoot() {
        std::string pattern = ::testing::TempDir() + "vxftrace-XXXXXX";
        char* made = mkdtemp(&pattern[0]);
        EXPECT_NE(nullptr, made);
        mRoot = pattern;
        EXPECT_EQ(0, mkdir((mRoot + "/tracing").c_str(), 0755));
        std::ofstream(enabledPath()).close();
        std::ofstream(markerPath()).close();
        EXPECT_TRUE(VorlexaAnimation::VXFTrace::setDebugFSRoot(mRoot.c_str()));
    }
    ~TraceRoot() {
        // The tracer keeps pointing at the removed root, never back at the real one.
        unlink(enabledPath().c_str());
        unlink(markerPath().c_str());
        rmdir((mRoot + "/tracing").c_str());
        rmdir(mRoot.c_str());
    }
    TraceRoot(const TraceRoot&) = delete;
    TraceRoot& operator=(const TraceRoot&) = delete;

    const std::string& root() const { return mRoot; }
    std::string enabledPath() const { return mRoot + "/tracing/tracing_enabled"; }
    std::string markerPath() const { return mRoot + "/tracing/trace_marker"; }

    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::string mRoot;
};

}  // namespace VorlexaTest

#endif
