#ifndef VORLEXA_RENDER_VXSHADERSOURCES_H
#define VORLEXA_RENDER_VXSHADERSOURCES_H

#include "Render/VXProgramTypes.h"

namespace VorlexaAnimation {

// The built-in GLSL ES 1.00 sources: six shared vertex shaders and one fragment
// shader per program, and the vertex and fragment shader of each batch program. Locations are looked up by the names of
// VXProgramHandleSymbols, so the sources use exactly those names.
class VXShaderSources {
public:
    // Null for a value outside the table.
    static const char* getVertexSource(VXVertexShaderType type);
    // Null for a value outside the table.
    static const char* getFragmentSource(VXProgramType type);
    // The fragment shader's name, "Frag_VXColor" and so on; "" outside the table.
    static const char* getFragmentName(VXProgramType type);

    // The batch programs' sources (see VXRenderBatch); null outside the table.
    static const char* getBatchVertexSource(VXBatchKind kind);
    static const char* getBatchFragmentSource(VXBatchKind kind);
    // "Batch_VXColor" and so on; "" outside the table.
    static const char* getBatchName(VXBatchKind kind);

private:
    VXShaderSources() = delete;
};

}  // namespace VorlexaAnimation

#endif
