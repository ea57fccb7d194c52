#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace gs {

class Behaviour;
class Log;
struct Time;

// Scheduled calls by operation name and waiting routines. Both hold a safe
// reference to their component and do nothing once it is gone.
class Scheduler {
public:
    Scheduler(const Time& time, Log& log) : time_(time), log_(log) {}
    ~Scheduler();

    void schedule(Behaviour& target, std::string operation, float seconds);
    RoutineId start(Behaviour& owner, Routine routine);
    void stop(RoutineId id);
    void stopAllOf(const Behaviour& owner);

    // Runs the calls that are due, in order of due time, then resumes the routines that are due.
    void runDueCalls();
    void resumeDueRoutines();

    size_t pendingCalls() const { return calls_.size(); }
    size_t runningRoutines() const { return routines_.size(); }

private:
    struct Call {
        Ref<Behaviour> target;
        std::string operation;
        double due;
        long frame;
        uint64_t order;
    };
    struct Running {
        RoutineId id;
        Ref<Behaviour> owner;
        const Behaviour* ownerAddress;
        Routine::Handle handle;
        double due = 0.0;
        bool realtime = false;
        long frame = 0;
        bool stopped = false;
        bool resuming = false;
    };
    // Resumes one routine; returns false when it finished (or failed).
    bool resume(Running& r);
    void plan(Running& r);
    void sweep();

    const Time& time_;
    Log& log_;
    std::vector<Call> calls_;
    std::vector<std::unique_ptr<Running>> routines_;
    uint64_t nextOrder_ = 0;
    RoutineId nextRoutine_ = 1;
    bool iterating_ = false;
};

}  // namespace gs
