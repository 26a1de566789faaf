/*
 * Looks up the locations of a fixed list of shader names in a linked program and sends uniforms
 * and vertex arrays to them. The typed uniform setters pack their argument into floats and pass it
 * to setValues, which picks the GL call from the type the shader declares. A name the shader does
 * not use has location -1, and calls for it are skipped, so the same drawing code can serve
 * different programs. The uniform and sampler setters act on the program in use, so it must be
 * made current first.
 */
#include "Render/VXProgramHandler.h"

#include <GLES2/gl2.h>
#include <android/log.h>

#include <cstring>

#include "BaseType/VXColor.h"
#include "Mathematics/VXMatrix.h"
#include "Mathematics/VXVector2.h"
#include "Mathematics/VXVector3.h"
#include "Mathematics/VXVector4.h"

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

VXProgramHandler::VXProgramHandler(int programId) : mProgramId(0) {
    for (int i = 0; i < VX_HANDLE_COUNT; ++i) {
        mLocation[i] = -1;
        mUniformType[i] = 0;
    }
    link(programId);
}

// The program must already be linked. The tables are cleared first, so a refused id leaves all
// locations at -1 and the setters do nothing.
void VXProgramHandler::link(int programId) {
    for (int i = 0; i < VX_HANDLE_COUNT; ++i) {
        mLocation[i] = -1;
        mUniformType[i] = 0;
    }
    if (programId <= 0) {
        __android_log_print(ANDROID_LOG_ERROR, "VorlexaAnimation", "Error: VXProgramHandler::link - Invalid Program ID");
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
    // The index of an active uniform is not its location, so types are matched to handles by name.
    // Attributes keep type 0.
    for (GLint u = 0; u < activeUniforms; ++u) {
        char name[128];
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(u), sizeof(name), &length, &size, &type, name);
        // A name longer than the buffer arrives cut; it cannot match by mistake, since the symbols
        // are far shorter.
        name[sizeof(name) - 1] = '\0';
        for (int i = 0; i < VX_HANDLE_COUNT; ++i) {
            if (!isAttribute(i) && mLocation[i] != -1 && sameUniformName(name, VXProgramHandleSymbols[i])) {
                mUniformType[i] = type;
            }
        }
    }
}

int VXProgramHandler::getHandle(VXProgramHandleType type) const {
    const int index = static_cast<int>(type);
    return index >= 0 && index < VX_HANDLE_COUNT ? mLocation[index] : -1;
}

uint32_t VXProgramHandler::getUniformType(VXProgramHandleType type) const {
    const int index = static_cast<int>(type);
    return index >= 0 && index < VX_HANDLE_COUNT ? mUniformType[index] : 0;
}

// Copies at most four values and fills the rest with 0, then sends as many as the shader declares.
// A VXVector3 (1, 2, 3) sent to a vec4 arrives as (1, 2, 3, 0), and to a vec2 as (1, 2). Types not
// listed are ignored.
void VXProgramHandler::setValues(VXProgramHandleType type, const float* values, int count) {
    const GLint location = getHandle(type);
    if (location == -1) {
        return;
    }
    float v[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    for (int i = 0; i < count && i < 4; ++i) {
        v[i] = values[i];
    }
    // GL rejects a glUniform call whose type or size does not fit the declared one, so the choice
    // follows the shader and not the caller's argument.
    switch (mUniformType[type]) {
        case GL_FLOAT:
            glUniform1f(location, v[0]);
            break;
        case GL_FLOAT_VEC2:
            glUniform2f(location, v[0], v[1]);
            break;
        case GL_FLOAT_VEC3:
            glUniform3f(location, v[0], v[1], v[2]);
            break;
        case GL_FLOAT_VEC4:
            glUniform4f(location, v[0], v[1], v[2], v[3]);
            break;
        case GL_INT:
        case GL_BOOL:
        case GL_SAMPLER_2D:
        case GL_SAMPLER_CUBE:
            glUniform1i(location, toInt(v[0]));
            break;
        case GL_INT_VEC2:
        case GL_BOOL_VEC2:
            glUniform2i(location, toInt(v[0]), toInt(v[1]));
            break;
        case GL_INT_VEC3:
        case GL_BOOL_VEC3:
            glUniform3i(location, toInt(v[0]), toInt(v[1]), toInt(v[2]));
            break;
        case GL_INT_VEC4:
        case GL_BOOL_VEC4:
            glUniform4i(location, toInt(v[0]), toInt(v[1]), toInt(v[2]), toInt(v[3]));
            break;
        case GL_FLOAT_MAT4:
            // Reads the caller's array directly, since v holds just four values; the count check
            // stops a shorter array from being read past its end. OpenGL ES 2 accepts only
            // GL_FALSE for transpose, so the matrix must already be in column order.
            if (count == 16) {
                glUniformMatrix4fv(location, 1, GL_FALSE, values);
            }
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

// Binds the texture to the unit and stores the unit number, not the texture name, in the sampler.
// The chosen unit stays active afterwards. If the shader lacks the sampler, the texture is not
// bound at all.
void VXProgramHandler::setSampler(VXProgramHandleType type, uint32_t textureId) {
    const GLint location = getHandle(type);
    if (location == -1) {
        return;
    }
    const GLint unit = type == VX_UNIFORM_SAMPLER1 ? 1 : (type == VX_UNIFORM_SAMPLER2 ? 2 : 0);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, textureId);
    glUniform1i(location, unit);
}

// With no array buffer bound, GL keeps only the pointer and reads the data at the draw call, so
// the array must stay alive and in place until then. A stride of 0 means tightly packed elements.
void VXProgramHandler::setAttribute(VXProgramHandleType type, int components, const float* data, int stride) {
    const GLint location = getHandle(type);
    if (location == -1) {
        return;
    }
    glEnableVertexAttribArray(static_cast<GLuint>(location));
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

// An enabled array is context state that outlasts a change of program. Left enabled, it would let
// a later draw read an old pointer at this location, and would hide the constant coverage set by
// VXProgram::use.
void VXProgramHandler::releaseAttribute(VXProgramHandleType type) {
    const GLint location = getHandle(type);
    if (location != -1) {
        glDisableVertexAttribArray(static_cast<GLuint>(location));
    }
}

}  // namespace VorlexaAnimation
