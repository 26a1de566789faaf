// Test access to the log stand-in: silence the stderr echo and capture lines.
// Not part of the Android interface; only tests and the test host use it.
#ifndef VX_PLATFORM_LOG_CAPTURE_H
#define VX_PLATFORM_LOG_CAPTURE_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

// Echo of every line to stderr as "P/TAG: text"; on by default, off when the
// environment variable VXLOG_QUIET is set at first use.
void vxlog_set_echo(int enabled);

// While capture is on, every line is kept (up to a bound) for vxlog_line.
void vxlog_capture_begin(void);
void vxlog_capture_end(void);
void vxlog_capture_clear(void);
size_t vxlog_capture_count(void);

// Copies line i (oldest first) out; returns 0 when i is out of range.
// Texts are cut to the buffer sizes, always terminated.
int vxlog_line(size_t i, int* prio, char* tag, size_t tagSize, char* text, size_t textSize);

#ifdef __cplusplus
}
#endif

#endif
