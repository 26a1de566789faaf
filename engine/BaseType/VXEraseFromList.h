#ifndef VORLEXA_BASETYPE_VXERASEFROMLIST_H
#define VORLEXA_BASETYPE_VXERASEFROMLIST_H

#include <cstddef>
#include <vector>

namespace VorlexaAnimation {

// Takes item out of the list, which holds it at most once (a child list);
// false when it is not there. The search runs from both ends at
// once, so it costs no more than the erase behind it: a child list emptied
// from either end stays linear.
template <typename T>
bool eraseFromList(std::vector<T*>& list, const T* item) {
    size_t front = 0;
    size_t back = list.size();
    while (front < back) {
        if (list[front] == item) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(front));
            return true;
        }
        --back;
        if (list[back] == item) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(back));
            return true;
        }
        ++front;
    }
    return false;
}

}  // namespace VorlexaAnimation

#endif
