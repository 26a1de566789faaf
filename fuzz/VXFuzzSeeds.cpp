// Writes the seed corpus of the fuzz targets: small model files, sound and
// hostile (counts that claim more than the file holds, indices past their
// lists, trees at and past the depth bound), and particle array blobs at and
// past each bound. The committed corpus (fuzz/corpus) is this program's
// output; the fuzz step checks that the two agree.
//
//     vxfuzz_seeds DIR    writes DIR/model/*.vxm and DIR/particles/*.bin
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Model/VXModelFileWriter.h"
#include "VXParticleBlob.h"

using VorlexaFuzz::VXParticleBlob;
using VorlexaTest::ModelDescription;
using VorlexaTest::ModelFileWriter;

namespace {

// A size of 0 counts as success: fwrite then returns 0, which matches, and an empty file is left.
bool writeFile(const std::string& path, const void* bytes, size_t size) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(bytes, 1, size, file) == size;
    // fclose stands first so that the file is closed even after a short write. Its result counts
    // because buffered bytes may reach the disk, and fail, only at this point.
    return std::fclose(file) == 0 && written;
}

// Writes named seeds into one directory, which must already exist, and remembers whether a write
// failed, so that callers can add a long list and ask ok() once at the end.
class Seeds {
public:
    explicit Seeds(const std::string& dir) : mDir(dir) {}
    void add(const std::string& name, const std::vector<char>& bytes) {
        // The write stands left of && so that it still runs after an earlier failure; mOk can only
        // go from true to false.
        mOk = writeFile(mDir + "/" + name, bytes.data(), bytes.size()) && mOk;
    }
    void add(const std::string& name, const std::vector<uint8_t>& bytes) {
        mOk = writeFile(mDir + "/" + name, bytes.data(), bytes.size()) && mOk;
    }
    bool ok() const { return mOk; }

private:
    std::string mDir;
    bool mOk = true;
};

// A chain of depth nodes, each the only child of the one before.
ModelDescription chain(int depth) {
    ModelDescription model;
    VorlexaTest::ModelNodeRecord node;
    node.name = "n";
    // Builds from the leaf upward, since a parent holds copies of its children: each turn wraps
    // the chain so far in a new node. A depth of 1 skips the loop, and chain(128) wraps the leaf
    // 127 times.
    for (int i = 1; i < depth; ++i) {
        VorlexaTest::ModelNodeRecord parent;
        parent.name = "n";
        parent.children.push_back(node);
        node = parent;
    }
    model.nodes.push_back(node);
    return model;
}

// The quad mesh drawn by groups face groups, group g with material g.
ModelDescription manyGroups(int groups) {
    ModelDescription model = VorlexaTest::quadModel();
    model.materials.assign(static_cast<size_t>(groups), VorlexaTest::ModelMaterial());
    // A copy, because clear() destroys the original before the loop reuses its contents.
    VorlexaTest::ModelFaceGroup group = model.meshes[0].groups[0];
    model.meshes[0].groups.clear();
    for (int g = 0; g < groups; ++g) {
        group.material = g;
        model.meshes[0].groups.push_back(group);
    }
    return model;
}

ModelDescription manySiblings(int count) {
    ModelDescription model = VorlexaTest::quadModel();
    model.nodes.assign(static_cast<size_t>(count), model.nodes[0]);
    return model;
}

// The header, then what claims of the materials fit: one material and a mesh
// of 16 KB of vertices, under a claim of 4,096 four-byte materials.
std::vector<char> materialsClaimed() {
    ModelDescription model;
    model.materials.push_back(VorlexaTest::ModelMaterial());
    VorlexaTest::ModelMesh mesh;
    // 512 vertices of 3 + 3 + 2 floats are 512 x 32 = 16,384 bytes, just what 4,096 materials of 4
    // bytes would take, so comparing the claim with the bytes that follow does not expose it.
    mesh.positions.assign(512, VorlexaAnimation::VXVector3());
    mesh.normals = mesh.positions;
    mesh.texcoords.assign(512, VorlexaAnimation::VXVector2());
    model.meshes.push_back(mesh);
    return ModelFileWriter(model).withInt("materialCount", 4096);
}

void writeModels(Seeds& seeds) {
    // The largest int32_t: multiplied by a record size of two bytes or more, it no longer fits 32
    // signed bits.
    const int32_t kHuge = 0x7fffffff;
    const ModelFileWriter rich(VorlexaTest::richModel());
    seeds.add("empty.vxm", ModelFileWriter(ModelDescription()).bytes());
    seeds.add("quad.vxm", ModelFileWriter(VorlexaTest::quadModel()).bytes());
    seeds.add("rich.vxm", rich.bytes());
    const std::vector<char>& bytes = rich.bytes();
    // 28 bytes are seven 4-byte values, so the file ends inside a three-float position and not
    // between two.
    seeds.add("rich-cut-in-positions.vxm",
              std::vector<char>(bytes.begin(), bytes.begin() + static_cast<long>(rich.offsetOf("mesh0.positions") + 28)));
    seeds.add("stride-24.vxm", rich.withInt("mesh1.stride", 24));
    seeds.add("materials-claimed.vxm", materialsClaimed());
    seeds.add("materials-huge.vxm", rich.withInt("materialCount", kHuge));
    seeds.add("vertices-huge.vxm", rich.withInt("mesh0.vertexCount", kHuge));
    seeds.add("groups-huge.vxm", rich.withInt("mesh0.groupCount", kHuge));
    seeds.add("triangles-huge.vxm", rich.withInt("mesh0.group1.triangleCount", kHuge));
    seeds.add("children-huge.vxm", rich.withInt("rootChildCount", kHuge));
    seeds.add("children-one-more.vxm", rich.withInt("rootChildCount", 3));
    seeds.add("name-negative.vxm", rich.withInt("node1.0.0.nameLength", -1));
    // The literals here and in the next two seeds depend on richModel(): if a list grows there, an
    // index meant to lie past it can become a valid one.
    seeds.add("index-past-vertices.vxm", rich.withUInt16("mesh1.group0.indices", 3));
    seeds.add("material-index-past.vxm", rich.withInt("mesh0.group0.material", 3));
    seeds.add("mesh-index-past.vxm", rich.withInt("node0.meshIndex", 2));
    seeds.add("depth-128.vxm", ModelFileWriter(chain(128)).bytes());
    seeds.add("depth-129.vxm", ModelFileWriter(chain(129)).bytes());
    seeds.add("groups-1000.vxm", ModelFileWriter(manyGroups(1000)).bytes());
    seeds.add("siblings-500.vxm", ModelFileWriter(manySiblings(500)).bytes());
}

// Emitter i of a blob: a burst of count sparks with two scale keys per key count.
void addEmitter(VXParticleBlob& blob, const char* name, int32_t count, int32_t keys) {
    blob.names.push_back(name != nullptr ? name : "");
    // A null name still takes a slot in names, because view() reads both lists at the same index.
    blob.nullNames.push_back(name == nullptr);
    // The arrays are flat, with 5 ints and 34 floats for each emitter, so emitter e starts at
    // ints[5 * e] and floats[34 * e].
    blob.ints.insert(blob.ints.end(), {count, 600, 200, 600, 1});
    const float floats[34] = {160, 120, 0, 8, 8, 0, 1, 0.5f, 0.2f, 1, 0.3f, 0.3f, 0.3f, 0, 0, 0.5f, 0,
                              0, 0, 0, 0, 0, 0, 10, 10, 0, 1, 0, 18, 18, 1, 8, 8, 0};
    blob.floats.insert(blob.floats.end(), floats, floats + 34);
    blob.keyCounts.push_back(keys);
    for (int32_t k = 0; k < keys; ++k) {
        // Times spread evenly from 0 to 1; a single key sits at 0, which avoids dividing by zero.
        // Two keys give {0, 1, 1, 1} and {1, 1, 0.5, 1}.
        const float time = keys > 1 ? static_cast<float>(k) / static_cast<float>(keys - 1) : 0.0f;
        blob.keys.insert(blob.keys.end(), {time, 1, 1 - 0.5f * time, 1});
    }
    ++blob.emitterCount;
}

// The particle count is only a number in the blob: emitters(1, 0x7fffffff) writes the same 180
// bytes as emitters(1, 1).
VXParticleBlob emitters(int count, int32_t particles, int32_t keys = 0) {
    VXParticleBlob blob;
    for (int i = 0; i < count; ++i) addEmitter(blob, "spark", particles, keys);
    return blob;
}

void writeParticles(Seeds& seeds) {
    seeds.add("empty.bin", VXParticleBlob().write());
    seeds.add("burst.bin", emitters(1, 90, 2).write());
    VXParticleBlob two;
    addEmitter(two, "spark", 3, 2);
    addEmitter(two, nullptr, 4, 1);
    seeds.add("two-emitters.bin", two.write());
    seeds.add("emitter-full.bin", emitters(1, 16384).write());
    seeds.add("emitter-past.bin", emitters(1, 16385).write());
    seeds.add("emitter-twenty-million.bin", emitters(1, 20000000).write());
    seeds.add("emitter-huge.bin", emitters(1, 0x7fffffff).write());
    seeds.add("effect-full.bin", emitters(2, 8192).write());
    VXParticleBlob past = emitters(2, 8192);
    // This is the second emitter's count: 8,192 + 8,193 = 16,385 particles, one past the effect's
    // bound, while each emitter alone stays within its own.
    past.ints[5] = 8193;
    seeds.add("effect-past.bin", past.write());
    seeds.add("emitters-64.bin", emitters(64, 1).write());
    seeds.add("emitters-65.bin", emitters(65, 1).write());
    seeds.add("keys-256.bin", emitters(1, 1, 256).write());
    seeds.add("keys-257.bin", emitters(1, 1, 257).write());
    VXParticleBlob shortFloats = emitters(1, 1);
    shortFloats.floats.pop_back();
    seeds.add("floats-short.bin", shortFloats.write());
    VXParticleBlob negative = emitters(1, -1);
    seeds.add("count-negative.bin", negative.write());
    VXParticleBlob moreKeysThanGiven = emitters(1, 1, 2);
    // Three keys need 12 floats, but only 2 x 4 = 8 are there.
    moreKeysThanGiven.keyCounts[0] = 3;
    seeds.add("keys-missing.bin", moreKeysThanGiven.write());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    // DIR comes first, since mkdir makes one level at a time. The results are ignored because the
    // directories may already exist; if one is really missing, fopen fails and ok() tells.
    for (const char* sub : {"", "/model", "/particles"}) mkdir((dir + sub).c_str(), 0755);
    Seeds models(dir + "/model");
    writeModels(models);
    Seeds particles(dir + "/particles");
    writeParticles(particles);
    if (!models.ok() || !particles.ok()) {
        std::fprintf(stderr, "%s: could not write the seeds under %s\n", argv[0], dir.c_str());
        return 1;
    }
    return 0;
}
