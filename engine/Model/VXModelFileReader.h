#ifndef VORLEXA_MODEL_VXMODELFILEREADER_H
#define VORLEXA_MODEL_VXMODELFILEREADER_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace VorlexaAnimation {

// A bounded little-endian reader over one model file in memory. Every read is
// checked against what remains: a read that does not fit fails, reads nothing
// and leaves the reader failed, so every later read fails too.
class VXModelFileReader {
public:
    VXModelFileReader(const char* buffer, size_t length);

    bool readInt(int32_t* value);
    bool readFloat(float* value);
    // An int32 byte count, then that many bytes; a negative count fails.
    bool readString(std::string* value);
    bool readFloats(float* values, size_t count);
    bool readUInt16s(uint16_t* values, size_t count);
    // Copies length bytes and advances past them.
    bool read(void* destination, size_t length);

    // True when count records of at least recordSize bytes each can still follow.
    bool fits(int64_t count, size_t recordSize) const;
    size_t getRemaining() const { return mFailed ? 0 : mLength - mCursor; }
    size_t getCursor() const { return mCursor; }
    bool hasFailed() const { return mFailed; }

private:
    // Null, with the reader failed, when length bytes do not remain.
    const unsigned char* take(size_t length);
    // Marks the reader failed; returns false.
    bool fail();

    const unsigned char* mBuffer;
    size_t mLength;
    size_t mCursor;
    bool mFailed;
};

}  // namespace VorlexaAnimation

#endif
