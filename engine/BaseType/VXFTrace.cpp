#include "BaseType/VXFTrace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "BaseType/VXLog.h"

namespace VorlexaAnimation {

namespace {

const char* const kDefaultDebugFS = "/sys/kernel/debug";
const char* const kEnabledSuffix = "/tracing/tracing_enabled";
const char* const kMarkerSuffix = "/tracing/trace_marker";

char gDebugFSRoot[VXFTrace::PATH_CAPACITY] = "/sys/kernel/debug";

// setDebugFSRoot only takes roots whose paths fit, so the empty path is never left in practice.
void joinPath(char (&path)[VXFTrace::PATH_CAPACITY], const char* root, const char* suffix) {
    if (std::snprintf(path, sizeof(path), "%s%s", root, suffix) >= static_cast<int>(sizeof(path))) {
        path[0] = '\0';
    }
}

}  // namespace

VXFTrace* VXFTrace::getInstance() {
    static VXFTrace* instance = new VXFTrace();
    return instance;
}

bool VXFTrace::setDebugFSRoot(const char* root) {
    if (!root) {
        root = kDefaultDebugFS;
    }
    // The longer suffix decides whether both paths fit.
    if (std::strlen(root) + std::strlen(kEnabledSuffix) >= static_cast<size_t>(PATH_CAPACITY)) {
        return false;
    }
    std::snprintf(gDebugFSRoot, sizeof(gDebugFSRoot), "%s", root);
    // Building the instance only builds its paths, so it may as well happen here.
    getInstance()->initialize();
    return true;
}

VXFTrace::VXFTrace() { initialize(); }

const char* VXFTrace::findDebugFS() { return gDebugFSRoot; }

void VXFTrace::initialize() {
    joinPath(mEnabledPath, findDebugFS(), kEnabledSuffix);
    joinPath(mMarkerPath, findDebugFS(), kMarkerSuffix);
}

bool VXFTrace::enable() { return writeEnabled("1"); }

bool VXFTrace::disable() { return writeEnabled("0"); }

bool VXFTrace::writeEnabled(const char* value) {
    int fd = open(mEnabledPath, O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        VXLog::error("Failed opening tracing_enabled :%s", mEnabledPath);
        return false;
    }
    ssize_t written = write(fd, value, 1);
    close(fd);
    return written == 1;
}

void VXFTrace::mark(const char* text) {
    if (!text) {
        return;
    }
    int fd = open(mMarkerPath, O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        VXLog::error("Failed opening trace_marker :%s", mMarkerPath);
        return;
    }
    // A marker that fails to write is lost; there is nobody to tell.
    ssize_t written = write(fd, text, std::strlen(text));
    (void)written;
    close(fd);
}

}  // namespace VorlexaAnimation
