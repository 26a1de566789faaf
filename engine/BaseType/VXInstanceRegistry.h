#ifndef VORLEXA_BASETYPE_VXINSTANCEREGISTRY_H
#define VORLEXA_BASETYPE_VXINSTANCEREGISTRY_H

#include <mutex>
#include <unordered_set>

namespace VorlexaAnimation {

// The live objects of one class, for the rare pass that has to reach every one
// of them (an image freed under them), never for the frame: an object enters
// in its constructor and leaves at the start of its destructor, each in O(1).
// Its lock comes after every lock that a pass is run under, and a visit takes
// only locks that come after it.
template <typename T>
class VXInstanceRegistry {
public:
    VXInstanceRegistry() = default;
    VXInstanceRegistry(const VXInstanceRegistry&) = delete;
    VXInstanceRegistry& operator=(const VXInstanceRegistry&) = delete;

    void enter(T* instance) {
        std::lock_guard<std::mutex> guard(mMutex);
        mInstances.insert(instance);
    }

    void leave(T* instance) {
        std::lock_guard<std::mutex> guard(mMutex);
        mInstances.erase(instance);
    }

    // visit(T*) for every live object, in no particular order, under the lock:
    // none of them is destroyed meanwhile.
    template <typename Visitor>
    void forEach(Visitor visit) {
        std::lock_guard<std::mutex> guard(mMutex);
        for (T* instance : mInstances) visit(instance);
    }

    // For fields that a pass may change: whoever else reads or writes them holds it too.
    std::mutex& mutex() { return mMutex; }

private:
    std::mutex mMutex;
    std::unordered_set<T*> mInstances;
};

}  // namespace VorlexaAnimation

#endif
