/*
 * Keeps one program object per program type and gives it out by type or by a set of draw features,
 * building its shaders on first request. create fills the slots with unbuilt programs and has to
 * run before a lookup, because an empty slot gives null; restore refills them after the GL context
 * is lost. The lookups by params end in getProgram by type, so they share its null result for a
 * program that cannot be built.
 */
#include "Render/VXProgramManager.h"

#include "Render/VXProgram.h"
#include "Render/VXProgramParams.h"

namespace VorlexaAnimation {

VXProgramManager* VXProgramManager::mInstance = nullptr;

VXProgramManager* VXProgramManager::getInstance() {
    // Made on the GL thread during surface creation and kept for the life of the process.
    if (mInstance == nullptr) {
        mInstance = new VXProgramManager();
    }
    return mInstance;
}

VXProgramManager::VXProgramManager() {
    for (int i = 0; i < VX_PROGRAM_COUNT; ++i) {
        mPrograms[i] = nullptr;
    }
}

VXProgramManager::~VXProgramManager() {
    for (int i = 0; i < VX_PROGRAM_COUNT; ++i) {
        delete mPrograms[i];
        mPrograms[i] = nullptr;
    }
}

void VXProgramManager::create() {
    VXProgram::initialize();
    createPresetShaders(false);
}

void VXProgramManager::restore() {
    // The old shader names are forgotten before initialize runs, so the shared shaders are made
    // afresh in the new context.
    VXProgram::dropSharedShaders();
    VXProgram::initialize();
    createPresetShaders(true);
}

void VXProgramManager::createPresetShaders(bool contextLost) {
    for (int i = 0; i < VX_PROGRAM_COUNT; ++i) {
        // Without this the destructor would delete GL names in the new context, where the same
        // numbers may already belong to other objects.
        if (contextLost && mPrograms[i] != nullptr) {
            mPrograms[i]->dropGLObjects();
        }
        delete mPrograms[i];
        mPrograms[i] = new VXProgram(static_cast<VXProgramType>(i), false);
    }
}

VXProgram* VXProgramManager::getProgram(VXProgramType type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= VX_PROGRAM_COUNT || mPrograms[index] == nullptr) {
        return nullptr;
    }
    VXProgram* program = mPrograms[index];
    // A failed build is not reported by the call, so the state is read again below.
    if (!program->getActivated()) {
        program->createShaderImmediate();
    }
    return program->getActivated() ? program : nullptr;
}

VXProgram* VXProgramManager::getProgram(const VXProgramParams* params) {
    return params != nullptr ? getProgram(params->getProgram()) : nullptr;
}

VXProgram* VXProgramManager::getProgram(const VXProgramParams& params) { return getProgram(params.getProgram()); }

VXProgramHandler* VXProgramManager::getHandler(const VXProgramParams& params) {
    VXProgram* program = getProgram(params);
    return program != nullptr ? program->getHandler() : nullptr;
}

void VXProgramManager::use(const VXProgramParams& params) {
    VXProgram* program = getProgram(params);
    if (program != nullptr) {
        program->use();
    }
}

}  // namespace VorlexaAnimation
