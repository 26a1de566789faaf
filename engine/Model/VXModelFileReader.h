#ifndef VORLEXA_MODEL_VXMODELFILEREADER_H
#define VORLEXA_MODEL_VXMODELFILEREADER_H

#include <cstddef>
#include <cstdint>

namespace VorlexaAnimation {

// A bounded little-endian reader over one model file in memory. Every read is
// checked against what remains: a read that does not fit fails, reads nothing
// and leaves the reader failed, so every later read fails too. Views into the
// file's bytes stay valid while the buffer does; nothing is copied or made.
class VXModelFileReader {
public:
    VXModelFileReader(const char* buffer, size_t length);

    bool readInt(int32_t* value);
    // The next length bytes, advancing past them; null when they do not remain.
    const unsigned char* readBytes(size_t length);
    // An int32 byte count, then that many bytes, as a view; a negative count fails.
    bool readString(const char** text, size_t* length);

    // True when count records of at least recordSize bytes each can still follow.
    bool fits(int64_t count, size_t recordSize) const;
    size_t getRemaining() const { return mFailed ? 0 : mLength - mCursor; }
    size_t getCursor() const { return mCursor; }
    bool hasFailed() const { return mFailed; }

    // The little-endian values stored at p.
    static int32_t int32At(const unsigned char* p);
    static float floatAt(const unsigned char* p);
    static uint16_t uint16At(const unsigned char* p);

private:
    // Marks the reader failed; returns false.
    bool fail();

    const unsigned char* mBuffer;
    size_t mLength;
    size_t mCursor;
    bool mFailed;
};

}  // namespace VorlexaAnimation

#endif
