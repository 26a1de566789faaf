// Field ids of a host stand-in class, looked up once and kept for the process.
// Internal to the platform library.
#ifndef VX_PLATFORM_JAVA_FIELDS_H
#define VX_PLATFORM_JAVA_FIELDS_H

#include <jni.h>

#include <cstddef>
#include <mutex>

namespace VorlexaPlatform {

struct FieldDescription {
    const char* name;
    const char* signature;
};

// Field ids are valid only for the class they were found in, so they are kept
// together with a global reference to that class (which also keeps it from
// being unloaded).  An object of another class, a second class loader's copy
// say, gets its ids looked up afresh on each call.
template <size_t N>
class JavaFields {
public:
    explicit JavaFields(const FieldDescription (&descriptions)[N]) : mDescriptions(descriptions) {}
    JavaFields(const JavaFields&) = delete;
    JavaFields& operator=(const JavaFields&) = delete;

    // Fills ids with the fields of object's class.  False when one is
    // missing; the lookup's exception is cleared, none is left pending.
    bool lookup(JNIEnv* env, jobject object, jfieldID (&ids)[N]) {
        jclass cls = env->GetObjectClass(object);
        if (cls == nullptr) {
            env->ExceptionClear();
            return false;
        }
        bool found = cached(env, cls, ids);
        if (!found) {
            found = resolve(env, cls, ids);
            if (found) {
                remember(env, cls, ids);
            }
        }
        env->DeleteLocalRef(cls);
        return found;
    }

private:
    bool cached(JNIEnv* env, jclass cls, jfieldID (&ids)[N]) {
        jclass known;
        {
            std::lock_guard<std::mutex> guard(mMutex);
            known = mClass;
            for (size_t i = 0; i < N; ++i) ids[i] = mIds[i];
        }
        // Once set, mClass never changes, so it can be compared unlocked.
        return known != nullptr && env->IsSameObject(cls, known);
    }

    bool resolve(JNIEnv* env, jclass cls, jfieldID (&ids)[N]) {
        for (size_t i = 0; i < N; ++i) {
            ids[i] = env->GetFieldID(cls, mDescriptions[i].name, mDescriptions[i].signature);
            if (ids[i] == nullptr) {
                env->ExceptionClear();
                return false;
            }
        }
        return true;
    }

    void remember(JNIEnv* env, jclass cls, const jfieldID (&ids)[N]) {
        {
            std::lock_guard<std::mutex> guard(mMutex);
            if (mClass != nullptr) return;
        }
        jclass global = static_cast<jclass>(env->NewGlobalRef(cls));
        if (global == nullptr) {
            env->ExceptionClear();
            return;
        }
        std::lock_guard<std::mutex> guard(mMutex);
        if (mClass != nullptr) {
            env->DeleteGlobalRef(global);
            return;
        }
        mClass = global;
        for (size_t i = 0; i < N; ++i) mIds[i] = ids[i];
    }

    const FieldDescription (&mDescriptions)[N];
    std::mutex mMutex;
    jclass mClass = nullptr;  // global reference, never released
    jfieldID mIds[N] = {};
};

}  // namespace VorlexaPlatform

#endif
