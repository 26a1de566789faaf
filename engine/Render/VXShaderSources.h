#ifndef VORLEXA_RENDER_VXSHADERSOURCES_H
#define VORLEXA_RENDER_VXSHADERSOURCES_H

#include "Render/VXProgramTypes.h"

namespace VorlexaAnimation {

// The built-in GLSL ES 1.00 sources: six shared vertex shaders and one fragment
// shader per program. Locations are looked up by the names of
// VXProgramHandleSymbols, so the sources use exactly those names.
class VXShaderSources {
public:
    // Null for a value outside the table.
    static const char* getVertexSource(VXVertexShaderType type);
    // Null for a value outside the table.
    static const char* getFragmentSource(VXProgramType type);
    // The fragment shader's name, "Frag_VXColor" and so on; "" outside the table.
    static const char* getFragmentName(VXProgramType type);

private:
    VXShaderSources() = delete;
};

}  // namespace VorlexaAnimation

#endif
