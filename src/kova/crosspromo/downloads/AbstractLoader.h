#pragma once

#include "engine/core/Service.h"

#include <algorithm>
#include <deque>
#include <map>

namespace wisp::Crosspromo {

/// A queue that downloads one thing at a time. An operation's `Key()` tells it from the others.
template <class Operation>
class AbstractLoader : public Service {
public:
    /// The wait before the first retry of an operation. It doubles with each retry that fails, up to the
    /// longest.
    static constexpr float RetrySeconds = 5;
    static constexpr float LongestRetrySeconds = 320;

    /// What is in flight, or waits for its retry, goes on.
    void ResetQueue() { _loadQueue.clear(); }
    void SetQueueState(bool active) {
        if (active)
            LoadStart();
        else
            _loadQueueActive = false;
    }

protected:
    /// False to skip the operation. Otherwise LoadNext is to be called when it is over, in a later frame.
    virtual bool LoadOperation(const Operation& operation) = 0;

    /// One that is waiting already keeps its place.
    void Enqueue(Operation operation, bool first = false) {
        if (std::ranges::find(_loadQueue, operation.Key(), &Operation::Key) == _loadQueue.end())
            _loadQueue.insert(first ? _loadQueue.begin() : _loadQueue.end(), std::move(operation));
    }

    /// The rest of the queue goes on meanwhile. However often it fails, one retry of it is pending; a failure
    /// while that waits starts its wait again.
    void RetryLater(const Operation& operation) {
        Retry& retry = _retries[operation.Key()];
        if (!retry.task.IsRunning())
            retry.seconds =
                retry.seconds > 0 ? std::min(2 * retry.seconds, LongestRetrySeconds) : RetrySeconds;
        retry.task.Stop();
        retry.task = After(retry.seconds, [this, operation] {
            Enqueue(operation);
            LoadStart();
        });
    }
    /// The next failure waits the shortest time again.
    void Succeeded(const Operation& operation) {
        if (const auto found = _retries.find(operation.Key()); found != _retries.end()) {
            found->second.task.Stop();
            _retries.erase(found);
        }
    }

    void LoadStart() {
        if (!_loadQueueActive)
            LoadNext();
    }

    void LoadNext() {
        _loadQueueActive = false;
        while (!_loadQueueActive && !_loadQueue.empty()) {
            const Operation operation = std::move(_loadQueue.front());
            _loadQueue.pop_front();
            _loadQueueActive = LoadOperation(operation);
        }
    }

private:
    std::deque<Operation> _loadQueue;
    struct Retry {
        Task task;
        /// What the last wait was.
        float seconds = 0;
    };

    std::map<std::string, Retry> _retries;
    bool _loadQueueActive = false;
};

} // namespace wisp::Crosspromo
