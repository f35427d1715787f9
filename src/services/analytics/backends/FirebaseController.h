#pragma once

#include "engine/core/Service.h"

namespace wisp {

class Application;
class IAnalyticsLibrary;

/// Finds out, once in a run, whether the analytics library can be used.
class FirebaseController : public Service {
public:
    Event<> OnInitialized;

    void Describe(Fields& fields) override;

    /// Only the first call does anything.
    void Init();
    bool IsInitialized() const { return _isInitialized; }
    /// Null until it is ready.
    IAnalyticsLibrary* FirebaseInstance() const { return _isInitialized ? _library : nullptr; }

private:
    void OnAnswer(bool available);

    Application* _application = nullptr;
    IAnalyticsLibrary* _library = nullptr;
    bool _isInitializeStarted = false;
    bool _isInitialized = false;
};

/// A service whose calls into the library wait, in order, until it is ready.
class AbstractFirebaseAppService : public Service, public IInitializable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

    virtual bool IsInitialized() const { return _controller->IsInitialized(); }

protected:
    using Action = std::function<void(IAnalyticsLibrary&)>;

    void CheckAction(Action action);

private:
    void InitializedHandler();

    FirebaseController* _controller = nullptr;
    std::vector<Action> _delayedCalls;
};

} // namespace wisp
