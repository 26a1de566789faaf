/*
 * Moves one cursor through a borrowed buffer; readInt and readString both advance it through
 * readBytes, whose bounds check therefore covers them too.
 */
#include "Model/VXModelFileReader.h"

#include <cstring>

namespace VorlexaAnimation {

VXModelFileReader::VXModelFileReader(const char* buffer, size_t length)
    : mBuffer(reinterpret_cast<const unsigned char*>(buffer)),
      mLength(buffer != nullptr ? length : 0),
      mCursor(0),
      mFailed(buffer == nullptr) {}

int32_t VXModelFileReader::int32At(const unsigned char* p) {
    // Widening to unsigned first keeps a top byte of 0x80 or more from shifting into a signed
    // int's sign bit. Bytes 01 02 00 00 give 513.
    const uint32_t bits = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                          (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
    return static_cast<int32_t>(bits);
}

float VXModelFileReader::floatAt(const unsigned char* p) {
    const uint32_t bits = static_cast<uint32_t>(int32At(p));
    float value;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

uint16_t VXModelFileReader::uint16At(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

const unsigned char* VXModelFileReader::readBytes(size_t length) {
    // mCursor never passes mLength, so this subtraction cannot wrap, while mCursor + length could.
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
    // Dividing avoids the overflow that count * recordSize could have: with 100 bytes left and
    // 32-byte records, 100 / 32 lets 3 fit.
    return recordSize == 0 || static_cast<uint64_t>(count) <= remaining / recordSize;
}

bool VXModelFileReader::readInt(int32_t* value) {
    const unsigned char* p = readBytes(4);
    if (p == nullptr) return false;
    *value = int32At(p);
    return true;
}

bool VXModelFileReader::readString(const char** text, size_t* length) {
    int32_t count = 0;
    if (!readInt(&count)) return false;
    // Tested before the cast to size_t, which would turn -1 into a huge length.
    if (count < 0) return fail();
    const unsigned char* p = readBytes(static_cast<size_t>(count));
    if (p == nullptr) return false;
    *text = reinterpret_cast<const char*>(p);
    *length = static_cast<size_t>(count);
    return true;
}

bool VXModelFileReader::fail() {
    mFailed = true;
    return false;
}

}  // namespace VorlexaAnimation
