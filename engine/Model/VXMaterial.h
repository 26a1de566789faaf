#ifndef VORLEXA_MODEL_VXMATERIAL_H
#define VORLEXA_MODEL_VXMATERIAL_H

#include "BaseType/VXColor.h"
#include "BaseType/VXSharedPtr.h"
#include "Model/VXModelTexture.h"

namespace VorlexaAnimation {

// The material of a face group: a colour, or (type 1) a model texture shared
// with every material of the same texture asset. Copies share the texture.
class VXMaterial : public VXColor {
public:
    enum MaterialType { VX_MATERIAL_COLOR = 0, VX_MATERIAL_TEXTURE = 1 };

    VXMaterial() : VXColor(1.0f, 1.0f, 1.0f, 1.0f) {}
    VXMaterial(const VXMaterial& other) : VXColor(other), mType(other.mType), mTexture(other.mTexture) {}
    // Lets go of the texture and asks the model cache to drop it when nothing else holds it.
    ~VXMaterial();

    VXMaterial& operator=(const VXMaterial& other);
    // Null copies nothing.
    VXMaterial& operator=(const VXMaterial* other);

    int getType() const { return mType; }
    void setType(int type) { mType = type; }
    const VXSharedPtr<VXModelTexture>& getTexture() const { return mTexture; }
    void setTexture(const VXSharedPtr<VXModelTexture>& texture) { mTexture = texture; }

private:
    int mType = VX_MATERIAL_COLOR;
    VXSharedPtr<VXModelTexture> mTexture;
};

}  // namespace VorlexaAnimation

#endif
