/*
 * Turns a ModelDescription into the bytes of a model file and remembers where its labelled fields
 * start, so that a test can damage one of them. The constructor does all the writing in file
 * order: header, materials, meshes, then the node trees, with values stored low byte first.
 * Nothing is validated, so a description with odd values gives a file with the same odd values.
 * withInt and withUInt16 patch a copy and leave the stored bytes alone, so one writer can serve
 * many damaged variants. quadModel and richModel supply ready descriptions to start from.
 */
#include "VXModelFileWriter.h"

#include <gtest/gtest.h>

#include <cstring>

using VorlexaAnimation::VXMatrix;
using VorlexaAnimation::VXVector2;
using VorlexaAnimation::VXVector3;

namespace VorlexaTest {

// Counts go in ahead of the records they count; an empty description gives just four int32 values,
// 16 bytes. The vertex count comes from positions alone, so normals and texcoords must have the
// same length or what follows in the file shifts.
ModelFileWriter::ModelFileWriter(const ModelDescription& model) {
    putInt(0, "reserved");
    putInt(static_cast<int32_t>(model.materials.size()), "materialCount");
    putInt(static_cast<int32_t>(model.meshes.size()), "meshCount");
    for (size_t i = 0; i < model.materials.size(); ++i) {
        const ModelMaterial& m = model.materials[i];
        const std::string label = "material" + std::to_string(i);
        putInt(m.type, label + ".type");
        // The record's length depends on its type: type 0 takes 4 + 16 = 20 bytes, type 1 takes 8
        // plus the name, and another type ends after its type word.
        if (m.type == 1) {
            putString(m.texture, label + ".nameLength");
        } else if (m.type == 0) {
            for (float c : m.rgba) putFloat(c);
        }
    }
    for (size_t i = 0; i < model.meshes.size(); ++i) {
        const ModelMesh& mesh = model.meshes[i];
        const std::string label = "mesh" + std::to_string(i);
        putString(mesh.name, label + ".nameLength");
        putInt(static_cast<int32_t>(mesh.positions.size()), label + ".vertexCount");
        putInt(static_cast<int32_t>(mesh.groups.size()), label + ".groupCount");
        putInt(mesh.stride, label + ".stride");
        putInt(mesh.indexSize, label + ".indexSize");
        // The floats carry no labels of their own, so the start of the block is marked here. The
        // three arrays follow one another instead of being interleaved: four vertices take 48 + 48
        // + 32 = 128 bytes, which is 4 times the default stride of 32.
        mark(label + ".positions");
        for (const VXVector3& p : mesh.positions) {
            putFloat(p.x);
            putFloat(p.y);
            putFloat(p.z);
        }
        for (const VXVector3& n : mesh.normals) {
            putFloat(n.x);
            putFloat(n.y);
            putFloat(n.z);
        }
        for (const VXVector2& t : mesh.texcoords) {
            putFloat(t.x);
            putFloat(t.y);
        }
        for (size_t g = 0; g < mesh.groups.size(); ++g) {
            const ModelFaceGroup& group = mesh.groups[g];
            const std::string groupLabel = label + ".group" + std::to_string(g);
            putInt(group.material, groupLabel + ".material");
            // Six indices give a count of 2. The division drops a remainder while the loop below
            // still writes the extra indices, so the list must hold a multiple of three.
            putInt(static_cast<int32_t>(group.indices.size() / 3), groupLabel + ".triangleCount");
            mark(groupLabel + ".indices");
            for (uint16_t index : group.indices) putUInt16(index);
        }
    }
    putInt(static_cast<int32_t>(model.nodes.size()), "rootChildCount");
    for (size_t i = 0; i < model.nodes.size(); ++i) putNode(model.nodes[i], "node" + std::to_string(i));
}

// Writes a node before its children, recursively. The path grows by one position per level, so
// node1.0.0 is the first child of the first child of the second root node.
void ModelFileWriter::putNode(const ModelNodeRecord& node, const std::string& path) {
    mark(path);
    putString(node.name, path + ".nameLength");
    for (float element : node.local.m) putFloat(element);
    putInt(node.mesh, path + ".meshIndex");
    putInt(static_cast<int32_t>(node.children.size()), path + ".childCount");
    for (size_t i = 0; i < node.children.size(); ++i) putNode(node.children[i], path + "." + std::to_string(i));
}

// Records the current end of the buffer, so it has to run before the field's bytes are appended. A
// label used twice keeps the later offset.
void ModelFileWriter::mark(const std::string& label) { mLabels[label] = mBytes.size(); }

void ModelFileWriter::putInt(int32_t value, const std::string& label) {
    if (!label.empty()) mark(label);
    // Shifting the unsigned form keeps negative values well defined: -1 becomes four 0xFF bytes.
    const uint32_t bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) mBytes.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

void ModelFileWriter::putFloat(float value) {
    uint32_t bits;
    // Copies the bit pattern instead of converting the value: 1.0f is 0x3F800000 and is stored as
    // 00 00 80 3F.
    std::memcpy(&bits, &value, sizeof(bits));
    putInt(static_cast<int32_t>(bits));
}

void ModelFileWriter::putUInt16(uint16_t value) {
    mBytes.push_back(static_cast<char>(value & 0xFF));
    mBytes.push_back(static_cast<char>(value >> 8));
}

// The label marks the length word, and the characters follow without a terminator: "quad" takes 4
// + 4 bytes.
void ModelFileWriter::putString(const std::string& text, const std::string& label) {
    putInt(static_cast<int32_t>(text.size()), label);
    mBytes.insert(mBytes.end(), text.begin(), text.end());
}

size_t ModelFileWriter::offsetOf(const std::string& label) const {
    auto found = mLabels.find(label);
    if (found == mLabels.end()) {
        // A misspelt label marks the test as failed but does not stop it; the 0 lets the caller
        // carry on.
        ADD_FAILURE() << "the file has no field " << label;
        return 0;
    }
    return found->second;
}

// Overwrites four bytes in place, so the file keeps its size and the other offsets stay valid.
// Raising a count therefore adds no records behind it.
std::vector<char> ModelFileWriter::withInt(const std::string& label, int32_t value) const {
    std::vector<char> bytes = mBytes;
    const size_t at = offsetOf(label);
    const uint32_t bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    return bytes;
}

std::vector<char> ModelFileWriter::withUInt16(const std::string& label, uint16_t value) const {
    std::vector<char> bytes = mBytes;
    const size_t at = offsetOf(label);
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
    return bytes;
}

ModelDescription quadModel() {
    ModelDescription model;
    model.materials.push_back(ModelMaterial());
    ModelMesh mesh;
    mesh.name = "quad";
    mesh.positions = {VXVector3(0, 0, 0), VXVector3(1, 0, 0), VXVector3(1, 0, 1), VXVector3(0, 0, 1)};
    mesh.normals.assign(4, VXVector3(0, 1, 0));
    mesh.texcoords = {VXVector2(0, 0), VXVector2(1, 0), VXVector2(1, 1), VXVector2(0, 1)};
    ModelFaceGroup group;
    group.indices = {0, 1, 2, 0, 2, 3};
    mesh.groups.push_back(group);
    model.meshes.push_back(mesh);
    ModelNodeRecord node;
    node.name = "quadNode";
    node.mesh = 0;
    model.nodes.push_back(node);
    return model;
}

// The loader tests count on this exact shape: top and inner draw mesh 0, and the two leaf records
// draw mesh 1. No group uses material 2, the one of unknown type.
ModelDescription richModel() {
    ModelDescription model;
    ModelMaterial red;
    red.rgba[0] = 1;
    red.rgba[1] = 0;
    red.rgba[2] = 0;
    red.rgba[3] = 0.5f;
    ModelMaterial textured;
    textured.type = 1;
    textured.texture = "textures/wood.png";
    ModelMaterial unknown;
    unknown.type = 7;
    model.materials = {red, textured, unknown};

    ModelMesh first = quadModel().meshes[0];
    first.name = "twoGroups";
    first.groups[0].material = 1;
    ModelFaceGroup again;
    again.material = 1;
    again.indices = {3, 2, 1};
    first.groups.push_back(again);
    ModelMesh second;
    second.name = "triangle";
    second.positions = {VXVector3(0, 0, 0), VXVector3(0, 1, 0), VXVector3(1, 0, 0)};
    second.normals.assign(3, VXVector3(0, 0, -1));
    second.texcoords.assign(3, VXVector2(0.5f, 0.5f));
    ModelFaceGroup group;
    group.material = 0;
    group.indices = {0, 1, 2};
    second.groups.push_back(group);
    model.meshes = {first, second};

    ModelNodeRecord leaf;
    leaf.name = "leaf";
    leaf.mesh = 1;
    leaf.local.setPosition(VXVector3(0, 0, 5));
    ModelNodeRecord group1;
    group1.name = "group";
    group1.local.setPosition(VXVector3(10, 0, 0));
    ModelNodeRecord inner;
    inner.name = "inner";
    inner.mesh = 0;
    // Children are stored by value, so leaf and inner must be finished before they are pushed. The
    // leaf added again below becomes a second, separate record.
    inner.children.push_back(leaf);
    group1.children = {inner, leaf};
    ModelNodeRecord top;
    top.name = "top";
    top.mesh = 0;
    model.nodes = {top, group1};
    return model;
}

}  // namespace VorlexaTest
