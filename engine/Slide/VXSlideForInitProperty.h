#ifndef VORLEXA_SLIDE_VXSLIDEFORINITPROPERTY_H
#define VORLEXA_SLIDE_VXSLIDEFORINITPROPERTY_H

#include "Slide/VXBaseSlide.h"

namespace VorlexaAnimation {

class VXSlide;

// The initial values a Java-facing slide was given with its init operations:
// an implicit animation of such a property starts from here instead of from
// the drawn value. It never draws and never animates.
class VXSlideForInitProperty : public VXBaseSlide {
public:
    VXSlideForInitProperty() = default;
    ~VXSlideForInitProperty() override = default;

    bool addAnimation(VXAnimation* animation) override;
    void removeAnimation() override;

private:
    // The slide stores each initial value straight into its field, without the
    // geometry rules of the setters: a region given does not move the position given.
    friend class VXSlide;
};

}  // namespace VorlexaAnimation

#endif
