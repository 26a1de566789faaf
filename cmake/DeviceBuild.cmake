# What the cross-build for the device takes from elsewhere than the target's
# own libraries: headers from the build machine, and a link stub of GLESv2.

# The JNI headers of the host's JDK.  Its linux/jni_md.h also holds for 32-bit
# ARM: jint is int, and jlong is long long where long is 32 bits (no _LP64).
if(NOT VX_JAVA_HOME)
  set(VX_JAVA_HOME /usr/lib/jvm/java-17-openjdk-amd64)
endif()
if(NOT EXISTS ${VX_JAVA_HOME}/include/jni.h OR NOT EXISTS ${VX_JAVA_HOME}/include/linux/jni_md.h)
  message(FATAL_ERROR "No JNI headers under ${VX_JAVA_HOME}/include (set VX_JAVA_HOME)")
endif()
set(JNI_INCLUDE_DIRS ${VX_JAVA_HOME}/include ${VX_JAVA_HOME}/include/linux)

# The GLES2 headers are architecture-independent: the host's are copied into
# the build tree, so that the host's /usr/include itself (its C library's
# headers) never comes before the cross compiler's.
find_path(VX_HOST_GLES2_INCLUDE_DIR GLES2/gl2.h NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(GLES2_INCLUDE_DIR ${CMAKE_BINARY_DIR}/device-include)
file(COPY ${VX_HOST_GLES2_INCLUDE_DIR}/GLES2 ${VX_HOST_GLES2_INCLUDE_DIR}/KHR DESTINATION ${GLES2_INCLUDE_DIR})

# libGLESv2.so for linking only, as the platform's SDK has one: every entry
# point of gl2.h, each doing nothing and returning 0, as GL does on a thread
# with no current context.  Nothing that runs in this build draws.
file(STRINGS ${GLES2_INCLUDE_DIR}/GLES2/gl2.h VX_GL_PROTOTYPES REGEX "GL_APIENTRY gl[A-Za-z0-9_]+ *\\(")
set(VX_GL_STUB_SOURCE "/* Generated from GLES2/gl2.h: a link stub of libGLESv2.so. */\n")
foreach(prototype ${VX_GL_PROTOTYPES})
  string(REGEX MATCH "gl[A-Za-z0-9_]+ *\\(" name "${prototype}")
  string(REGEX REPLACE " *\\($" "" name "${name}")
  string(APPEND VX_GL_STUB_SOURCE "int ${name}(void) { return 0; }\n")
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/device-gl-stub/GLESv2Stub.c CONTENT "${VX_GL_STUB_SOURCE}")
add_library(VXGLESv2Stub SHARED ${CMAKE_BINARY_DIR}/device-gl-stub/GLESv2Stub.c)
set_target_properties(VXGLESv2Stub PROPERTIES OUTPUT_NAME GLESv2 C_VISIBILITY_PRESET default)
set(GLESV2_LIBRARY VXGLESv2Stub)
