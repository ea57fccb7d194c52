#include "platform/core/component_index.h"

#include <atomic>

#include "platform/core/game_object.h"

namespace gs {

int nextTypeIndex() {
    static std::atomic<int> next{0};
    return next++;
}

namespace {
bool addedBefore(const Behaviour* x, const Behaviour* y) { return x->addedOrder() < y->addedOrder(); }
}  // namespace

void ComponentIndex::add(Behaviour& c) {
    // A scene adds many components of one type in a row: the last type saves hashing its name.
    const std::type_info& type = typeid(c);
    if (!lastType_ || *lastType_ != type) {
        std::unique_ptr<ComponentList>& list = byType_[std::type_index(type)];
        if (!list) {
            list = std::make_unique<ComponentList>();
            lists_.push_back(list.get());
        }
        lastType_ = &type;
        lastList_ = list.get();
    }
    c.typeList_ = lastList_;
    refresh(c);
}

void ComponentIndex::refresh(Behaviour& c) {
    if (!c.typeList_) return;
    ++c.typeList_->changes;
    const bool live = !c.destroyed() && c.enabled_ && c.owner_->activeInHierarchy();
    if (live == c.listed_) return;
    c.listed_ = live;
    std::vector<Behaviour*>& v = c.typeList_->live;
    if (live) {
        if (v.empty()) ++refills_;
        v.insert(std::upper_bound(v.begin(), v.end(), &c, addedBefore), &c);
    } else {
        v.erase(std::lower_bound(v.begin(), v.end(), &c, addedBefore));
    }
}

const std::vector<const ComponentList*>& ComponentIndex::matching(const void* key, Matcher matches) const {
    Query& q = queries_[key];
    if (q.listsSeen == lists_.size() && q.refillsSeen == refills_ && q.matches) return q.matching;
    q.matches = matches;
    for (; q.listsSeen < lists_.size(); ++q.listsSeen) q.untried.push_back(q.listsSeen);
    q.refillsSeen = refills_;
    // A type is tried on a component of it, so a list that is empty waits until it has one.
    std::erase_if(q.untried, [&](size_t i) {
        const ComponentList* list = lists_[i];
        if (list->live.empty()) return false;
        if (q.matches(*list->live.front())) q.matching.push_back(list);
        return true;
    });
    return q.matching;
}

}  // namespace gs
