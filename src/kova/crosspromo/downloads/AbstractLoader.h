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
    static constexpr float RetrySeconds = 5;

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

    /// The rest of the queue goes on meanwhile. However often it fails, one retry of it is pending.
    void RetryLater(const Operation& operation) {
        Task& retry = _retries[operation.Key()];
        retry.Stop();
        retry = After(RetrySeconds, [this, operation] {
            Enqueue(operation);
            LoadStart();
        });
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
    std::map<std::string, Task> _retries;
    bool _loadQueueActive = false;
};

} // namespace wisp::Crosspromo
