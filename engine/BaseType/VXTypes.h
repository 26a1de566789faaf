#ifndef VORLEXA_BASETYPE_VXTYPES_H
#define VORLEXA_BASETYPE_VXTYPES_H

#include <cstdint>

namespace VorlexaAnimation {

// Scalar types of the public slide interface.
typedef float VXFloat;
typedef bool VXBool;
typedef int32_t VXInt;
typedef uint32_t VXUInt;

}  // namespace VorlexaAnimation

#endif
