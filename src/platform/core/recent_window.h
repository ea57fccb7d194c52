#pragma once
#include <cstddef>
#include <deque>
#include <utility>

namespace gs {

// The most recent entries of a record that a long run would otherwise grow
// without end (log lines, played sounds): past `capacity` the oldest entry
// goes, and the number that went is kept so that reports can say they were cut.
template <class T>
class RecentWindow {
public:
    explicit RecentWindow(size_t capacity) : capacity_(capacity) {}

    void push(T entry) {
        if (capacity_ == 0) {
            ++dropped_;
            return;
        }
        if (entries_.size() == capacity_) {
            entries_.pop_front();
            ++dropped_;
        }
        entries_.push_back(std::move(entry));
    }
    void clear() {
        entries_.clear();
        dropped_ = 0;
    }

    const std::deque<T>& entries() const { return entries_; }
    size_t dropped() const { return dropped_; }  // entries that left the window, oldest first
    size_t capacity() const { return capacity_; }

private:
    size_t capacity_;
    std::deque<T> entries_;
    size_t dropped_ = 0;
};

}  // namespace gs
