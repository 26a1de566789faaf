// Built into every test program of the sanitizer build (not a folder's tests).
//
// The driver's threads keep thread-local storage in libraries that EGL opens
// at run time. LeakSanitizer's exit scan follows the bounds that its
// __tls_get_addr interceptor recorded for them, and on some runs those bounds
// are stale, so the scan itself faults ("Tracer caught signal 11") after every
// test has passed. Without the interceptor the scan reads the static TLS only.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
