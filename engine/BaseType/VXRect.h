#ifndef VORLEXA_BASETYPE_VXRECT_H
#define VORLEXA_BASETYPE_VXRECT_H

#include "BaseType/VXPoint.h"
#include "BaseType/VXSize.h"

namespace VorlexaAnimation {

// x, y, width, height: the origin first, then the size.
struct VXRect {
    VXPoint origin;
    VXSize size;

    VXRect() = default;
    VXRect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}
    VXRect(VXPoint o, VXSize s) : origin(o), size(s) {}
    VXRect(const VXRect& other) = default;
    VXRect& operator=(const VXRect& other) = default;

    // References to the members: callers read and write through them.
    VXPoint& getOrigin() { return origin; }
    VXSize& getSize() { return size; }
    const VXPoint& getOrigin() const { return origin; }
    const VXSize& getSize() const { return size; }

    void setOrigin(const VXPoint& o);
    void setSize(const VXSize& s);

    bool operator==(const VXRect& other) const;
    bool operator!=(const VXRect& other) const;
};

}  // namespace VorlexaAnimation

#endif
