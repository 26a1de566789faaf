#ifndef VORLEXA_RENDER_VXPROGRAMPARAMS_H
#define VORLEXA_RENDER_VXPROGRAMPARAMS_H

#include <cstdint>

#include "Render/VXProgramTypes.h"

namespace VorlexaAnimation {

// The features of one draw, mapped to a program by a fixed priority. Drawers fill
// one per pass every frame, so the set is a bit mask: nothing is allocated, and a
// feature listed twice counts once, as the mapping wants.
class VXProgramParams {
public:
    VXProgramParams() : mElements(0) {}
    virtual ~VXProgramParams() {}

    // Values outside 0..23 are ignored.
    void addElement(VXProgramElementType element);
    void reset() { mElements = 0; }
    void clear() { mElements = 0; }
    bool hasElement(VXProgramElementType element) const;

    VXProgramType getProgram() const;

private:
    uint32_t mElements;
};

}  // namespace VorlexaAnimation

#endif
