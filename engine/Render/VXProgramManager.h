#ifndef VORLEXA_RENDER_VXPROGRAMMANAGER_H
#define VORLEXA_RENDER_VXPROGRAMMANAGER_H

#include "Render/VXProgramTypes.h"

namespace VorlexaAnimation {

class VXProgram;
class VXProgramHandler;
class VXProgramParams;

// The 35 program slots. Programs are compiled and linked on their first use; a
// program that cannot be built (no source, a compile or link failure) is given
// out as null, after one logged attempt. GL thread only.
class VXProgramManager {
public:
    static VXProgramManager* getInstance();
    virtual ~VXProgramManager();
    VXProgramManager(const VXProgramManager&) = delete;
    VXProgramManager& operator=(const VXProgramManager&) = delete;

    // Compiles the shared vertex shaders and empties every slot (deleting its GL program).
    void create();
    // The same after a context loss, but every GL name held belongs to the lost
    // context and is forgotten, not deleted.
    void restore();
    void update() {}

    // The activated program for the params, or null.
    VXProgram* getProgram(const VXProgramParams* params);
    VXProgram* getProgram(const VXProgramParams& params);
    // The same by type, for the programs no element set selects.
    VXProgram* getProgram(VXProgramType type);
    VXProgramHandler* getHandler(const VXProgramParams& params);
    void use(const VXProgramParams& params);

private:
    VXProgramManager();
    void createPresetShaders(bool contextLost);

    static VXProgramManager* mInstance;

    VXProgram* mPrograms[VX_PROGRAM_COUNT];
};

}  // namespace VorlexaAnimation

#endif
