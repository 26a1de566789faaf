// Natives of com.vlx.android.vorlexaanimation.testhost.GLHost: the GL host and
// log capture for JVM tests. Contexts are held by id (ids are never reused in
// a process); a stale or unknown id is reported and the call does nothing.
#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <android/log.h>
#include <jni.h>
#include <vxplatform/LogCapture.h>

#include <climits>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <vector>

#include "VXGLContext.h"
#include "VXLogCapture.h"
#include "VXUtf8.h"
#include "com_vlx_android_vorlexaanimation_testhost_GLHost.h"

using VorlexaTest::GLContext;

namespace {

// Java holds plain integer ids, and this table maps them to the GL contexts it owns. A native that
// takes an id locks the table, resolves the id with findContext and works on the context before
// unlocking. The two clears take no id: they draw into whatever context is current on the calling
// thread, so create or makeCurrent has to run there first. The log natives use neither the table
// nor GL.
struct ContextTable {
    // Held for the whole of a native, so a destroy on one thread never pulls a
    // context from under a read on another.
    std::mutex mutex;
    // Owns the contexts: erasing an entry runs ~GLContext. A raw pointer taken from here is good
    // only while the mutex is held.
    std::map<jint, std::unique_ptr<GLContext>> contexts;
    // Only ever grows, so an id Java kept after destroy finds nothing rather than a newer context.
    jint nextId = 1;
};

ContextTable& table() {
    // Never destroyed: nothing runs EGL code during process exit.
    static ContextTable* contexts = new ContextTable();
    return *contexts;
}

// Call with the table's mutex held.
GLContext* findContext(jint id, const char* operation) {
    ContextTable& t = table();
    // find, not operator[]: indexing an unknown id would insert a null entry, and the next lookup
    // of that id would find it and go unreported.
    auto found = t.contexts.find(id);
    if (found == t.contexts.end()) {
        std::fprintf(stderr, "VXGLHost: GLHost.%s: no context with id %d\n", operation, static_cast<int>(id));
        return nullptr;
    }
    return found->second.get();
}

// Keeps the Java string's characters for a scope; null Java strings read as "".
class JavaChars {
public:
    JavaChars(JNIEnv* env, jstring string) : mEnv(env), mString(string) {
        // The characters are modified UTF-8. If the JVM cannot supply them, mChars stays null just
        // as for a null string.
        if (string) mChars = env->GetStringUTFChars(string, nullptr);
    }
    ~JavaChars() {
        if (mChars) mEnv->ReleaseStringUTFChars(mString, mChars);
    }
    // A copy would release the same characters a second time.
    JavaChars(const JavaChars&) = delete;
    JavaChars& operator=(const JavaChars&) = delete;

    // Tells a missing string from an empty one, which get() does not: writePng refuses the first,
    // while log accepts both.
    bool isNull() const { return mChars == nullptr; }
    const char* get() const { return mChars ? mChars : ""; }

private:
    JNIEnv* mEnv;
    jstring mString;
    const char* mChars = nullptr;
};

// A scissored clear leaves the engine's scissor and clear state as it was.
bool clearCurrent(bool scissored, GLint x, GLint y, GLsizei width, GLsizei height, jfloat r, jfloat g, jfloat b,
                  jfloat a) {
    // Checked before the first GL call, since GL calls have no defined effect without a current
    // context.
    if (eglGetCurrentContext() == EGL_NO_CONTEXT) {
        std::fprintf(stderr, "VXGLHost: GLHost.clear: no context is current on this thread\n");
        return false;
    }
    const GLboolean scissorWasOn = glIsEnabled(GL_SCISSOR_TEST);
    GLint box[4] = {0, 0, 0, 0};
    GLfloat colour[4] = {0, 0, 0, 0};
    GLboolean mask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, colour);
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    if (scissored) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, width, height);
    } else {
        // glClear obeys the scissor test, so a box the engine left enabled would limit a full
        // clear to that box.
        glDisable(GL_SCISSOR_TEST);
    }
    // glClear obeys the colour mask as well; a channel the engine had masked off would keep its
    // old value.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(r, g, b, a);
    // A scissored clear touches colour only, so depth and stencil contents survive it.
    glClear(scissored ? GL_COLOR_BUFFER_BIT : (GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT));
    glColorMask(mask[0], mask[1], mask[2], mask[3]);
    glClearColor(colour[0], colour[1], colour[2], colour[3]);
    glScissor(box[0], box[1], box[2], box[3]);
    // The enable flag is separate state from the box, so both are put back.
    if (scissorWasOn) {
        glEnable(GL_SCISSOR_TEST);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    return true;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL Java_com_vlx_android_vorlexaanimation_testhost_GLHost_create(JNIEnv*, jclass, jint width,
                                                                                    jint height) {
    ContextTable& t = table();
    std::lock_guard<std::mutex> guard(t.mutex);
    // Stops before the increment below could overflow jint; INT_MAX itself is never handed out.
    if (t.nextId == INT_MAX) {
        std::fprintf(stderr, "VXGLHost: GLHost.create: context ids exhausted\n");
        return -1;
    }
    std::unique_ptr<GLContext> context(new (std::nothrow) GLContext());
    // On failure the unique_ptr frees the object and no id is used up.
    if (!context || !context->create(width, height)) return -1;
    // The first successful create returns 1 and the next 2, even if context 1 was destroyed in
    // between.
    const jint id = t.nextId++;
    t.contexts[id] = std::move(context);
    return id;
}

// Acts on the calling thread, so Java must call it from the thread that will draw. The lock covers
// only the switch, not the drawing that follows.
JNIEXPORT jboolean JNICALL Java_com_vlx_android_vorlexaanimation_testhost_GLHost_makeCurrent(JNIEnv*, jclass,
                                                                                             jint id) {
    std::lock_guard<std::mutex> guard(table().mutex);
    GLContext* context = findContext(id, "makeCurrent");
    return (context && context->makeCurrent()) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_com_vlx_android_vorlexaanimation_testhost_GLHost_releaseCurrent(JNIEnv*, jclass,
                                                                                                jint id) {
    std::lock_guard<std::mutex> guard(table().mutex);
    GLContext* context = findContext(id, "releaseCurrent");
    return (context && context->releaseCurrent()) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_com_vlx_android_vorlexaanimation_testhost_GLHost_destroy(JNIEnv*, jclass, jint id) {
    ContextTable& t = table();
    std::lock_guard<std::mutex> guard(t.mutex);
    // Only the report and the result matter here; a second destroy of the same id returns false.
    if (!findContext(id, "destroy")) return JNI_FALSE;
    t.contexts.erase(id);
    return JNI_TRUE;
}

// The id stays valid, because the same GLContext object replaces its context internally.
JNIEXPORT jboolean JNICALL Java_com_vlx_android_vorlexaanimation_testhost_GLHost_recreate(JNIEnv*, jclass, jint id) {
    std::lock_guard<std::mutex> guard(table().mutex);
    GLContext* context = findContext(id, "recreate");
    return (context && context->recreate()) ? JNI_TRUE : JNI_FALSE;
}

// Answers from the size stored in the object, so the context need not be current; -1 means an
// unknown id.
JNIEXPORT jint JNICALL Java_com_vlx_android_vorlexaanimation_testhost_GLHost_getWidth(JNIEnv*, jclass, jint id) {
    std::lock_guard<std::mutex> guard(table().mutex);
    GLContext* context = findContext(id, "getWidth");
    return context ? context->width() : -1;
}

JNIEXPORT jint JNICALL Java_com_vlx_android_vorlexaanimation_testhost_GLHost_getHeight(JNIEnv*, jclass, jint id) {
    std::lock_guard<std::mutex> guard(table().mutex);
    GLContext* context = findContext(id, "getHeight");
    return context ? context->height() : -1;
}

// Fills the caller's array with one ARGB int per pixel, top row first. The context must be current
// on the calling thread.
JNIEXPORT jboolean JNICALL Java_com_vlx_android_vorlexaanimation_testhost_GLHost_readPixels(JNIEnv* env, jclass,
                                                                                            jint id, jintArray argb) {
    std::lock_guard<std::mutex> guard(table().mutex);
    GLContext* context = findContext(id, "readPixels");
    if (!context) return JNI_FALSE;
    const jsize needed = context->width() * context->height();
    // GetArrayLength must not be given null, so a null array is reported as 0 ints.
    const jsize length = argb ? env->GetArrayLength(argb) : 0;
    // The length must match exactly: a 320 x 240 frame needs 76800 ints, and a longer array is
    // refused too.
    if (!argb || length != needed) {
        std::fprintf(stderr, "VXGLHost: GLHost.readPixels: array of %d ints, a %d x %d frame needs %d\n",
                     static_cast<int>(length), context->width(), context->height(), static_cast<int>(needed));
        return JNI_FALSE;
    }
    const VorlexaTest::RgbaImage image = context->readPixels();
    if (image.empty()) return JNI_FALSE;
    // One row at a time keeps the copy small; SetIntArrayRegion holds nothing.
    std::vector<jint> row(static_cast<size_t>(image.width()));
    for (int y = 0; y < image.height(); ++y) {
        const uint8_t* p = image.data() + static_cast<size_t>(y) * image.stride();
        for (int x = 0; x < image.width(); ++x, p += 4) {
            // Reorders RGBA bytes into an ARGB int: r 0x11, g 0x22, b 0x33, a 0xFF gives
            // 0xFF112233. Widening to uint32_t first keeps the alpha shift out of the sign bit of
            // int.
            const uint32_t packed = (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
            row[static_cast<size_t>(x)] = static_cast<jint>(packed);
        }
        // Row y starts at y * width, so row 2 of a 320 wide frame goes to index 640.
        env->SetIntArrayRegion(argb, y * image.width(), image.width(), row.data());
    }
    return JNI_TRUE;
}

JNIEXPORT jboolean JNICALL Java_com_vlx_android_vorlexaanimation_testhost_GLHost_writePng(JNIEnv* env, jclass,
                                                                                          jint id, jstring path) {
    std::lock_guard<std::mutex> guard(table().mutex);
    GLContext* context = findContext(id, "writePng");
    if (!context) return JNI_FALSE;
    // Declared after the guard, so the characters are released before the table unlocks, on each
    // return path.
    JavaChars chars(env, path);
    if (chars.isNull()) {
        std::fprintf(stderr, "VXGLHost: GLHost.writePng: no path\n");
        return JNI_FALSE;
    }
    return context->writePng(chars.get()) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_com_vlx_android_vorlexaanimation_testhost_GLHost_clear(JNIEnv*, jclass, jfloat r,
                                                                                       jfloat g, jfloat b, jfloat a) {
    return clearCurrent(false, 0, 0, 0, 0, r, g, b, a) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_com_vlx_android_vorlexaanimation_testhost_GLHost_clearRect(JNIEnv*, jclass, jint x,
                                                                                           jint y, jint width,
                                                                                           jint height, jfloat r,
                                                                                           jfloat g, jfloat b,
                                                                                           jfloat a) {
    EGLint surfaceHeight = 0;
    EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    // With no id to look up, the height comes from the surface current on this thread.
    if (surface == EGL_NO_SURFACE || !eglQuerySurface(eglGetCurrentDisplay(), surface, EGL_HEIGHT, &surfaceHeight)) {
        std::fprintf(stderr, "VXGLHost: GLHost.clearRect: no surface is current on this thread\n");
        return JNI_FALSE;
    }
    // glScissor rejects a negative size and keeps the old box, so the clear would hit the wrong
    // area.
    if (width < 0 || height < 0) {
        std::fprintf(stderr, "VXGLHost: GLHost.clearRect: negative size %d x %d\n", static_cast<int>(width),
                     static_cast<int>(height));
        return JNI_FALSE;
    }
    // Java counts rows from the top, the scissor box from the bottom.
    const long long bottom = static_cast<long long>(surfaceHeight) - y - height;
    // With a surface 240 high, y 10 and height 20 give bottom 210. A rectangle hanging off the
    // lower edge gives a negative bottom, which glScissor accepts: y 230 and height 20 give -10.
    // The sum is done in long long because extreme Java values would overflow int.
    if (bottom < INT_MIN || bottom > INT_MAX) return JNI_FALSE;
    return clearCurrent(true, x, static_cast<GLint>(bottom), width, height, r, g, b, a) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_testhost_GLHost_logCaptureBegin(JNIEnv*, jclass) {
    vxlog_capture_begin();
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_testhost_GLHost_logCaptureEnd(JNIEnv*, jclass) {
    vxlog_capture_end();
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_testhost_GLHost_logCaptureClear(JNIEnv*, jclass) {
    vxlog_capture_clear();
}

JNIEXPORT jobjectArray JNICALL Java_com_vlx_android_vorlexaanimation_testhost_GLHost_logCaptureLines(JNIEnv* env,
                                                                                                     jclass) {
    // A copy, so lines logged while the array is being built do not change its length.
    const std::vector<VorlexaTest::LogLine> lines = VorlexaTest::LogCapture::capturedLines();
    jclass stringClass = env->FindClass("java/lang/String");
    // A null from FindClass, NewObjectArray or NewString comes with a Java exception pending,
    // which is thrown once this native returns.
    if (!stringClass) return nullptr;
    jobjectArray result = env->NewObjectArray(static_cast<jsize>(lines.size()), stringClass, nullptr);
    env->DeleteLocalRef(stringClass);
    if (!result) return nullptr;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::u16string text = VorlexaTest::decodeUtf8(lines[i].formatted().c_str());
        // The length counts UTF-16 units, so a character beyond U+FFFF counts as two. NewString
        // takes it explicitly, so a U+0000 in the text does not end the string.
        jstring line = env->NewString(reinterpret_cast<const jchar*>(text.data()), static_cast<jsize>(text.size()));
        if (!line) {
            env->DeleteLocalRef(result);
            return nullptr;
        }
        env->SetObjectArrayElement(result, static_cast<jsize>(i), line);
        // The array keeps the string alive. Without this, each captured line would hold a local
        // reference until the native returns, and a long log could exhaust them.
        env->DeleteLocalRef(line);
    }
    return result;
}

JNIEXPORT void JNICALL Java_com_vlx_android_vorlexaanimation_testhost_GLHost_log(JNIEnv* env, jclass, jint priority,
                                                                                 jstring tag, jstring text) {
    JavaChars tagChars(env, tag);
    JavaChars textChars(env, text);
    // A null tag or text is logged as an empty string. The text goes out as modified UTF-8, which
    // decodeUtf8 turns back into the same Java string in logCaptureLines.
    __android_log_write(priority, tagChars.get(), textChars.get());
}

}  // extern "C"
