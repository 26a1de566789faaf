/*
 * Reads little-endian values from a memory buffer through a cursor that never passes the end. The
 * reads go through take, which checks the remaining length and advances. A failed read marks the
 * reader, and later reads then fail too, so a caller can check after a series of reads. The buffer
 * is not owned and must outlive the reader.
 */
#include "Model/VXModelFileReader.h"

#include <cstring>

namespace VorlexaAnimation {

namespace {

uint32_t littleEndian32(const unsigned char* p) {
    // The bytes are widened before shifting, since a byte of 0x80 or more shifted by 24 would
    // overflow a signed int. Bytes 01 02 00 00 give 513.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

float floatFromBits(uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

}  // namespace

VXModelFileReader::VXModelFileReader(const char* buffer, size_t length)
    : mBuffer(reinterpret_cast<const unsigned char*>(buffer)),
      mLength(buffer != nullptr ? length : 0),
      mCursor(0),
      mFailed(buffer == nullptr) {}

const unsigned char* VXModelFileReader::take(size_t length) {
    // Compared by subtraction, as mCursor + length could wrap; the cursor never exceeds mLength,
    // so the difference cannot.
    if (mFailed || length > mLength - mCursor) {
        fail();
        return nullptr;
    }
    const unsigned char* p = mBuffer + mCursor;
    mCursor += length;
    return p;
}

bool VXModelFileReader::fits(int64_t count, size_t recordSize) const {
    if (mFailed || count < 0) return false;
    const uint64_t remaining = mLength - mCursor;
    // Division avoids an overflowing product: with 100 bytes left and 12-byte records, 8 fit and 9
    // do not.
    return recordSize == 0 || static_cast<uint64_t>(count) <= remaining / recordSize;
}

bool VXModelFileReader::read(void* destination, size_t length) {
    const unsigned char* p = take(length);
    if (p == nullptr) return false;
    if (length > 0) std::memcpy(destination, p, length);
    return true;
}

bool VXModelFileReader::readInt(int32_t* value) {
    const unsigned char* p = take(4);
    if (p == nullptr) return false;
    *value = static_cast<int32_t>(littleEndian32(p));
    return true;
}

bool VXModelFileReader::readFloat(float* value) {
    const unsigned char* p = take(4);
    if (p == nullptr) return false;
    *value = floatFromBits(littleEndian32(p));
    return true;
}

bool VXModelFileReader::readString(std::string* value) {
    int32_t length = 0;
    if (!readInt(&length)) return false;
    // A negative length would become a huge size_t, so it is rejected before the cast.
    if (length < 0) return fail();
    const unsigned char* p = take(static_cast<size_t>(length));
    if (p == nullptr) return false;
    value->assign(reinterpret_cast<const char*>(p), static_cast<size_t>(length));
    return true;
}

bool VXModelFileReader::fail() {
    mFailed = true;
    return false;
}

bool VXModelFileReader::readFloats(float* values, size_t count) {
    // Checked by division so that count * 4 cannot wrap; after this, take cannot fail.
    if (mFailed || count > (mLength - mCursor) / 4) return fail();
    const unsigned char* p = take(count * 4);
    for (size_t i = 0; i < count; ++i) values[i] = floatFromBits(littleEndian32(p + 4 * i));
    return true;
}

bool VXModelFileReader::readUInt16s(uint16_t* values, size_t count) {
    if (mFailed || count > (mLength - mCursor) / 2) return fail();
    const unsigned char* p = take(count * 2);
    for (size_t i = 0; i < count; ++i) {
        values[i] = static_cast<uint16_t>(p[2 * i] | (p[2 * i + 1] << 8));
    }
    return true;
}

}  // namespace VorlexaAnimation
