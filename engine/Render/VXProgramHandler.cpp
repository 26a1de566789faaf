#include "Render/VXProgramHandler.h"

#include <GLES2/gl2.h>

#include <cstring>

#include "BaseType/VXColor.h"
#include "BaseType/VXLog.h"
#include "Mathematics/VXMatrix.h"
#include "Mathematics/VXVector2.h"
#include "Mathematics/VXVector3.h"
#include "Mathematics/VXVector4.h"
#include "Render/VXGLState.h"

namespace VorlexaAnimation {

// Indexed by VXProgramHandleType, so the order must match that enum; an entry out of place would
// send values to another variable.
const char* const VXProgramHandleSymbols[VX_HANDLE_COUNT] = {
    "uView",        "uProjection",   "uNormalMatrix", "uEyePos",     "aPosition",    "aNormal",
    "aTexcoord",    "uColor",        "uSampler0",     "uSampler1",   "uSampler2",    "uOpacity",
    "uLightOffset", "uLightTarget",  "uLightRadius",  "uLightColor", "uLightPower",  "uShadowOffset",
    "uShadowRadius", "uShadowColor", "uFitInfo",      "uTexInfo",    "uTime",        "uScreenSize",
    "uSize",        "uOffset",       "uAmbient",      "uDiffuse",    "uSpecular",    "uShininess",
    "uReserve01",   "uReserve02",    "uReserve03",    "uReserve04",  "uReserve05",   "aAACoord",
    "uNumGradationColors", "uGradationColors", "uGradationOffsets", "uGradationStartPos", "uGradationEndPos",
};

namespace {

// Attributes and uniforms are looked up by different GL calls, so an attribute handle missing here
// would be searched among the uniforms and not found.
bool isAttribute(int handle) {
    return handle == VX_ATTRIBUTE_POSITION || handle == VX_ATTRIBUTE_NORMAL || handle == VX_ATTRIBUTE_TEXCOORD ||
           handle == VX_ATTRIBUTE_AA_COORD;
}

// Float to GLint without undefined behaviour for NaN or huge values.
GLint toInt(float value) {
    // The negated comparison is also true for NaN, which becomes 0. The limit 2147483520 is the
    // largest float below 2^31, so 1e10 gives 2147483520, while 3.9 is cut to 3.
    if (!(value > -2147483520.0f)) return value != value ? 0 : -2147483520;
    if (value > 2147483520.0f) return 2147483520;
    return static_cast<GLint>(value);
}

// Active uniform names of arrays end in "[0]".
bool sameUniformName(const char* activeName, const char* symbol) {
    // The prefix must be followed by the end or by "[0]": "uGradationColors[0]" matches
    // uGradationColors, but a name such as "uSizeX" does not match uSize.
    const size_t length = strlen(symbol);
    return strncmp(activeName, symbol, length) == 0 &&
           (activeName[length] == '\0' || strcmp(activeName + length, "[0]") == 0);
}

}  // namespace

static_assert(VX_HANDLE_COUNT <= 64, "one bit per handle in VXProgramHandler::mKnown");

VXProgramHandler::VXProgramHandler(int programId) : mProgramId(0), mKnown(0), mKnownGeneration(0) {
    for (int i = 0; i < VX_HANDLE_COUNT; ++i) {
        mLocation[i] = -1;
        mUniformType[i] = 0;
        mValueOffset[i] = 0;
    }
    link(programId);
}

void VXProgramHandler::link(int programId) {
    for (int i = 0; i < VX_HANDLE_COUNT; ++i) {
        mLocation[i] = -1;
        mUniformType[i] = 0;
        mValueOffset[i] = 0;
    }
    mValues.reset();
    mKnown = 0;
    if (programId <= 0) {
        VXLog::error("Error: VXProgramHandler::link - Invalid Program ID");
        return;
    }
    mProgramId = programId;
    const GLuint program = static_cast<GLuint>(programId);
    for (int i = 0; i < VX_HANDLE_COUNT; ++i) {
        mLocation[i] = isAttribute(i) ? glGetAttribLocation(program, VXProgramHandleSymbols[i])
                                      : glGetUniformLocation(program, VXProgramHandleSymbols[i]);
    }
    GLint activeUniforms = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &activeUniforms);
    for (GLint u = 0; u < activeUniforms; ++u) {
        char name[128];
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(u), sizeof(name), &length, &size, &type, name);
        name[sizeof(name) - 1] = '\0';
        for (int i = 0; i < VX_HANDLE_COUNT; ++i) {
            if (!isAttribute(i) && mLocation[i] != -1 && sameUniformName(name, VXProgramHandleSymbols[i])) {
                mUniformType[i] = type;
            }
        }
    }
    // Room for the last value of each uniform the program has.
    size_t words = 0;
    for (int i = 0; i < VX_HANDLE_COUNT; ++i) {
        if (mUniformType[i] == 0) continue;
        mValueOffset[i] = static_cast<uint16_t>(words);
        words += mUniformType[i] == GL_FLOAT_MAT4 ? 16 : 4;
    }
    // Without the array every value goes to GL.
    if (!mValues.allocate(words)) mValues.reset();
}

bool VXProgramHandler::holds(VXProgramHandleType type, const void* value, int words) {
    const VXGLState* state = VXGLState::getInstance();
    // Only what reached this program is remembered: it must be the current one.
    if (mValues == nullptr || mUniformType[type] == 0 ||
        !state->isCurrentProgram(static_cast<unsigned int>(mProgramId))) {
        return false;
    }
    if (mKnownGeneration != state->getGeneration()) {
        mKnown = 0;
        mKnownGeneration = state->getGeneration();
    }
    uint32_t* last = mValues.data() + mValueOffset[type];
    const size_t bytes = static_cast<size_t>(words) * sizeof(uint32_t);
    const uint64_t bit = uint64_t(1) << static_cast<unsigned int>(type);
    // Bit for bit: -0 differs from 0, and a NaN equals only the same NaN.
    if ((mKnown & bit) != 0 && memcmp(last, value, bytes) == 0) return true;
    memcpy(last, value, bytes);
    mKnown |= bit;
    return false;
}

int VXProgramHandler::getHandle(VXProgramHandleType type) const {
    const int index = static_cast<int>(type);
    return index >= 0 && index < VX_HANDLE_COUNT ? mLocation[index] : -1;
}

uint32_t VXProgramHandler::getUniformType(VXProgramHandleType type) const {
    const int index = static_cast<int>(type);
    return index >= 0 && index < VX_HANDLE_COUNT ? mUniformType[index] : 0;
}

void VXProgramHandler::setValues(VXProgramHandleType type, const float* values, int count) {
    const GLint location = getHandle(type);
    if (location == -1) {
        return;
    }
    const uint32_t uniformType = mUniformType[type];
    if (uniformType == GL_FLOAT_MAT4) {
        if (count == 16 && !holds(type, values, 16)) {
            glUniformMatrix4fv(location, 1, GL_FALSE, values);
        }
        return;
    }
    float v[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    for (int i = 0; i < count && i < 4; ++i) {
        v[i] = values[i];
    }
    switch (uniformType) {
        case GL_FLOAT:
            if (!holds(type, v, 4)) glUniform1f(location, v[0]);
            return;
        case GL_FLOAT_VEC2:
            if (!holds(type, v, 4)) glUniform2f(location, v[0], v[1]);
            return;
        case GL_FLOAT_VEC3:
            if (!holds(type, v, 4)) glUniform3f(location, v[0], v[1], v[2]);
            return;
        case GL_FLOAT_VEC4:
            if (!holds(type, v, 4)) glUniform4f(location, v[0], v[1], v[2], v[3]);
            return;
        default:
            break;
    }
    // Integer, boolean and sampler uniforms. The words beyond the uniform's own
    // components are compared too: at worst a value is set again.
    const GLint iv[4] = {toInt(v[0]), toInt(v[1]), toInt(v[2]), toInt(v[3])};
    switch (uniformType) {
        case GL_INT:
        case GL_BOOL:
        case GL_SAMPLER_2D:
        case GL_SAMPLER_CUBE:
            if (!holds(type, iv, 4)) glUniform1i(location, iv[0]);
            break;
        case GL_INT_VEC2:
        case GL_BOOL_VEC2:
            if (!holds(type, iv, 4)) glUniform2i(location, iv[0], iv[1]);
            break;
        case GL_INT_VEC3:
        case GL_BOOL_VEC3:
            if (!holds(type, iv, 4)) glUniform3i(location, iv[0], iv[1], iv[2]);
            break;
        case GL_INT_VEC4:
        case GL_BOOL_VEC4:
            if (!holds(type, iv, 4)) glUniform4i(location, iv[0], iv[1], iv[2], iv[3]);
            break;
        default:
            break;
    }
}

void VXProgramHandler::setUniform(VXProgramHandleType type, const VXMatrix& matrix) {
    setValues(type, matrix.m, 16);
}

void VXProgramHandler::setUniform(VXProgramHandleType type, const VXVector4& value) {
    const float v[4] = {value.x, value.y, value.z, value.w};
    setValues(type, v, 4);
}

void VXProgramHandler::setUniform(VXProgramHandleType type, const VXColor& value) {
    const float v[4] = {value.r, value.g, value.b, value.a};
    setValues(type, v, 4);
}

void VXProgramHandler::setUniform(VXProgramHandleType type, const VXVector3& value) {
    const float v[3] = {value.x, value.y, value.z};
    setValues(type, v, 3);
}

void VXProgramHandler::setUniform(VXProgramHandleType type, const VXVector2& value) {
    const float v[2] = {value.x, value.y};
    setValues(type, v, 2);
}

void VXProgramHandler::setUniform(VXProgramHandleType type, float x) { setValues(type, &x, 1); }

void VXProgramHandler::setUniform(VXProgramHandleType type, float x, float y) {
    const float v[2] = {x, y};
    setValues(type, v, 2);
}

void VXProgramHandler::setUniform(VXProgramHandleType type, float x, float y, float z) {
    const float v[3] = {x, y, z};
    setValues(type, v, 3);
}

void VXProgramHandler::setUniform(VXProgramHandleType type, float x, float y, float z, float w) {
    const float v[4] = {x, y, z, w};
    setValues(type, v, 4);
}

// Sent as 1.0 or 0.0, so the flag works whether the shader declares a bool, an int or a float.
void VXProgramHandler::setUniform(VXProgramHandleType type, bool value) {
    const float v = value ? 1.0f : 0.0f;
    setValues(type, &v, 1);
}

void VXProgramHandler::setSampler(VXProgramHandleType type, uint32_t textureId) {
    const GLint location = getHandle(type);
    if (location == -1) {
        return;
    }
    const GLint unit = type == VX_UNIFORM_SAMPLER1 ? 1 : (type == VX_UNIFORM_SAMPLER2 ? 2 : 0);
    VXGLState* state = VXGLState::getInstance();
    state->activeTexture(static_cast<unsigned int>(unit));
    state->bindTexture(textureId);
    const GLint value[4] = {unit, 0, 0, 0};
    if (!holds(type, value, 4)) glUniform1i(location, unit);
}

void VXProgramHandler::setAttribute(VXProgramHandleType type, int components, const float* data, int stride) {
    const GLint location = getHandle(type);
    if (location == -1) {
        return;
    }
    VXGLState::getInstance()->enableAttribute(location);
    glVertexAttribPointer(static_cast<GLuint>(location), components, GL_FLOAT, GL_FALSE, stride, data);
}

void VXProgramHandler::setAttribute(VXProgramHandleType type, const VXVector4* data) {
    setAttribute(type, 4, reinterpret_cast<const float*>(data), 0);
}

// The cast needs the vector to be exactly three packed floats: with stride 0, GL steps 12 bytes
// per vertex. The overloads for two and four components depend on the same layout.
void VXProgramHandler::setAttribute(VXProgramHandleType type, const VXVector3* data) {
    setAttribute(type, 3, reinterpret_cast<const float*>(data), 0);
}

void VXProgramHandler::setAttribute(VXProgramHandleType type, const VXVector2* data) {
    setAttribute(type, 2, reinterpret_cast<const float*>(data), 0);
}

void VXProgramHandler::releaseAttribute(VXProgramHandleType type) {
    const GLint location = getHandle(type);
    if (location != -1) {
        VXGLState::getInstance()->releaseAttribute(location);
    }
}

}  // namespace VorlexaAnimation
