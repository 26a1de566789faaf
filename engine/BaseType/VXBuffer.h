#ifndef VORLEXA_BASETYPE_VXBUFFER_H
#define VORLEXA_BASETYPE_VXBUFFER_H

#include <cstddef>
#include <cstdint>
#include <new>

namespace VorlexaAnimation {

// An owned array that never throws: allocate reports a failure by returning
// false and leaves the buffer empty, so a count that comes from outside can be
// asked for directly. Moved, never copied; the array goes with the buffer.
// Whoever only borrows the array (GL, a batch, a caller of a getter) is handed
// data(), which stays valid until the buffer is reset, allocated again or
// destroyed. Like a plain pointer, a const buffer still gives writable elements.
template <typename T>
class VXBuffer {
public:
    VXBuffer() = default;
    ~VXBuffer() { delete[] mData; }
    VXBuffer(const VXBuffer&) = delete;
    VXBuffer& operator=(const VXBuffer&) = delete;
    VXBuffer(VXBuffer&& other) noexcept : mData(other.mData), mSize(other.mSize) {
        other.mData = nullptr;
        other.mSize = 0;
    }
    VXBuffer& operator=(VXBuffer&& other) noexcept {
        if (this != &other) {
            reset(other.mData, other.mSize);
            other.mData = nullptr;
            other.mSize = 0;
        }
        return *this;
    }

    // Frees the array held, then makes one of count default-initialised elements
    // (scalars keep no defined value). A count of 0 still makes an array, so the
    // buffer is not null afterwards. False, and null, when memory runs out or
    // count elements would not fit in a size_t.
    bool allocate(size_t count) {
        reset();
        if (count > SIZE_MAX / sizeof(T)) return false;
        return take(new (std::nothrow) T[count], count);
    }
    // The same with value-initialised elements: scalars start at zero.
    bool allocateZeroed(size_t count) {
        reset();
        if (count > SIZE_MAX / sizeof(T)) return false;
        return take(new (std::nothrow) T[count](), count);
    }

    void reset() { reset(nullptr, 0); }
    // Takes ownership of an array made with new[] (null for none); handing back
    // the array already held keeps it.
    void reset(T* array, size_t count) {
        if (array != mData) delete[] mData;
        take(array, count);
    }
    // Gives the array up: the caller deletes it with delete[].
    T* release() {
        T* array = mData;
        mData = nullptr;
        mSize = 0;
        return array;
    }

    T* data() const { return mData; }
    size_t size() const { return mSize; }
    T& operator[](size_t index) const { return mData[index]; }

    friend bool operator==(const VXBuffer& buffer, std::nullptr_t) { return buffer.mData == nullptr; }
    friend bool operator!=(const VXBuffer& buffer, std::nullptr_t) { return buffer.mData != nullptr; }

private:
    bool take(T* array, size_t count) {
        mData = array;
        mSize = array != nullptr ? count : 0;
        return array != nullptr;
    }

    T* mData = nullptr;
    size_t mSize = 0;
};

}  // namespace VorlexaAnimation

#endif
