/*
 * Keeps two maps from engine objects to handle-table ids: from a slide to the id of the model it
 * shows, and from a shared model to its one id. For a slide, admit enters the new model in the
 * table first, and shown then puts that id in the map and retires the one it replaces. One mutex
 * guards both maps.
 */
#include "Bindings/VXSceneNodeHandles.h"

#include <mutex>
#include <unordered_map>

#include "Bindings/VXHandleTable.h"

namespace VorlexaAnimation {

namespace {

struct NodeIds {
    std::mutex mutex;  // natives of several application threads; a leaf lock
    std::unordered_map<const VXSlide*, int32_t> bySlide;
    std::unordered_map<const VXSceneNode*, int32_t> shared;
};

NodeIds& nodeIds() {
    // Never destroyed, as the engine's singletons.
    static NodeIds* const ids = new NodeIds();
    return *ids;
}

// The node itself belongs to its scene (or to the model cache).
void keep(VXSceneNode*) {}

// Never waits: called under "RenderPartMainLock".
void retire(int32_t id) {
    if (id == VXHandleTable::NO_HANDLE) return;
    VXHandleTable::getInstance()->discard<VXSceneNode, &keep>(id, VXHandleTable::SCENE_NODE, "VXSceneNodeHandles");
}

}  // namespace

bool VXSceneNodeHandles::SlideModel::admit(VXSceneNode* model) {
    mId = VXHandleTable::getInstance()->add(model, VXHandleTable::SCENE_NODE);
    return mId != VXHandleTable::FAILED_HANDLE;
}

void VXSceneNodeHandles::SlideModel::shown(VXSlide* slide, VXSceneNode* model) {
    setSlideModel(slide, model != nullptr ? mId : VXHandleTable::NO_HANDLE);
}

void VXSceneNodeHandles::setSlideModel(VXSlide* slide, int32_t id) {
    int32_t previous = VXHandleTable::NO_HANDLE;
    {
        NodeIds& ids = nodeIds();
        std::lock_guard<std::mutex> guard(ids.mutex);
        auto found = ids.bySlide.find(slide);
        if (found != ids.bySlide.end()) {
            previous = found->second;
            ids.bySlide.erase(found);
        }
        // Id 0 is not stored: a slide without a model has no entry, so the next change finds
        // nothing to retire.
        if (id != VXHandleTable::NO_HANDLE) ids.bySlide.emplace(slide, id);
    }
    retire(previous);
}

int32_t VXSceneNodeHandles::addSharedModel(VXSceneNode* root) {
    NodeIds& ids = nodeIds();
    // Held over both the search and the add, so that two threads asking for one model cannot each
    // give it an id.
    std::lock_guard<std::mutex> guard(ids.mutex);
    auto found = ids.shared.find(root);
    if (found != ids.shared.end()) return found->second;
    const int32_t id = VXHandleTable::getInstance()->add(root, VXHandleTable::SCENE_NODE);
    // A failed add is not remembered, so a later call tries again.
    if (id != VXHandleTable::FAILED_HANDLE) ids.shared.emplace(root, id);
    return id;
}

}  // namespace VorlexaAnimation
