#ifndef VORLEXA_ANIMATION_VXSPRITEANIMATION_H
#define VORLEXA_ANIMATION_VXSPRITEANIMATION_H

#include "Animation/VXAnimation.h"

namespace VorlexaAnimation {

class VXImage;

// Plays a sprite sheet on the target slide: every frame points the slide's
// texture region at one cell of the sheet's grid, chosen by the eased
// fraction.  Cells are numbered row by row from the top left.
class VXSpriteAnimation : public VXAnimation {
public:
    enum PlayType : int {
        PLAY_ALL_FRAMES = 0,
        PLAY_INTERVAL = 1,  // any value other than 0 plays the interval
    };

    explicit VXSpriteAnimation(PlayType playType);
    ~VXSpriteAnimation() override;

    // Null when memory runs out.
    static VXSpriteAnimation* create(PlayType playType);
    // The same, with its sheet (not owned) and the pixels of one cell.
    static VXSpriteAnimation* create(PlayType playType, VXImage* image, int frameWidth, int frameHeight);

    void update(unsigned int& now) override;
    void calculateAndApply(const float& fraction) override;
    VXAnimation* clone() override;
    void print() override;

    // Not owned. Freed under the animation, the sheet is forgotten (forgetImage).
    void setImage(VXImage* image);
    VXImage* getImage() const;
    // GL thread, when the image is freed (the image-free message): every sprite
    // animation that has it as its sheet has none from then on, and refuses to
    // play as without one. Reaches every live sprite animation: never on the frame path.
    static void forgetImage(const VXImage* image);
    // Pixels of one cell.
    void setFrameInfo(int frameWidth, int frameHeight);
    // First and last frame index played with PLAY_INTERVAL; start above end plays backwards.
    void setPlayInterval(int startFrame, int endFrame);
    // Sets the grid up and gives the slide the sheet; false (and an ERROR
    // line) while the sizes, the interval, the image or the slide do not allow it.
    bool initialize();

    // The animation copy and the sheet settings; the grid is set up afresh.
    void copy(const VXSpriteAnimation& source);

    int getCurrentFrame() const { return mCurrentFrame; }
    int getRows() const { return mRows; }
    int getColumns() const { return mColumns; }
    bool isInitialized() const { return mInitialized; }

private:
    PlayType mPlayType;
    // Under the lock of the list of live sprite animations: forgetImage changes it
    // on the GL thread while Java's threads clone the animation.
    VXImage* mImage;
    int mFrameWidth;
    int mFrameHeight;
    int mStartFrame;
    int mEndFrame;
    int mCurrentFrame;
    int mRows;
    int mColumns;
    bool mInitialized;
};

}  // namespace VorlexaAnimation

#endif
