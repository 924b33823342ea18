/*
 * Keeps one process-wide list of borrowed pointers, so a draw list must be removed before it is
 * destroyed.
 */
#include "engine/render/canvas_lists.h"

#include <algorithm>

namespace marrow {
namespace {
std::vector<const CanvasDrawList*>& Lists() {
    static std::vector<const CanvasDrawList*> lists;
    return lists;
}
}  // namespace

void CanvasLists::Add(const CanvasDrawList* list) {
    // A repeated add keeps the first place.
    if (std::find(Lists().begin(), Lists().end(), list) == Lists().end()) Lists().push_back(list);
}

void CanvasLists::Remove(const CanvasDrawList* list) {
    std::erase(Lists(), list);
}

std::vector<const CanvasDrawList*> CanvasLists::Sorted() {
    // Sorting a copy leaves the order of adding intact for later ties.
    std::vector<const CanvasDrawList*> lists = Lists();
    std::stable_sort(lists.begin(), lists.end(), [](const CanvasDrawList* a, const CanvasDrawList* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return lists;
}

}  // namespace marrow
