// A scene node that counts its deletions, so a test can see who deletes a node.
#ifndef VORLEXA_TESTS_MODEL_VXCOUNTEDNODE_H
#define VORLEXA_TESTS_MODEL_VXCOUNTEDNODE_H

#include "Model/VXSceneNode.h"

namespace VorlexaTest {

class CountedNode : public VorlexaAnimation::VXSceneNode {
public:
    explicit CountedNode(int* deletions) : mDeletions(deletions) {}
    ~CountedNode() override { ++*mDeletions; }

private:
    int* mDeletions;
};

}  // namespace VorlexaTest

#endif
