// Building the programs on Mesa: every program compiles and links with the
// handles its shaders use; failures are logged once and never retried; a
// context loss forgets names instead of deleting them; setters fit the values
// to each uniform's type.
#include <GLES2/gl2.h>
#include <android/log.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Mathematics/VXMatrix.h"
#include "Mathematics/VXVector2.h"
#include "Mathematics/VXVector4.h"
#include "Render/VXProgram.h"
#include "Render/VXProgramHandler.h"
#include "Render/VXProgramManager.h"
#include "Render/VXProgramParams.h"
#include "Render/VXShaderSources.h"
#include "VXGLTest.h"
#include "VXLogCapture.h"

using namespace VorlexaAnimation;
using VorlexaTest::LogCapture;

namespace {

// Every test in this group runs with a 32 by 32 GLTest surface. The program manager is a
// singleton, so tests that need its programs call create() first, and the test of the manager
// before create() depends on none being in effect.
class ProgramBuildTest : public VorlexaTest::GLTest {
protected:
    ProgramBuildTest() : GLTest(32, 32) {}
};

// The handles each program's output depends on, so the GLSL compiler keeps them.
const char* const kTransform = "uProjection uView aPosition ";
// The trailing space is part of each list. The lists are joined by plain concatenation, so without
// it "aAACoord" and the next "uColor" would fuse into one word that matches no handle name.
const char* const kSlide = "uProjection uView aPosition uSize uOffset aAACoord ";
// Shadow programs take no coverage attribute, and the size, offset and sampler names are not in
// this common part, because just some of the shadow rows below add them.
const char* const kShadow = "uProjection uView aPosition uShadowRadius uShadowOffset uShadowColor ";
const char* const kSpot = "uLightOffset uLightRadius uLightColor uLightPower ";
const char* const kLinear = "uLightOffset uLightTarget uLightColor uLightPower ";
const char* const kAdd = "uColor uOpacity uSampler0 uTexInfo ";
const char* const kMlt = "uColor uSampler0 uTexInfo ";
const char* const kNormal = "uProjection uView aPosition uNormalMatrix aNormal aTexcoord uSampler0 uTexInfo uColor ";
// The effects read no coverage, so the linker may drop "aAACoord".
const char* const kEffect = "uProjection uView aPosition uSize uOffset uSampler0 ";
// "uTexInfo" is left out here because the linear row adds it and the radial row does not expect
// it.
const char* const kGradation =
    "uProjection uView aPosition uSize uOffset aAACoord uNumGradationColors uGradationColors uGradationOffsets "
    "uGradationStartPos uGradationEndPos ";

// One expected row: a program type and the space-separated names that must be linked in it. A
// program may link further handles; those are not checked.
struct ProgramHandles {
    VXProgramType type;
    std::string handles;
};

// Holds one row for each program type, 35 in all. The build test compares the row count with
// VX_PROGRAM_COUNT, so a new type needs a row here, and each type must appear just once for the
// count to mean full coverage.
std::vector<ProgramHandles> builtPrograms() {
    // A std::string on the left makes the + below join text; two const char pointers cannot be
    // added. The other rows wrap their first part in std::string for the same reason.
    const std::string slide = kSlide;
    return {
        {VX_PROGRAM_COLOR, std::string(kTransform) + "aAACoord uColor"},
        {VX_PROGRAM_COLOR_LT_SPOT, std::string(kTransform) + "aAACoord uColor uScreenSize " + kSpot},
        {VX_PROGRAM_COLOR_LT_LINEAR, std::string(kTransform) + "aAACoord uColor uScreenSize " + kLinear},
        {VX_PROGRAM_COLOR_SHADOW, kShadow},
        {VX_PROGRAM_TEX_ADD, slide + kAdd},
        {VX_PROGRAM_TEX_ADD_LT_SPOT, slide + kAdd + kSpot},
        {VX_PROGRAM_TEX_ADD_LT_LINEAR, slide + kAdd + kLinear},
        {VX_PROGRAM_TEX_ADD_SHADOW, std::string(kShadow) + "uOpacity"},
        {VX_PROGRAM_TEX_MLT, slide + kMlt},
        {VX_PROGRAM_TEX_MLT_LT_SPOT, slide + kMlt + kSpot},
        {VX_PROGRAM_TEX_MLT_LT_LINEAR, slide + kMlt + kLinear},
        {VX_PROGRAM_TEX_MLT_SHADOW, std::string(kShadow) + "uSize uOffset uSampler0 uTexInfo"},
        {VX_PROGRAM_TEX_ADD_FIT, slide + kAdd + "uFitInfo"},
        {VX_PROGRAM_TEX_ADD_LT_SPOT_FIT, slide + kAdd + kSpot + "uFitInfo"},
        {VX_PROGRAM_TEX_ADD_LT_LINEAR_FIT, slide + kAdd + kLinear + "uFitInfo"},
        {VX_PROGRAM_TEX_ADD_SHADOW_FIT, std::string(kShadow) + "uOpacity"},
        {VX_PROGRAM_TEX_MLT_FIT, slide + kMlt + "uFitInfo"},
        {VX_PROGRAM_TEX_MLT_LT_SPOT_FIT, slide + kMlt + kSpot + "uFitInfo"},
        {VX_PROGRAM_TEX_MLT_LT_LINEAR_FIT, slide + kMlt + kLinear + "uFitInfo"},
        {VX_PROGRAM_TEX_MLT_SHADOW_FIT, std::string(kShadow) + "uSize uOffset uSampler0 uTexInfo uFitInfo"},
        {VX_PROGRAM_3D_SHADOW, std::string(kShadow) + "aTexcoord uSampler0"},
        {VX_PROGRAM_RT_RIPPLE, std::string(kEffect) + "uColor uReserve01 uReserve02"},
        {VX_PROGRAM_RT_PULSE, std::string(kEffect) + "uColor uReserve01 uReserve02 uTime"},
        {VX_PROGRAM_RT_DREAMVISION, std::string(kEffect) + "uColor"},
        {VX_PROGRAM_RT_WIZZLE, std::string(kEffect) + "uColor uReserve01 uTime"},
        {VX_PROGRAM_RT_PAPERFOLD, std::string(kEffect) + "uTime"},
        {VX_PROGRAM_RT_MAGNIFY, std::string(kEffect) + "uColor uReserve01 uReserve02"},
        {VX_PROGRAM_RT_GLASSTILE, std::string(kEffect) + "uColor uReserve01"},
        {VX_PROGRAM_RT_ZOOMBLUR, std::string(kEffect) + "uColor uReserve01"},
        {VX_PROGRAM_RT_DIRECTIONBLUR, std::string(kEffect) + "uColor uReserve01"},
        {VX_PROGRAM_3D_MODEL,
         std::string(kNormal) + "uLightOffset uAmbient uDiffuse uSpecular uShininess uLightPower"},
        {VX_PROGRAM_PHYSICS_3D_MODEL, std::string(kNormal) + "uShininess"},
        {VX_PROGRAM_AA_PHYSICS_3D_MODEL, std::string(kNormal) + "uShininess"},
        {VX_PROGRAM_LINEAR_GRADATION_MLT, std::string(kGradation) + "uTexInfo"},
        {VX_PROGRAM_RADIAL_GRADATION_MLT, kGradation},
    };
}

// Splits at spaces into a set, so repeated names merge. For "uColor uSampler0 " the first find
// gives 6 and stores "uColor", start becomes 7, the next find gives 16 and stores "uSampler0", and
// start becomes 17, the text's size, which ends the loop.
std::set<std::string> words(const std::string& text) {
    std::set<std::string> result;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        // The last word may have no space after it. Using the text's size ends the loop; npos + 1
        // would wrap to 0 and start over from the first word.
        if (end == std::string::npos) end = text.size();
        // Two spaces in a row, or a leading one, give end == start; the check keeps an empty name
        // out of the set.
        if (end > start) result.insert(text.substr(start, end - start));
        start = end + 1;
    }
    return result;
}

// Bridges the int interface of compileShader and the GLuint names of GL. A failed compile still
// arrives as 0, which callers check, and the caller deletes the shader it gets.
GLuint compileRaw(GLenum type, const char* source) {
    const int shader = VXProgram::compileShader(static_cast<int>(type), source);
    return static_cast<GLuint>(shader);
}

}  // namespace

TEST_F(ProgramBuildTest, AllThirtyFiveProgramsBuildWithTheHandlesTheirShadersUse) {
    // Capturing starts before create(), so errors from compiling the shared vertex shaders also
    // count in the check for zero ERROR lines at the end.
    LogCapture log;
    VXProgramManager* manager = VXProgramManager::getInstance();
    manager->create();
    // Programs link against these shared vertex shaders, so they must exist before the first
    // getProgram(). A usable name is above 0, since 0 means a failed compile and -1 means none.
    for (int i = 0; i < VX_VERTEX_SHADER_COUNT; ++i) {
        EXPECT_GT(VXProgram::getSharedVertexShader(static_cast<VXVertexShaderType>(i)), 0) << "vertex shader " << i;
    }
    const std::vector<ProgramHandles> programs = builtPrograms();
    // An assertion, not an expectation: with rows missing, the loop below would pass without
    // having looked at every program.
    ASSERT_EQ(static_cast<size_t>(VX_PROGRAM_COUNT), programs.size());
    for (const ProgramHandles& expected : programs) {
        // Adds the fragment shader's name to each failure inside the loop, which otherwise would
        // not tell the program it came from.
        SCOPED_TRACE(VXShaderSources::getFragmentName(expected.type));
        VXProgram* program = manager->getProgram(expected.type);
        ASSERT_NE(nullptr, program);
        EXPECT_TRUE(program->getActivated());
        EXPECT_FALSE(program->getFailed());
        EXPECT_EQ(expected.type, program->getType());
        ASSERT_NE(nullptr, program->getHandler());
        // The handler's locations hold for one GL program only, so it must have been made from the
        // same name the program draws with.
        EXPECT_EQ(program->getID(), program->getHandler()->getProgramId());
        const std::set<std::string> needed = words(expected.handles);
        for (const std::string& name : needed) {
            bool found = false;
            // The index into VXProgramHandleSymbols is also the handle type, so the search turns a
            // name into the value getHandleLinked() takes. The flag "found" tells a misspelled
            // name in the table above from a handle the linker dropped; without it a misspelling
            // would pass unnoticed.
            for (int h = 0; h < VX_HANDLE_COUNT; ++h) {
                if (name == VXProgramHandleSymbols[h]) {
                    found = true;
                    EXPECT_TRUE(program->getHandler()->getHandleLinked(static_cast<VXProgramHandleType>(h)))
                        << name << " is not linked";
                }
            }
            EXPECT_TRUE(found) << name << " is not a handle name";
        }
        EXPECT_EQ(program, manager->getProgram(expected.type)) << "built once, then handed out";
    }
    EXPECT_EQ(0u, log.count(ANDROID_LOG_ERROR, "")) << "no ERROR line while building";
    // GL keeps an error flag until it is read, so this one check covers the calls of the whole
    // test.
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
}

TEST_F(ProgramBuildTest, ProgramWithoutSourceFailsOnceWithOneErrorLine) {
    VXProgramManager::getInstance()->create();
    // Every built-in type has a source; a type past the table has none.
    const VXProgramType unknown = static_cast<VXProgramType>(VX_PROGRAM_COUNT);
    EXPECT_EQ(nullptr, VXShaderSources::getFragmentSource(unknown));
    LogCapture log;
    // With true as second argument the constructor builds at once, so the failure is already
    // visible on the next line.
    VXProgram program(unknown, true);
    EXPECT_TRUE(program.getFailed());
    EXPECT_FALSE(program.getActivated());
    EXPECT_EQ(nullptr, program.getHandler());
    // A second attempt on a failed program must return without another message; the counts below
    // stay at 1 only if it does.
    program.createShaderImmediate();
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "has no source"));
    // An empty search text counts all ERROR lines, so this shows that the missing source is the
    // only thing reported and no compile or link error follows it.
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, ""));
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
}

TEST_F(ProgramBuildTest, ManagerBeforeCreateHandsOutNothing) {
    VXProgramParams params;
    params.addElement(VX_ELEMENT_COLOR);
    EXPECT_EQ(nullptr, VXProgramManager::getInstance()->getProgram(params));
    // The cast picks the overload that takes a pointer, so that a null list is tested and not a
    // program type.
    EXPECT_EQ(nullptr, VXProgramManager::getInstance()->getProgram(static_cast<const VXProgramParams*>(nullptr)));
    // Valid types run from 0 to 34, so 35 is the first value past the end.
    EXPECT_EQ(nullptr, VXProgramManager::getInstance()->getProgram(static_cast<VXProgramType>(35)));
}

TEST_F(ProgramBuildTest, CompileFailureLogsDeletesAndReturnsZero) {
    LogCapture log;
    EXPECT_EQ(0, VXProgram::compileShader(GL_FRAGMENT_SHADER, "precision mediump float; void main() { oops; }"));
    // 35632 is GL_FRAGMENT_SHADER (0x8B30) in decimal; the message prints the shader type as a
    // number.
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "VXProgram: Could not compile shader 35632:"));
    // A null source takes the same failure path: 0 is returned and a line is logged. The capture
    // keeps counting, so the total below is 2.
    EXPECT_EQ(0, VXProgram::compileShader(GL_VERTEX_SHADER, nullptr));
    EXPECT_EQ(2u, log.count(ANDROID_LOG_ERROR, "Could not compile shader"));
    // The failed shaders were deleted: no shader object is left behind.
    GLuint probe = glCreateShader(GL_VERTEX_SHADER);
    // Relies on names being handed out in rising order, so that the probe's name lies above those
    // of leaked shaders: with names 1 and 2 still alive, the probe would get 3. The test must not
    // call create(), because the shared vertex shaders would then be counted as left behind.
    for (GLuint name = 1; name < probe; ++name) {
        EXPECT_FALSE(glIsShader(name)) << "shader " << name << " was left behind";
    }
    glDeleteShader(probe);
}

TEST_F(ProgramBuildTest, LinkFailureIsReported) {
    // A built-in source that compiles is used here, so the link step is the only one that can
    // fail.
    const GLuint vertex = compileRaw(GL_VERTEX_SHADER, VXShaderSources::getVertexSource(VX_VERTEX_SHADER_COLOR));
    ASSERT_NE(0u, vertex);
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);  // no fragment shader: linking must fail
    LogCapture log;
    // linkShader() gives -1 on failure and 1 on success, unlike compileShader(), where 0 marks the
    // failure.
    EXPECT_EQ(-1, VXProgram::linkShader(static_cast<int>(program)));
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "VXProgram: Could not link shader " + std::to_string(program)));
    glDeleteProgram(program);
    glDeleteShader(vertex);
}

TEST_F(ProgramBuildTest, FailedProgramIsMarkedAndNeverRetried) {
    VXProgramManager* manager = VXProgramManager::getInstance();
    manager->create();
    // Without its vertex shader (name -1 counts as none) the program cannot be built.
    VXProgram::dropSharedShaders();
    LogCapture log;
    // This program is built apart from the manager, so the failure is seen once directly and once
    // through getProgram() below. Each gives one "is not compiled" line, hence the count of 2.
    VXProgram lonely(VX_PROGRAM_COLOR, true);
    EXPECT_TRUE(lonely.getFailed());
    EXPECT_FALSE(lonely.getActivated());
    EXPECT_EQ(nullptr, lonely.getHandler());
    EXPECT_EQ(nullptr, manager->getProgram(VX_PROGRAM_TEX_ADD));
    EXPECT_EQ(2u, log.count(ANDROID_LOG_ERROR, "is not compiled"));

    // The shared vertex shaders exist again from here on, so a new attempt at VX_PROGRAM_TEX_ADD
    // could succeed. That it still gives null proves that the failed mark is honoured.
    VXProgram::initialize();
    EXPECT_EQ(nullptr, manager->getProgram(VX_PROGRAM_TEX_ADD)) << "a failed program is not compiled again";
    EXPECT_EQ(2u, log.count(ANDROID_LOG_ERROR, ""));
    lonely.createShaderImmediate();
    EXPECT_FALSE(lonely.getActivated());
    lonely.use();  // not activated: no GL call
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
    // This type was not requested while the vertex shaders were gone, so it carries no failed
    // mark.
    EXPECT_NE(nullptr, manager->getProgram(VX_PROGRAM_TEX_MLT)) << "the others build as usual";
}

TEST_F(ProgramBuildTest, RestoreAfterContextLossForgetsNamesWithoutDeletingThem) {
    VXProgramManager* manager = VXProgramManager::getInstance();
    manager->create();
    // These programs must be built before the loss, so that the manager holds names from the old
    // context when restore() runs.
    for (int type : {0, 4, 8, 12, 16, 30}) {
        ASSERT_NE(nullptr, manager->getProgram(static_cast<VXProgramType>(type)));
    }
    ASSERT_TRUE(context().recreate()) << context().lastError();
    // Names restart in the new context: these live objects carry the old numbers.
    std::vector<GLuint> livePrograms;
    std::vector<GLuint> liveShaders;
    // Shaders and programs share one number range in GL. Creating 12 of each fills the low numbers
    // the old objects had, so a delete with an old name in restore() would hit one of these, or
    // raise an error if the kind is wrong.
    for (int i = 0; i < 12; ++i) {
        liveShaders.push_back(glCreateShader(GL_FRAGMENT_SHADER));
        livePrograms.push_back(glCreateProgram());
    }
    LogCapture log;
    manager->restore();
    // After restore() the same types must be available again, built for the new context.
    for (int type : {0, 4, 8, 12, 16, 30}) {
        VXProgram* program = manager->getProgram(static_cast<VXProgramType>(type));
        ASSERT_NE(nullptr, program) << "type " << type;
    }
    for (GLuint name : livePrograms) EXPECT_TRUE(glIsProgram(name)) << "live program " << name << " was deleted";
    for (GLuint name : liveShaders) EXPECT_TRUE(glIsShader(name)) << "live shader " << name << " was deleted";
    EXPECT_EQ(0u, log.count(ANDROID_LOG_ERROR, ""));
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
    for (GLuint name : livePrograms) glDeleteProgram(name);
    for (GLuint name : liveShaders) glDeleteShader(name);
}

TEST_F(ProgramBuildTest, SettersFitValuesToEachUniformsType) {
    VXProgramManager* manager = VXProgramManager::getInstance();
    manager->create();
    VXProgram* model = manager->getProgram(VX_PROGRAM_3D_MODEL);
    VXProgram* spot = manager->getProgram(VX_PROGRAM_TEX_MLT_LT_SPOT);
    VXProgram* gradation = manager->getProgram(VX_PROGRAM_LINEAR_GRADATION_MLT);
    ASSERT_TRUE(model && spot && gradation);
    const GLuint modelId = static_cast<GLuint>(model->getID());
    const GLuint spotId = static_cast<GLuint>(spot->getID());
    const GLuint gradationId = static_cast<GLuint>(gradation->getID());
    VXProgramHandler* modelHandler = model->getHandler();
    VXProgramHandler* spotHandler = spot->getHandler();
    // The same handle is a vec4 in the model program and a vec2 in the spot program, so a setter
    // cannot choose its GL call from the handle alone. A glUniform call of the wrong size raises
    // GL_INVALID_OPERATION.
    EXPECT_EQ(static_cast<uint32_t>(GL_FLOAT_VEC4), modelHandler->getUniformType(VX_UNIFORM_LIGHT_OFFSET));
    EXPECT_EQ(static_cast<uint32_t>(GL_FLOAT_VEC2), spotHandler->getUniformType(VX_UNIFORM_LIGHT_OFFSET));
    // An attribute is no uniform, so its uniform type is reported as 0.
    EXPECT_EQ(0u, spotHandler->getUniformType(VX_ATTRIBUTE_POSITION));

    float v[4];
    // glUniform calls write to the current program, so use() must come before the setters. The
    // read-back names its program explicitly.
    model->use();
    modelHandler->setUniform(VX_UNIFORM_LIGHT_OFFSET, 0.25f, 0.5f, 10.0f);  // a vec4 set with three floats
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
    glGetUniformfv(modelId, modelHandler->getHandle(VX_UNIFORM_LIGHT_OFFSET), v);
    EXPECT_FLOAT_EQ(0.25f, v[0]);
    EXPECT_FLOAT_EQ(0.5f, v[1]);
    EXPECT_FLOAT_EQ(10.0f, v[2]);
    EXPECT_FLOAT_EQ(0.0f, v[3]) << "missing components are 0";
    modelHandler->setUniform(VX_UNIFORM_LIGHT_OFFSET, VXVector2(1.0f, 2.0f));
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
    modelHandler->setUniform(VX_UNIFORM_SHININESS, true);
    glGetUniformfv(modelId, modelHandler->getHandle(VX_UNIFORM_SHININESS), v);
    EXPECT_FLOAT_EQ(1.0f, v[0]) << "a bool on a float uniform";

    spot->use();
    // The two extra values must be dropped. Only v[0] and v[1] are checked, because reading back a
    // vec2 writes just two floats and the rest of v keeps older values.
    spotHandler->setUniform(VX_UNIFORM_LIGHT_OFFSET, VXVector4(0.75f, 0.125f, 9.0f, 9.0f));  // a vec2 set with four
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
    glGetUniformfv(spotId, spotHandler->getHandle(VX_UNIFORM_LIGHT_OFFSET), v);
    EXPECT_FLOAT_EQ(0.75f, v[0]);
    EXPECT_FLOAT_EQ(0.125f, v[1]);
    spotHandler->setUniform(VX_UNIFORM_TIME, 3.0f);  // not declared: nothing happens
    spotHandler->setUniform(VX_UNIFORM_VIEW, VXVector4(1, 2, 3, 4));  // a mat4 cannot take four floats
    spotHandler->setUniform(VX_UNIFORM_VIEW, VXMatrix());
    // Covers the three calls above: an undeclared uniform and four floats for a matrix are skipped
    // without a GL error, and a real matrix is accepted.
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());

    gradation->use();
    // The float must be converted and sent as an integer, since GL refuses glUniform1f on an int
    // uniform. The value read back is 3.
    gradation->getHandler()->setUniform(VX_UNIFORM_NUM_GRADATION_COLORS, 3.0f);  // an int set with a float
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
    GLint count = 0;
    glGetUniformiv(gradationId, gradation->getHandler()->getHandle(VX_UNIFORM_NUM_GRADATION_COLORS), &count);
    EXPECT_EQ(3, count);
}

TEST_F(ProgramBuildTest, UseSetsConstantCoverageAndSamplersPickTheirUnits) {
    VXProgramManager::getInstance()->create();
    VXProgram* program = VXProgramManager::getInstance()->getProgram(VX_PROGRAM_COLOR);
    ASSERT_NE(nullptr, program);
    const GLint coverage = program->getHandler()->getHandle(VX_ATTRIBUTE_AA_COORD);
    ASSERT_NE(-1, coverage);
    // The constant value of an attribute is context state and is used while its array is disabled.
    // Setting it to 0 first makes sure that the 1 read later comes from use().
    glVertexAttrib1f(static_cast<GLuint>(coverage), 0.0f);
    program->use();
    GLfloat current[4] = {0, 0, 0, 0};
    glGetVertexAttribfv(static_cast<GLuint>(coverage), GL_CURRENT_VERTEX_ATTRIB, current);
    EXPECT_FLOAT_EQ(1.0f, current[0]) << "programs with coverage draw without a coverage array";
    GLint used = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &used);
    EXPECT_EQ(program->getID(), used);

    // The built-in programs sample only unit 0; a program of three samplers shows the units.
    const char* fragment =
        "precision mediump float;\n"
        "uniform sampler2D uSampler0;\nuniform sampler2D uSampler1;\nuniform sampler2D uSampler2;\n"
        "void main() { gl_FragColor = texture2D(uSampler0, vec2(0.0)) + texture2D(uSampler1, vec2(0.0)) +\n"
        "                             texture2D(uSampler2, vec2(0.0)); }\n";
    const GLuint vs = compileRaw(GL_VERTEX_SHADER, VXShaderSources::getVertexSource(VX_VERTEX_SHADER_COLOR));
    // Fixed coordinates mean that no varying has to match the colour vertex shader, and summing
    // all three textures keeps the compiler from dropping a sampler.
    const GLuint fs = compileRaw(GL_FRAGMENT_SHADER, fragment);
    ASSERT_TRUE(vs && fs);
    const GLuint samplers = glCreateProgram();
    glAttachShader(samplers, vs);
    glAttachShader(samplers, fs);
    ASSERT_EQ(1, VXProgram::linkShader(static_cast<int>(samplers)));
    glUseProgram(samplers);
    // The handler must be made after linking, because GL assigns uniform locations at link time.
    VXProgramHandler handler(static_cast<int>(samplers));
    GLuint textures[3];
    glGenTextures(3, textures);
    // The units run 1, 2, 0 while the loop index runs 0, 1, 2, so the unit must follow from the
    // sampler handle and not from the order of the calls.
    struct Case {
        VXProgramHandleType sampler;
        GLint unit;
    } cases[] = {{VX_UNIFORM_SAMPLER1, 1}, {VX_UNIFORM_SAMPLER2, 2}, {VX_UNIFORM_SAMPLER0, 0}};
    for (int i = 0; i < 3; ++i) {
        handler.setSampler(cases[i].sampler, textures[i]);
        // The sampler value starts at -1 because 0 is a valid unit and could hide a failed read.
        GLint active = 0, bound = 0, value = -1;
        glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
        // This query answers for the active unit only, so together with the check of
        // GL_ACTIVE_TEXTURE it shows that the texture was bound to the expected unit.
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        glGetUniformiv(samplers, handler.getHandle(cases[i].sampler), &value);
        EXPECT_EQ(GL_TEXTURE0 + cases[i].unit, active) << VXProgramHandleSymbols[cases[i].sampler];
        EXPECT_EQ(static_cast<GLint>(textures[i]), bound);
        EXPECT_EQ(cases[i].unit, value);
    }
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
    glDeleteTextures(3, textures);
    glDeleteProgram(samplers);
    glDeleteShader(vs);
    glDeleteShader(fs);
}

TEST_F(ProgramBuildTest, HandlerOfProgramZeroIsRefused) {
    LogCapture log;
    // GL never gives 0 to a program, so the handler logs one error and leaves all its handles at
    // -1.
    VXProgramHandler handler(0);
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "Error: VXProgramHandler::link - Invalid Program ID"));
    for (int h = 0; h < VX_HANDLE_COUNT; ++h) {
        EXPECT_EQ(-1, handler.getHandle(static_cast<VXProgramHandleType>(h)));
    }
    // With handles at -1 the calls below must not reach GL: an attribute index made from -1 would
    // raise GL_INVALID_VALUE, which the last check would see.
    handler.setUniform(VX_UNIFORM_COLOR, 1.0f, 0.0f, 0.0f, 1.0f);
    handler.setAttribute(VX_ATTRIBUTE_POSITION, 3, nullptr, 0);
    handler.releaseAttribute(VX_ATTRIBUTE_POSITION);
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
}
