/*
 * Builds GL programs from a program type and makes them current for drawing. Each program compiles
 * its own fragment shader but attaches one of a few vertex shaders shared through static ids, so
 * initialize has to run before a program can be created. createShaderImmediate drives the build
 * and stores the program with its handler, while the static type queries decide which vertex
 * shader fits. An id of -1 means that there is no GL object. finalize and the destructor delete
 * objects, whereas the two drop methods only forget their ids.
 */
#include "Render/VXProgram.h"

#include <GLES2/gl2.h>

#include "BaseType/VXBuffer.h"
#include "BaseType/VXLog.h"
#include "Render/VXGLState.h"
#include "Render/VXProgramHandler.h"
#include "Render/VXShaderSources.h"

namespace VorlexaAnimation {

namespace {

// Reads a shader's or program's info log into a buffer that lives until the log line is written.
class InfoLog {
public:
    InfoLog(GLuint object, bool isShader) {
        GLint length = 0;
        if (isShader) {
            glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
        } else {
            glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
        }
        // GL counts the terminating zero in the length, so 1 or less means there is no text. If
        // the allocation fails the buffer stays null, and text gives the placeholder.
        if (length > 1 && mText.allocate(static_cast<size_t>(length))) {
            if (isShader) {
                glGetShaderInfoLog(object, length, nullptr, mText.data());
            } else {
                glGetProgramInfoLog(object, length, nullptr, mText.data());
            }
            // Ends the string even if the driver wrote nothing into the buffer.
            mText[length - 1] = '\0';
        }
    }

    bool empty() const { return mText == nullptr || mText[0] == '\0'; }
    const char* text() const { return empty() ? "(no log)" : mText.data(); }

private:
    VXBuffer<char> mText;
};

}  // namespace

// These slots are shared by all programs and hold -1 until initialize has compiled the shader.
int VXProgram::DEFAULT_VERTEX_SHADER_TEXTURE_NORMAL = -1;
int VXProgram::DEFAULT_VERTEX_SHADER_TEXTURE = -1;
int VXProgram::DEFAULT_VERTEX_SHADER_COLOR = -1;
int VXProgram::DEFAULT_VERTEX_SHADER_TEXTURE_SHADOW = -1;
int VXProgram::DEFAULT_VERTEX_SHADER_COLOR_SHADOW = -1;
int VXProgram::DEFAULT_VERTEX_SHADER_3D_SHADOW = -1;

VXProgram::VXProgram(VXProgramType type, bool immediate)
    : mHandler(nullptr), mType(type), mProgramId(-1), mFailed(false) {
    if (immediate) {
        createShaderImmediate();
    }
}

// After dropGLObjects the id is -1 and no GL call is made here. Otherwise the state object is told
// as well, because GL may give the deleted number to a later program.
VXProgram::~VXProgram() {
    if (mProgramId != -1) {
        glDeleteProgram(static_cast<GLuint>(mProgramId));
        VXGLState::getInstance()->forgetProgram(static_cast<unsigned int>(mProgramId));
        mProgramId = -1;
    }
    delete mHandler;
}

// Makes no GL call, which suits a context that is already gone: its numbers may belong to other
// objects in a new one.
void VXProgram::dropGLObjects() { mProgramId = -1; }

// A failure is remembered, so later calls return at once instead of compiling and logging the same
// error again. createPresetShader reports failure as 0, which GL never uses as a program name, and
// that 0 is not stored in mProgramId.
void VXProgram::createShaderImmediate() {
    if (mFailed || getActivated()) {
        return;
    }
    const int program = createPresetShader();
    if (program == 0) {
        mFailed = true;
        return;
    }
    mProgramId = program;
    mHandler = new VXProgramHandler(program);
}

int VXProgram::createPresetShader() {
    const char* fragmentSource = VXShaderSources::getFragmentSource(mType);
    if (fragmentSource == nullptr) {
        VXLog::error("VXProgram: program %d (%s) has no source", mType, VXShaderSources::getFragmentName(mType));
        return 0;
    }
    // Looked up before any GL object is created, so this failure has nothing to clean up. The test
    // covers the -1 of a slot that is not compiled.
    const int vertexShader = getSharedVertexShader(getVertexShaderType(mType));
    if (vertexShader <= 0) {
        VXLog::error("VXProgram: vertex shader %d of program %d is not compiled", getVertexShaderType(mType), mType);
        return 0;
    }
    const GLuint program = glCreateProgram();
    if (program == 0) {
        VXLog::error("VXProgram: Could not create program %d", mType);
        return 0;
    }
    const int fragmentShader = compileShader(GL_FRAGMENT_SHADER, fragmentSource);
    if (fragmentShader == 0) {
        glDeleteProgram(program);
        return 0;
    }
    glAttachShader(program, static_cast<GLuint>(vertexShader));
    glAttachShader(program, static_cast<GLuint>(fragmentShader));
    const int linked = linkShader(static_cast<int>(program));
    // Attached, the fragment shader lives on with the program; it serves no other.
    glDeleteShader(static_cast<GLuint>(fragmentShader));
    if (linked != 1) {
        // Frees the fragment shader too, as it was already marked for deletion and loses its last
        // program here. The shared vertex shader is only detached and stays usable for other
        // programs.
        glDeleteProgram(program);
        return 0;
    }
    return static_cast<int>(program);
}

// Returns the shader name, or 0 on failure, with the shader deleted and the reason logged. A null
// source is a logged failure as well, which initialize relies on because it passes its sources
// unchecked.
int VXProgram::compileShader(int shaderType, const char* source) {
    const GLuint shader = glCreateShader(static_cast<GLenum>(shaderType));
    if (shader == 0) {
        VXLog::error("VXProgram: Could not create shader %d", shaderType);
        return 0;
    }
    if (source == nullptr) {
        VXLog::error("VXProgram: Could not compile shader %d:\n%s\n", shaderType, "(no source)");
        glDeleteShader(shader);
        return 0;
    }
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        const InfoLog log(shader, true);
        VXLog::error("VXProgram: Could not compile shader %d:\n%s\n", shaderType, log.text());
        glDeleteShader(shader);
        return 0;
    }
    return static_cast<int>(shader);
}

// Returns 1 or -1, not a GL name. The caller keeps ownership of the program and deletes it on
// failure.
int VXProgram::linkShader(int program) {
    const GLuint name = static_cast<GLuint>(program);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        VXLog::error("VXProgram: Could not link shader %d", program);
        const InfoLog log(name, false);
        if (!log.empty()) {
            VXLog::error("VXProgram: link log of %d:\n%s\n", program, log.text());
        }
        return -1;
    }
    return 1;
}

// Without an active program nothing changes, and the program used before stays current.
void VXProgram::use() {
    if (!getActivated()) {
        return;
    }
    VXGLState* state = VXGLState::getInstance();
    state->useProgram(static_cast<unsigned int>(mProgramId));
    const int coverage = mHandler != nullptr ? mHandler->getHandle(VX_ATTRIBUTE_AA_COORD) : -1;
    // A constant attribute value applies while no array is enabled for it, so a mesh without
    // coverage data draws at full coverage. It is context state rather than program state, hence
    // set on each use.
    state->setAttributeConstant(coverage, 1.0f);
}

// Relies on the order of the enum: a type placed after VX_PROGRAM_COLOR_SHADOW counts as textured,
// even one that only draws colour.
bool VXProgram::getUseTexture(VXProgramType type) { return type > VX_PROGRAM_COLOR_SHADOW; }

bool VXProgram::getUseShadow(VXProgramType type) {
    return type == VX_PROGRAM_COLOR_SHADOW || type == VX_PROGRAM_TEX_ADD_SHADOW || type == VX_PROGRAM_TEX_MLT_SHADOW ||
           type == VX_PROGRAM_TEX_ADD_SHADOW_FIT || type == VX_PROGRAM_TEX_MLT_SHADOW_FIT ||
           type == VX_PROGRAM_3D_SHADOW;
}

bool VXProgram::getUseNormal(VXProgramType type) {
    return type == VX_PROGRAM_3D_SHADOW || type == VX_PROGRAM_3D_MODEL || type == VX_PROGRAM_PHYSICS_3D_MODEL ||
           type == VX_PROGRAM_AA_PHYSICS_3D_MODEL;
}

// Normals are tested first because they outrank the texture test. VX_PROGRAM_3D_MODEL has normals
// and no shadow, which gives VX_VERTEX_SHADER_TEXTURE_NORMAL; VX_PROGRAM_COLOR_SHADOW has neither
// normals nor texture, which gives VX_VERTEX_SHADER_COLOR_SHADOW.
VXVertexShaderType VXProgram::getVertexShaderType(VXProgramType type) {
    const bool shadow = getUseShadow(type);
    if (getUseNormal(type)) {
        return shadow ? VX_VERTEX_SHADER_3D_SHADOW : VX_VERTEX_SHADER_TEXTURE_NORMAL;
    }
    if (getUseTexture(type)) {
        return shadow ? VX_VERTEX_SHADER_TEXTURE_SHADOW : VX_VERTEX_SHADER_TEXTURE;
    }
    return shadow ? VX_VERTEX_SHADER_COLOR_SHADOW : VX_VERTEX_SHADER_COLOR;
}

// Returns the slot itself, so that callers can both read and replace the id. A new vertex shader
// type needs a case here, since null is returned for a value without one.
int* VXProgram::sharedVertexShader(VXVertexShaderType type) {
    switch (type) {
        case VX_VERTEX_SHADER_TEXTURE_NORMAL:
            return &DEFAULT_VERTEX_SHADER_TEXTURE_NORMAL;
        case VX_VERTEX_SHADER_TEXTURE:
            return &DEFAULT_VERTEX_SHADER_TEXTURE;
        case VX_VERTEX_SHADER_COLOR:
            return &DEFAULT_VERTEX_SHADER_COLOR;
        case VX_VERTEX_SHADER_TEXTURE_SHADOW:
            return &DEFAULT_VERTEX_SHADER_TEXTURE_SHADOW;
        case VX_VERTEX_SHADER_COLOR_SHADOW:
            return &DEFAULT_VERTEX_SHADER_COLOR_SHADOW;
        case VX_VERTEX_SHADER_3D_SHADOW:
            return &DEFAULT_VERTEX_SHADER_3D_SHADOW;
        case VX_VERTEX_SHADER_COUNT:
            break;
    }
    return nullptr;
}

int VXProgram::getSharedVertexShader(VXVertexShaderType type) {
    const int* shader = sharedVertexShader(type);
    return shader != nullptr ? *shader : -1;
}

void VXProgram::initialize() {
    // Compiled in this order: texture, colour, texture shadow, colour shadow, texture normal, 3D shadow.
    static const VXVertexShaderType kOrder[VX_VERTEX_SHADER_COUNT] = {
        VX_VERTEX_SHADER_TEXTURE,       VX_VERTEX_SHADER_COLOR,          VX_VERTEX_SHADER_TEXTURE_SHADOW,
        VX_VERTEX_SHADER_COLOR_SHADOW, VX_VERTEX_SHADER_TEXTURE_NORMAL, VX_VERTEX_SHADER_3D_SHADOW,
    };
    for (VXVertexShaderType type : kOrder) {
        int* shader = sharedVertexShader(type);
        if (*shader != -1) {
            // Programs already linked with the old shader keep working, because GL holds a deleted
            // shader until it is detached. If the context was lost, dropSharedShaders has to run
            // first, or stale numbers are deleted in the new one.
            glDeleteShader(static_cast<GLuint>(*shader));
        }
        // A failed compile gives 0, stored as -1 so that the slot reads as empty everywhere. The
        // loop goes on, and only programs that need this shader fail.
        const int compiled = compileShader(GL_VERTEX_SHADER, VXShaderSources::getVertexSource(type));
        *shader = compiled != 0 ? compiled : -1;
    }
}

void VXProgram::finalize() {
    // Needs the types to be numbered from 0 without gaps, as the slot pointer is used without a
    // null test.
    for (int i = 0; i < VX_VERTEX_SHADER_COUNT; ++i) {
        int* shader = sharedVertexShader(static_cast<VXVertexShaderType>(i));
        if (*shader != -1) {
            glDeleteShader(static_cast<GLuint>(*shader));
            *shader = -1;
        }
    }
}

// Like dropGLObjects, forgets the ids without touching GL. Shaders still alive in a current
// context would be leaked by this, so finalize is the one to call there.
void VXProgram::dropSharedShaders() {
    for (int i = 0; i < VX_VERTEX_SHADER_COUNT; ++i) {
        *sharedVertexShader(static_cast<VXVertexShaderType>(i)) = -1;
    }
}

}  // namespace VorlexaAnimation
