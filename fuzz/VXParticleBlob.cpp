/*
 * Converts packed particle arrays to and from a byte string and lends them out as pointers and
 * lengths. read() pulls each part through one Cursor in the order in which write() puts it, so the
 * two must change together. Running out of input is no error: read() returns what it has gathered.
 * The emitter count is not compared with the arrays here, so a mismatch reaches whoever uses
 * view().
 */
#include "VXParticleBlob.h"

#include <cstring>

namespace VorlexaFuzz {

namespace {

class Cursor {
public:
    Cursor(const uint8_t* data, size_t size) : mData(data), mSize(size) {}
    bool take(void* out, size_t length) {
        // mAt never exceeds mSize, so this subtraction cannot wrap, as mAt + length could. A
        // refused read leaves the position alone, so a shorter one after it may still succeed.
        if (length > mSize - mAt) return false;
        std::memcpy(out, mData + mAt, length);
        mAt += length;
        return true;
    }

private:
    const uint8_t* mData;
    size_t mSize;
    size_t mAt = 0;
};

template <typename T>
void readArray(Cursor& cursor, uint16_t length, std::vector<T>* out) {
    T value;
    // The vector grows with the bytes present, not with the claimed length: a claim of 65,535 over
    // 8 remaining bytes yields two 4-byte elements.
    for (uint16_t i = 0; i < length && cursor.take(&value, sizeof value); ++i) out->push_back(value);
}

template <typename T>
void put(std::vector<uint8_t>* bytes, const T& value) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(&value);
    bytes->insert(bytes->end(), p, p + sizeof value);
}

template <typename T>
void putArray(std::vector<uint8_t>* bytes, const std::vector<T>& values) {
    for (const T& value : values) put(bytes, value);
}

}  // namespace

VXParticleBlob VXParticleBlob::read(const uint8_t* data, size_t size) {
    VXParticleBlob blob;
    Cursor cursor(data, size);
    uint16_t lengths[5] = {};
    // When the count fits but the lengths do not, the count is kept and the arrays stay empty.
    if (!cursor.take(&blob.emitterCount, sizeof blob.emitterCount) || !cursor.take(lengths, sizeof lengths)) {
        return blob;
    }
    for (uint16_t i = 0; i < lengths[0]; ++i) {
        uint8_t length = 0;
        if (!cursor.take(&length, 1)) break;
        std::string name(length == kNullName ? 0 : length, '\0');
        if (!name.empty() && !cursor.take(&name[0], name.size())) break;
        blob.names.push_back(name);
        blob.nullNames.push_back(length == kNullName);
    }
    readArray(cursor, lengths[1], &blob.ints);
    readArray(cursor, lengths[2], &blob.floats);
    readArray(cursor, lengths[3], &blob.keyCounts);
    readArray(cursor, lengths[4], &blob.keys);
    return blob;
}

std::vector<uint8_t> VXParticleBlob::write() const {
    std::vector<uint8_t> bytes;
    put(&bytes, emitterCount);
    const uint16_t lengths[5] = {static_cast<uint16_t>(names.size()), static_cast<uint16_t>(ints.size()),
                                 static_cast<uint16_t>(floats.size()), static_cast<uint16_t>(keyCounts.size()),
                                 static_cast<uint16_t>(keys.size())};
    for (uint16_t length : lengths) put(&bytes, length);
    for (size_t i = 0; i < names.size(); ++i) {
        const bool null = i < nullNames.size() && nullNames[i];
        // A length of 255 would read back as null, so a name of 300 bytes is cut to 254.
        const size_t length = null ? 0 : names[i].size() < kNullName ? names[i].size() : kNullName - 1;
        bytes.push_back(null ? kNullName : static_cast<uint8_t>(length));
        bytes.insert(bytes.end(), names[i].begin(), names[i].begin() + static_cast<long>(length));
    }
    putArray(&bytes, ints);
    putArray(&bytes, floats);
    putArray(&bytes, keyCounts);
    putArray(&bytes, keys);
    return bytes;
}

VorlexaAnimation::VXParticleEffectArrays VXParticleBlob::view(std::vector<const char*>* namePointers) const {
    namePointers->clear();
    // Unlike write(), this needs nullNames to be at least as long as names. The pointers hold only
    // while names is left unchanged.
    for (size_t i = 0; i < names.size(); ++i) namePointers->push_back(nullNames[i] ? nullptr : names[i].c_str());
    // Field by field: emitter count, then each array's elements and length.
    return VorlexaAnimation::VXParticleEffectArrays{
        emitterCount,  namePointers->data(), namePointers->size(), ints.data(), ints.size(), floats.data(),
        floats.size(), keyCounts.data(),     keyCounts.size(),     keys.data(), keys.size()};
}

}  // namespace VorlexaFuzz
