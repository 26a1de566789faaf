#ifndef VORLEXA_RENDER_VXPROGRAMHANDLER_H
#define VORLEXA_RENDER_VXPROGRAMHANDLER_H

#include <cstdint>

#include "BaseType/VXBuffer.h"
#include "Render/VXProgramTypes.h"

namespace VorlexaAnimation {

class VXMatrix;
class VXVector2;
class VXVector3;
class VXVector4;
struct VXColor;

// The GL locations of the 41 handles of one linked program, looked up once at
// link time, and their setters. Every setter does nothing for a handle the
// program does not have. Uniform setters fit the values to the uniform's own GL
// type, recorded at link time: missing components are 0, extra ones are dropped,
// and integer and sampler uniforms take the first value as an integer, so no
// setter raises GL_INVALID_OPERATION. Inside a frame (VXGLState) a setter whose
// value the program already holds, bit for bit, makes no GL call: the handler
// remembers the last value set at each uniform, in an array sized at link time.
// GL thread only.
class VXProgramHandler {
public:
    explicit VXProgramHandler(int programId);
    virtual ~VXProgramHandler() {}
    VXProgramHandler(const VXProgramHandler&) = delete;
    VXProgramHandler& operator=(const VXProgramHandler&) = delete;

    // Program 0 is refused (logged) and leaves every location at -1.
    void link(int programId);

    int getProgramId() const { return mProgramId; }
    int getHandle(VXProgramHandleType type) const;
    bool getHandleLinked(VXProgramHandleType type) const { return getHandle(type) != -1; }
    // The uniform's GL type (GL_FLOAT_VEC4 and so on), 0 for attributes and missing handles.
    uint32_t getUniformType(VXProgramHandleType type) const;

    // The 16 floats as stored.
    void setUniform(VXProgramHandleType type, const VXMatrix& matrix);
    void setUniform(VXProgramHandleType type, const VXVector4& value);
    void setUniform(VXProgramHandleType type, const VXColor& value);
    void setUniform(VXProgramHandleType type, const VXVector3& value);
    void setUniform(VXProgramHandleType type, const VXVector2& value);
    void setUniform(VXProgramHandleType type, float x);
    void setUniform(VXProgramHandleType type, float x, float y);
    void setUniform(VXProgramHandleType type, float x, float y, float z);
    void setUniform(VXProgramHandleType type, float x, float y, float z, float w);
    void setUniform(VXProgramHandleType type, bool value);

    // "uSampler1" samples unit 1, "uSampler2" unit 2, any other handle unit 0; the
    // unit stays active.
    void setSampler(VXProgramHandleType type, uint32_t textureId);

    // Client-side arrays: data must stay valid until the draw.
    void setAttribute(VXProgramHandleType type, int components, const float* data, int stride);
    void setAttribute(VXProgramHandleType type, const VXVector4* data);
    void setAttribute(VXProgramHandleType type, const VXVector3* data);
    void setAttribute(VXProgramHandleType type, const VXVector2* data);
    void releaseAttribute(VXProgramHandleType type);

private:
    void setValues(VXProgramHandleType type, const float* values, int count);
    // True when the program holds these words at the handle already; otherwise
    // they are remembered as what the caller now sets. words is 4, or 16 for a matrix.
    bool holds(VXProgramHandleType type, const void* value, int words);

    int mLocation[VX_HANDLE_COUNT];
    uint32_t mUniformType[VX_HANDLE_COUNT];
    int mProgramId;
    // The last value set at each uniform (4 words, 16 for a matrix), from mValueOffset;
    // valid for the handles in mKnown while mKnownGeneration is the state cache's generation.
    VXBuffer<uint32_t> mValues;
    uint16_t mValueOffset[VX_HANDLE_COUNT];
    uint64_t mKnown;
    uint64_t mKnownGeneration;
};

}  // namespace VorlexaAnimation

#endif
