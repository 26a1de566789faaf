#include "Render/VXQuadPoly.h"

#include <GLES2/gl2.h>

#include "Render/VXGLState.h"
#include "Render/VXProgram.h"
#include "Render/VXProgramHandler.h"
#include "Render/VXProgramManager.h"
#include "Render/VXProgramParams.h"

namespace VorlexaAnimation {

VXQuadPoly::VXQuadPoly()
    : mBorderVerticeCount(0), mBorderColor(1.0f, 1.0f, 1.0f, 1.0f), mBorderWidth(0.0f) {
    mHasAdditionalRender = true;
}

VXQuadPoly::~VXQuadPoly() { deallocateBorderDatas(); }

void VXQuadPoly::deallocateBorderDatas() {
    mBorderVertices.reset();
    mBorderAAcoords.reset();
    mBorderVerticeCount = 0;
}

void VXQuadPoly::setBorderWidth(float width) {
    setBorder(width > 0.01f);
    if (width != mBorderWidth) {
        mBorderWidth = width;
        markDirty();
    }
}

void VXQuadPoly::setup() {
    allocate(4);
    if (mBorder && mShadowVertices == nullptr) {
        mShadowVertices.allocate(4);
    }
    mHasIndices = false;
}

void VXQuadPoly::buildVertices() {
    if (mVertices == nullptr) {
        return;
    }
    // With size 200 x 100, pivot 0.5 and border 4, x runs from -100 to 100 and y from -50 to 50,
    // so the first vertex is (96, 46) and the third (-96, -46). The shadow vertices keep the full
    // 100 and 50.
    const float w = insetWidth();
    const float x0 = -mPivot.x * mSize.x;
    const float x1 = (1.0f - mPivot.x) * mSize.x;
    const float y0 = -mPivot.y * mSize.y;
    const float y1 = (1.0f - mPivot.y) * mSize.y;
    mVertices[0] = VXVector3(x1 - w, y1 - w, 0.0f);
    mVertices[1] = VXVector3(x1 - w, y0 + w, 0.0f);
    mVertices[2] = VXVector3(x0 + w, y0 + w, 0.0f);
    mVertices[3] = VXVector3(x0 + w, y1 - w, 0.0f);
    if (mBorder) {
        if (mShadowVertices != nullptr) {
            mShadowVertices[0] = VXVector3(x1, y1, 0.0f);
            mShadowVertices[1] = VXVector3(x1, y0, 0.0f);
            mShadowVertices[2] = VXVector3(x0, y0, 0.0f);
            mShadowVertices[3] = VXVector3(x0, y1, 0.0f);
        }
        borderSetup();
    }
}

void VXQuadPoly::allocateBorderDatas() {
    mBorderVerticeCount = 24;
    if (mBorderVertices == nullptr && mBorderVertices.allocate(24)) {
        countMemory(24 * 12);
    }
    if (mBorderAAcoords == nullptr && mBorderAAcoords.allocate(24)) {
        for (int i = 0; i < 24; ++i) mBorderAAcoords[i] = 1.0f;
    }
}

// Bottom and top bands run the full width; right and left fill between them.
void VXQuadPoly::borderSetup() {
    if (!mBorder) {
        return;
    }
    allocateBorderDatas();
    if (mBorderVertices == nullptr) {
        mBorderVerticeCount = 0;
        return;
    }
    const float w = insetWidth();
    const VXVector3 p0 = mVertices[0];
    const VXVector3 p1 = mVertices[1];
    const VXVector3 p3 = mVertices[3];
    // In the 200 x 100 example p0 is (96, 46) and p3.x is -96, so this band starts at x = 100 with
    // dx = -200 and covers y from 46 to 50. The second band covers x from 96 to 100 between y = 46
    // and -46.
    generateBorderRectangle(0, p0.x + w, p0.y, p3.x - p0.x - 2.0f * w, w);
    generateBorderRectangle(6, p0.x, p0.y, w, p1.y - p0.y);
    generateBorderRectangle(12, p0.x + w, p1.y, p3.x - p0.x - 2.0f * w, -w);
    generateBorderRectangle(18, p3.x, p0.y, -w, p1.y - p0.y);
}

int VXQuadPoly::generateBorderRectangle(int first, float x, float y, float dx, float dy) {
    VXVector3* v = mBorderVertices.data() + first;
    v[0] = VXVector3(x, y, 0.0f);
    v[1] = VXVector3(x, y + dy, 0.0f);
    v[2] = VXVector3(x + dx, y, 0.0f);
    v[3] = VXVector3(x, y + dy, 0.0f);
    v[4] = VXVector3(x + dx, y + dy, 0.0f);
    v[5] = VXVector3(x + dx, y, 0.0f);
    return first + 6;
}

VXProgramHandler* VXQuadPoly::beginBorderDraw() {
    if (!mBorder || mBorderVertices == nullptr || mBorderVerticeCount == 0) {
        return nullptr;
    }
    VXProgramParams params;
    params.addElement(VX_ELEMENT_COLOR);
    VXProgram* program = VXProgramManager::getInstance()->getProgram(params);
    if (program == nullptr || !program->getActivated()) {
        return nullptr;
    }
    // The colour program premultiplies, so the border blends as every slide does.
    VXGLState* gl = VXGLState::getInstance();
    if (mBorderColor.w < 1.0f) {
        gl->enable(GL_BLEND);
        gl->blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        gl->disable(GL_BLEND);
    }
    program->use();
    VXProgramHandler* handler = program->getHandler();
    setSlideUniforms(handler);
    handler->setUniform(VX_UNIFORM_OPACITY, mOpacity);
    handler->setUniform(VX_UNIFORM_COLOR, mBorderColor);
    handler->setAttribute(VX_ATTRIBUTE_POSITION, mBorderVertices.data());
    if (mBorderAAcoords != nullptr) {
        handler->setAttribute(VX_ATTRIBUTE_AA_COORD, 1, mBorderAAcoords.data(), 0);
    }
    return handler;
}

// The arrays are client-side, so this belongs after the draw call that reads them.
void VXQuadPoly::endBorderDraw(VXProgramHandler* handler) {
    handler->releaseAttribute(VX_ATTRIBUTE_POSITION);
    handler->releaseAttribute(VX_ATTRIBUTE_AA_COORD);
}

void VXQuadPoly::additionalRender(VXSlideTextureContainer* container) {
    (void)container;
    VXProgramHandler* handler = beginBorderDraw();
    if (handler == nullptr) {
        return;
    }
    VXGLState::getInstance()->drawArrays(GL_TRIANGLES, 0, mBorderVerticeCount);
    endBorderDraw(handler);
}

}  // namespace VorlexaAnimation
