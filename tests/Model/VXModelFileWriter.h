// A small writer of the model file format for the tests: valid files from a
// description, with the offset of every count and length recorded by name so a
// test can corrupt one field.
#ifndef VORLEXA_TESTS_MODEL_VXMODELFILEWRITER_H
#define VORLEXA_TESTS_MODEL_VXMODELFILEWRITER_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Mathematics/VXMatrix.h"
#include "Mathematics/VXVector2.h"
#include "Mathematics/VXVector3.h"

namespace VorlexaTest {

struct ModelMaterial {
    int32_t type = 0;
    std::string texture;  // type 1
    float rgba[4] = {1, 1, 1, 1};  // type 0
};

struct ModelFaceGroup {
    int32_t material = 0;
    std::vector<uint16_t> indices;  // three per triangle
};

struct ModelMesh {
    std::string name;
    std::vector<VorlexaAnimation::VXVector3> positions;
    std::vector<VorlexaAnimation::VXVector3> normals;
    std::vector<VorlexaAnimation::VXVector2> texcoords;
    std::vector<ModelFaceGroup> groups;
    int32_t stride = 32;
    int32_t indexSize = 2;
};

struct ModelNodeRecord {
    std::string name;
    VorlexaAnimation::VXMatrix local;
    int32_t mesh = -1;
    std::vector<ModelNodeRecord> children;
};

struct ModelDescription {
    std::vector<ModelMaterial> materials;
    std::vector<ModelMesh> meshes;
    std::vector<ModelNodeRecord> nodes;
};

class ModelFileWriter {
public:
    explicit ModelFileWriter(const ModelDescription& model);

    const std::vector<char>& bytes() const { return mBytes; }
    const char* data() const { return mBytes.data(); }
    unsigned int size() const { return static_cast<unsigned int>(mBytes.size()); }
    // Offsets of the labelled int32 fields: "materialCount", "meshCount",
    // "material0.type", "material0.nameLength", "mesh0.nameLength",
    // "mesh0.vertexCount", "mesh0.groupCount", "mesh0.stride", "mesh0.indexSize",
    // "mesh0.positions" (first float), "mesh0.group0.material",
    // "mesh0.group0.triangleCount", "mesh0.group0.indices" (first uint16),
    // "rootChildCount", and per node "node0", "node0.1", ... with ".nameLength",
    // ".meshIndex", ".childCount".
    size_t offsetOf(const std::string& label) const;
    // The file with the labelled int32 replaced.
    std::vector<char> withInt(const std::string& label, int32_t value) const;
    std::vector<char> withUInt16(const std::string& label, uint16_t value) const;

private:
    void putInt(int32_t value, const std::string& label = std::string());
    void putFloat(float value);
    void putUInt16(uint16_t value);
    void putString(const std::string& text, const std::string& label);
    void putNode(const ModelNodeRecord& node, const std::string& path);
    void mark(const std::string& label);

    std::vector<char> mBytes;
    std::map<std::string, size_t> mLabels;
};

// One material, one mesh of a unit quad in the x-z plane (two triangles, normals
// up, texture coordinates over the whole quad) and one node that draws it.
ModelDescription quadModel();

// Every kind of record: a colour, a textured and an unknown-type material; two
// meshes, one with two groups of the same material; a mesh-less group node with
// children, nested two levels deep.
ModelDescription richModel();

}  // namespace VorlexaTest

#endif
