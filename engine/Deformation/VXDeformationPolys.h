#ifndef VORLEXA_DEFORMATION_VXDEFORMATIONPOLYS_H
#define VORLEXA_DEFORMATION_VXDEFORMATIONPOLYS_H

namespace VorlexaAnimation {

// The deformation meshes as the render patch makes them: page curl, twist,
// drum, explode, physical page and double page, analytic page and book.
class VXDeformationPolys {
public:
    // Puts their makers into the render patch's mesh table. Called explicitly
    // where the engine is initialised (a static initialiser in a static archive
    // may never be linked in); calling it again changes nothing. Until it runs,
    // a deformed slide has no mesh and draws nothing.
    static void registerAll();
};

}  // namespace VorlexaAnimation

#endif
