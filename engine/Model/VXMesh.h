#ifndef VORLEXA_MODEL_VXMESH_H
#define VORLEXA_MODEL_VXMESH_H

#include <string>

namespace VorlexaAnimation {

class VXProgramHandler;

// A drawable mesh, shared through VXSharedPtr by the nodes of a cached model and
// of its copies. The node that draws it sets the program just before.
class VXMesh {
public:
    VXMesh() {}
    virtual ~VXMesh() {}
    VXMesh(const VXMesh&) = delete;
    VXMesh& operator=(const VXMesh&) = delete;

    virtual int getMeshType() const { return 0; }
    // mode: the OpenGL primitive mode (VXSceneNode::BeginModeType).
    virtual void render(int mode) = 0;

    void setName(const std::string& name) { mName = name; }
    const std::string& getName() const { return mName; }
    void setProgram(VXProgramHandler* program) { mProgram = program; }
    VXProgramHandler* getProgram() const { return mProgram; }

protected:
    std::string mName;
    VXProgramHandler* mProgram = nullptr;  // not owned
};

}  // namespace VorlexaAnimation

#endif
