/*
 * Asks once whether the library can be used, and holds back the services' calls until the answer
 * is yes. Each service subscribes to OnInitialized before it calls Init, because off Android the
 * answer comes within that very call.
 */
#include "services/analytics/backends/FirebaseController.h"

#include "engine/core/Core.h"
#include "engine/device/Application.h"
#include "engine/device/IAnalyticsLibrary.h"

namespace wisp {

void FirebaseController::Describe(Fields& fields) {
    fields.Injected(_application).Injected(_library);
}

void FirebaseController::Init() {
    if (std::exchange(_isInitializeStarted, true))
        return;
    if (_application->Platform() == RuntimePlatform::Android)
        _library->CheckDependencies({this, &FirebaseController::OnAnswer});
    else
        OnAnswer(true);
}

void FirebaseController::OnAnswer(bool available) {
    if (!available)
        return;
    // Set before the event is raised: the handlers use FirebaseInstance(), which is null while
    // this is false.
    _isInitialized = true;
    OnInitialized();
}

void AbstractFirebaseAppService::Describe(Fields& fields) {
    fields.Injected(_controller);
}

void AbstractFirebaseAppService::Initialize() {
    _controller->OnInitialized.Subscribe(this, &AbstractFirebaseAppService::InitializedHandler);
    _controller->Init();
    // Another service may have made the library ready before this one's turn.
    if (IsInitialized())
        InitializedHandler();
}

void AbstractFirebaseAppService::CheckAction(Action action) {
    _delayedCalls.push_back(std::move(action));
    if (IsInitialized())
        InitializedHandler();
}

void AbstractFirebaseAppService::InitializedHandler() {
    // The queue is swapped for an empty one before the loop, so an action that calls CheckAction
    // does not change the vector being walked, and a second run repeats nothing.
    for (const Action& action : std::exchange(_delayedCalls, {}))
        action(*_controller->FirebaseInstance());
}

} // namespace wisp
