/*
 * Runs delayed operations and coroutines against the game clock. Calls and routines are stored
 * with a due time and the frame they were planned in, and a later frame's pass picks up those that
 * are due. A routine is resumed, then planned again from the request it left in its promise, until
 * it finishes, fails or is stopped. Stopping only sets a flag; sweep() does the freeing when no
 * pass is running.
 */
#include "platform/core/scheduler.h"

#include <algorithm>

#include "platform/core/behaviour.h"
#include "platform/core/guard.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/component_registry.h"

namespace gs {

// The handles were released from their Routine owners, so they must be destroyed by hand here.
Scheduler::~Scheduler() {
    for (auto& r : routines_)
        if (r->handle) r->handle.destroy();
}

void Scheduler::schedule(Behaviour& target, std::string operation, float seconds) {
    calls_.push_back({Ref<Behaviour>(&target), std::move(operation), time_.time + seconds, time_.frameCount, nextOrder_++});
}

void Scheduler::runDueCalls() {
    // Even a delay of 0 waits for a later frame. Scheduled in frame 10 at time 2.0 with 0.5 s, a
    // call runs in the first frame after 10 whose time is within the tolerance of 2.5.
    auto waiting = [&](const Call& c) { return c.frame >= time_.frameCount || c.due > time_.time + kDueTolerance; };
    auto firstDue = std::stable_partition(calls_.begin(), calls_.end(), waiting);
    // Due calls leave calls_ before any of them runs, so an operation may schedule more without
    // disturbing the loop below.
    std::vector<Call> due(std::make_move_iterator(firstDue), std::make_move_iterator(calls_.end()));
    calls_.erase(firstDue, calls_.end());
    std::stable_sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& c : due) {
        Behaviour* target = c.target.get();
        if (!target) continue;
        bool found = true;
        guarded(*target, c.operation.c_str(), [&] { found = invokeOperation(*target, c.operation); });
        if (!found) log_.warning("SCHEDULER: {} has no operation '{}'", componentTypeName(*target), c.operation);
    }
}

RoutineId Scheduler::start(Behaviour& owner, Routine routine) {
    auto r = std::make_unique<Running>();
    r->id = nextRoutine_++;
    r->owner = Ref<Behaviour>(&owner);
    r->ownerAddress = &owner;
    r->handle = routine.release();
    // Ids count up from 1, so 0 can stand for a routine that was never started.
    if (!r->handle) return 0;
    Running& running = *routines_.emplace_back(std::move(r));
    const RoutineId id = running.id;
    // Like a call, the routine runs at once until its first wait.
    if (resume(running)) plan(running);
    sweep();
    return id;
}

bool Scheduler::resume(Running& r) {
    r.resuming = true;
    r.handle.resume();
    r.resuming = false;
    if (auto error = r.handle.promise().error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            log_.error("SCHEDULER: a routine of {} failed: {}", r.owner ? componentTypeName(*r.owner) : "?", e.what());
        } catch (...) {
            log_.error("SCHEDULER: a routine failed");
        }
        r.stopped = true;
    }
    if (r.handle.done()) r.stopped = true;
    return !r.stopped;
}

void Scheduler::plan(Running& r) {
    const WaitRequest& w = r.handle.promise().request;
    r.frame = time_.frameCount;
    r.realtime = w.kind == WaitRequest::Kind::Realtime;
    // The wait counts from the clock at this resume, not from the previous due time: wait(0.5)
    // reached at 3.0 is due at 3.5. For NextFrame only the frame check in resumeDueRoutines holds
    // the routine back.
    const double now = r.realtime ? time_.unscaledTime : time_.time;
    r.due = w.kind == WaitRequest::Kind::NextFrame ? now : now + w.seconds;
}

void Scheduler::resumeDueRoutines() {
    // Index loop: routines started while resuming are appended and wait for the next frame.
    const size_t count = routines_.size();
    // Keeps sweep() from erasing entries while the loop indexes them. The entries are held by
    // pointer, so r stays valid when a resumed routine starts another and routines_ grows.
    iterating_ = true;
    for (size_t i = 0; i < count; ++i) {
        Running& r = *routines_[i];
        if (r.stopped) continue;
        if (!r.owner) {
            r.stopped = true;
            continue;
        }
        const double now = r.realtime ? time_.unscaledTime : time_.time;
        if (r.frame >= time_.frameCount || now + kDueTolerance < r.due) continue;
        if (resume(r)) plan(r);
    }
    iterating_ = false;
    sweep();
}

void Scheduler::stop(RoutineId id) {
    for (auto& r : routines_)
        if (r->id == id) r->stopped = true;
    sweep();
}

// Matches by address because World::end calls this after marking the component destroyed, when a
// reference to it already reads empty.
void Scheduler::stopAllOf(const Behaviour& owner) {
    for (auto& r : routines_)
        if (r->ownerAddress == &owner) r->stopped = true;
    sweep();
}

void Scheduler::sweep() {
    if (iterating_) return;
    // A routine that stops itself (its object deactivated while it runs) is freed once it has suspended.
    std::erase_if(routines_, [](const std::unique_ptr<Running>& r) {
        if (!r->stopped || r->resuming) return false;
        r->handle.destroy();
        return true;
    });
}

}  // namespace gs
