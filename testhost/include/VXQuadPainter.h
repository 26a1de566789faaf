// Fills rectangles with one colour through a tiny GLES2 program: enough for
// tests of the host and for the placeholder demo, independent of the engine.
#ifndef VORLEXA_TESTHOST_VXQUADPAINTER_H
#define VORLEXA_TESTHOST_VXQUADPAINTER_H

namespace VorlexaTest {

class QuadPainter {
public:
    QuadPainter() = default;
    // Deletes the program only while the context it was made in is current.
    ~QuadPainter();
    QuadPainter(const QuadPainter&) = delete;
    QuadPainter& operator=(const QuadPainter&) = delete;

    // Compiles the program in the current context; errors go to stderr.
    bool init();
    void release();
    bool isReady() const { return mProgram != 0; }

    // Both leave the painter's program bound and vertex attribute 0 disabled;
    // blending, viewport and scissor are the caller's.
    // Normalised device coordinates: GL's own convention, y up.
    void fillNdc(float left, float bottom, float right, float top, float r, float g, float b, float a);
    // Pixels of a viewport of that size: origin at the top left, y down.
    void fillPixels(float x, float y, float width, float height, int viewWidth, int viewHeight, float r, float g,
                    float b, float a);

private:
    unsigned mProgram = 0;
    int mColorLocation = -1;
    void* mContext = nullptr;  // the EGLContext the program belongs to
};

}  // namespace VorlexaTest

#endif
