#ifndef VORLEXA_RENDER_VXPOLYTABLE_H
#define VORLEXA_RENDER_VXPOLYTABLE_H

namespace VorlexaAnimation {

class VXPoly;
struct VXSlideOutfit;

// What the render patch needs of a mesh class that lives above it: how to
// make one, how to hand it the slide's render state, and how it builds. All
// three are set.
struct VXPolyMaker {
    VXPoly* (*make)();
    // A mesh of another class than the maker's is left alone.
    void (*setOutfit)(VXPoly& poly, VXSlideOutfit* outfit);
    bool (*build)(VXPoly& poly);
};

// The meshes of the geometry types that Render has no class for (the
// deformation meshes), registered by the layer that has them before the first
// frame. A type nobody registered has no mesh, as a type outside the table.
class VXPolyTable {
public:
    // Any thread; the maker is borrowed for good. Registering the same maker
    // again changes nothing; a type outside the geometry types is ignored.
    static void registerMaker(unsigned int geometryType, const VXPolyMaker* maker);
    // The maker of the type, or null. A plain array read: no lock, no allocation.
    static const VXPolyMaker* find(unsigned int geometryType);
};

}  // namespace VorlexaAnimation

#endif
