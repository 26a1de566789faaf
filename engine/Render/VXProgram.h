#ifndef VORLEXA_RENDER_VXPROGRAM_H
#define VORLEXA_RENDER_VXPROGRAM_H

#include "Render/VXProgramTypes.h"

namespace VorlexaAnimation {

class VXProgramHandler;

// One built-in GL program: its fragment shader and one of the six shared vertex
// shaders. A program whose compile or link failed is marked failed: it is never
// compiled again and does not count as activated, so drawers skip it. GL thread only.
class VXProgram {
public:
    VXProgram(VXProgramType type, bool immediate);
    virtual ~VXProgram();
    VXProgram(const VXProgram&) = delete;
    VXProgram& operator=(const VXProgram&) = delete;

    // Compiles and links once; does nothing for a program that is activated or failed.
    void createShaderImmediate();
    // The linked GL program, or 0 after a failure (logged; nothing is left behind).
    int createPresetShader();

    // The shader name, or 0 after a failure (logged with the driver's info log).
    static int compileShader(int shaderType, const char* source);
    // 1, or -1 after a failure (logged).
    static int linkShader(int program);

    bool getActivated() const { return mProgramId != -1; }
    bool getFailed() const { return mFailed; }
    // glUseProgram, and the constant coverage 1 for draws that bind no coverage array.
    void use();
    VXProgramHandler* getHandler() const { return mHandler; }
    VXProgramType getType() const { return mType; }
    int getID() const { return mProgramId; }

    bool getUseTexture() const { return getUseTexture(mType); }
    bool getUseShadow() const { return getUseShadow(mType); }
    bool getUseNormal() const { return getUseNormal(mType); }
    static bool getUseTexture(VXProgramType type);
    static bool getUseShadow(VXProgramType type);
    static bool getUseNormal(VXProgramType type);
    static VXVertexShaderType getVertexShaderType(VXProgramType type);

    // After a context loss the GL name means nothing (names restart in a new
    // context, so deleting it could delete a live object): forget it.
    void dropGLObjects();

    // Compiles the six shared vertex shaders, deleting those held.
    static void initialize();
    // Deletes the shared vertex shaders.
    static void finalize();
    // Forgets the shared vertex shaders without deleting them (context loss).
    static void dropSharedShaders();
    // -1 when not compiled.
    static int getSharedVertexShader(VXVertexShaderType type);

    static int DEFAULT_VERTEX_SHADER_TEXTURE_NORMAL;
    static int DEFAULT_VERTEX_SHADER_TEXTURE;
    static int DEFAULT_VERTEX_SHADER_COLOR;
    static int DEFAULT_VERTEX_SHADER_TEXTURE_SHADOW;
    static int DEFAULT_VERTEX_SHADER_COLOR_SHADOW;
    static int DEFAULT_VERTEX_SHADER_3D_SHADOW;

private:
    static int* sharedVertexShader(VXVertexShaderType type);

    VXProgramHandler* mHandler;
    VXProgramType mType;
    int mProgramId;
    bool mFailed;
};

}  // namespace VorlexaAnimation

#endif
