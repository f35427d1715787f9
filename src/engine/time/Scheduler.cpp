/*
 * Keeps started routines in a list and runs them in turn. One counts as ended when its life is
 * over, be it through its owner, Stop or its own return; Sweep then frees it.
 */
#include "engine/time/Scheduler.h"

namespace wisp {

struct TaskState {
    Lifetime life;
    Routine routine;
};

void Task::Stop() const {
    // Only marks it: a routine may stop itself, and its frame must outlast that.
    if (const auto state = _state.lock())
        state->life = {};
}

bool Task::IsRunning() const {
    const auto state = _state.lock();
    return state && state->life.IsAlive();
}

Task Scheduler::Start(const Owner& owner, Routine routine) {
    const auto task = std::make_shared<TaskState>(TaskState{owner.Life(), std::move(routine)});
    _tasks.push_back(task);
    Run(*task, false);
    return Task(task);
}

void Scheduler::Update(bool endOfFrame) {
    // The count is fixed, as Start has already run what is added meanwhile; indices survive the
    // list's growth.
    for (size_t i = 0, count = _tasks.size(); i < count; ++i)
        Run(*_tasks[i], endOfFrame);
    Sweep();
}

void Scheduler::Sweep() {
    // Freed only once the list is whole again: a local variable's destructor may start a routine.
    std::vector<std::shared_ptr<TaskState>> ended;
    for (auto& task : _tasks)
        if (!task->life.IsAlive())
            ended.push_back(std::move(task));
    std::erase(_tasks, nullptr);
}

void Scheduler::Run(TaskState& task, bool endOfFrame) {
    if (task.routine.Run(task.life, _clock, endOfFrame))
        task.life = {};
}

} // namespace wisp
