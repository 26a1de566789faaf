/*
 * Passes printf-style arguments on to the Android logger, with the priority fixed by the method or
 * given by the caller.
 */
#include "BaseType/VXLog.h"

#include <android/log.h>

#include <cstdarg>

namespace VorlexaAnimation {

void VXLog::info(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // The va_list form is needed because a variadic function cannot forward its own "..." to
    // another.
    __android_log_vprint(ANDROID_LOG_INFO, TAG, format, arguments);
    va_end(arguments);
}

void VXLog::error(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    __android_log_vprint(ANDROID_LOG_ERROR, TAG, format, arguments);
    va_end(arguments);
}

void VXLog::print(int priority, const char* tag, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    __android_log_vprint(priority, tag, format, arguments);
    va_end(arguments);
}

}  // namespace VorlexaAnimation
