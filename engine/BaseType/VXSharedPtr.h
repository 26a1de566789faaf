#ifndef VORLEXA_BASETYPE_VXSHAREDPTR_H
#define VORLEXA_BASETYPE_VXSHAREDPTR_H

#include <atomic>
#include <cstddef>

namespace VorlexaAnimation {

// Prints an assertion message naming the header, the line, the function and the
// expression, then aborts. Used in every build type: a misused shared pointer must
// stop the program even where assert() is compiled out.
[[noreturn]] void VXSharedPtrCheckFailed(const char* expression, int line, const char* function);

#define VX_SHARED_PTR_CHECK(expression) \
    ((expression) ? static_cast<void>(0) : VXSharedPtrCheckFailed(#expression, __LINE__, __PRETTY_FUNCTION__))

// The control-block interface. Blocks are deleted through destroy(), never through
// this interface, so its destructor is protected and not virtual.
template <typename T>
class IRefCnt {
public:
    virtual void addRef() = 0;
    virtual void release() = 0;
    virtual T* getPtr() const = 0;
    virtual int getCount() const = 0;

protected:
    ~IRefCnt() {}
};

template <typename T>
class IRefCntImpl : public IRefCnt<T> {
public:
    IRefCntImpl() : mCount(0) {}

    void addRef() override { mCount.fetch_add(1, std::memory_order_relaxed); }

    // The count is atomic so that handles may be copied and dropped on several
    // threads; the release order makes every earlier write to the pointee visible
    // to the thread that deletes it.
    void release() override {
        const int before = mCount.fetch_sub(1, std::memory_order_acq_rel);
        VX_SHARED_PTR_CHECK(before >= 0);
        if (before - 1 <= 0) {
            destroy();
        }
    }

    int getCount() const override { return mCount.load(std::memory_order_acquire); }

    // Deletes the pointee; a concrete block overrides this to delete itself.
    virtual void destroy() {
        T* pointee = this->getPtr();
        if (pointee != nullptr) {
            delete pointee;
        }
    }

protected:
    ~IRefCntImpl() {}

private:
    std::atomic<int> mCount;
};

// A reference-counted handle with a separate control block, which owns the pointee
// and is deleted with it when the last handle lets go.
template <typename T>
class VXSharedPtr {
public:
    VXSharedPtr() : mRefCnt(nullptr) {}

    // Takes ownership of a freshly created object; null gives an empty handle. Explicit,
    // so a raw pointer that another handle owns is never wrapped by accident.
    explicit VXSharedPtr(T* pointer) : mRefCnt(nullptr) { assignPointer(pointer); }

    VXSharedPtr(const VXSharedPtr& other) : mRefCnt(nullptr) { assignBlock(other.mRefCnt); }

    virtual ~VXSharedPtr() { assignBlock(nullptr); }

    VXSharedPtr& operator=(const VXSharedPtr& other) {
        assignBlock(other.mRefCnt);
        return *this;
    }

    // Takes ownership of a freshly created object, or empties the handle with null.
    // Assigning the pointer the handle already holds does nothing.
    VXSharedPtr& operator=(T* pointer) {
        assignPointer(pointer);
        return *this;
    }

    T* getPtr() const { return mRefCnt ? mRefCnt->getPtr() : nullptr; }

    operator T*() const { return getPtr(); }

    T* operator->() const {
        VX_SHARED_PTR_CHECK(getPtr() != NULL);
        return getPtr();
    }

    // 0 for an empty handle.
    int getCount() const { return mRefCnt ? mRefCnt->getCount() : 0; }

    bool operator==(const VXSharedPtr& other) const { return getPtr() == other.getPtr(); }

private:
    class RefCnt : public IRefCntImpl<T> {
    public:
        explicit RefCnt(T* pointer) : mPointer(pointer) {}
        virtual ~RefCnt() { IRefCntImpl<T>::destroy(); }
        RefCnt(const RefCnt&) = delete;
        RefCnt& operator=(const RefCnt&) = delete;

        T* getPtr() const override { return mPointer; }
        void destroy() override { delete this; }

    private:
        T* mPointer;
    };

    // Adds the new reference before dropping the old one, so assigning a handle its
    // own block never frees it.
    void assignBlock(IRefCnt<T>* refCnt) {
        if (refCnt != nullptr) {
            refCnt->addRef();
        }
        IRefCnt<T>* previous = mRefCnt;
        mRefCnt = refCnt;
        if (previous != nullptr) {
            previous->release();
        }
    }

    void assignPointer(T* pointer) {
        if (pointer == nullptr) {
            assignBlock(nullptr);
            return;
        }
        // A second block for the same object would delete it twice.
        if (pointer == getPtr()) {
            return;
        }
        // Without memory for the block the object would be lost: it is deleted
        // (as std::shared_ptr does), and the handle keeps what it held.
        RefCnt* block = nullptr;
        try {
            block = new RefCnt(pointer);
        } catch (...) {
            delete pointer;
            throw;
        }
        assignBlock(block);
    }

    IRefCnt<T>* mRefCnt;
};

}  // namespace VorlexaAnimation

#endif
