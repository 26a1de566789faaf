/*
 * Times a scope by reading the day clock on construction and again on destruction, where the
 * difference is logged under whatever name is stored by then.
 */
#include "BaseType/VXCheckTime.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "BaseType/VXLog.h"
#include "BaseType/VXTime.h"

VXCheckTime::VXCheckTime(const char* name, bool enabled) : mStartTime(0), mEnabled(enabled) {
    std::memset(mName, 0, sizeof(mName));
    if (mEnabled) {
        mStartTime = VXTime::currentTimeMillis();
        if (name) {
            // Stopping one byte short leaves the last zero from the memset as terminator.
            std::strncpy(mName, name, NAME_CAPACITY - 1);
        }
    }
}

VXCheckTime::~VXCheckTime() {
    if (mEnabled) {
        // A start of 86399990 and an end of 15 give 25 ms, not a negative span.
        VorlexaAnimation::VXLog::info("%s : %d", mName, VXTime::elapsedMillis(mStartTime, VXTime::currentTimeMillis()));
    }
}

void VXCheckTime::setName(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(mName, sizeof(mName), format, args);
    va_end(args);
}

void VXCheckTime::setNameWithPrefix(const char* prefix, const char* format, ...) {
    char text[NAME_CAPACITY];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    if (std::snprintf(mName, sizeof(mName), "%s %s", prefix, text) < 0) {
        mName[0] = '\0';
    }
}
