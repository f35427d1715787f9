#include "app/GlobalInstaller.h"

#include "ads/AdvertismentInstaller.h"
#include "ads/rules/AdsServices.h"
#include "app/CommonSubmoduleInstaller.h"
#include "app/KovaInstaller.h"
#include "audio/SoundInstaller.h"
#include "city/holiday/HolydayController.h"
#include "city/progress/LocationService.h"
#include "city/progress/RewardsController.h"
#include "city/progress/Settings.h"
#include "city/progress/User.h"
#include "city/progress/generators/Generator.h"
#include "debug_panel/DebugInstaller.h"
#include "engine/core/Container.h"
#include "framework/core/ArchitectureServicesInstaller.h"
#include "framework/device/network/InternetConnectionInstaller.h"
#include "framework/scenes/LevelChangerInstaller.h"
#include "framework/ui/popups/PopupsInstaller.h"
#include "kova/monetization/ContentServiceInstaller.h"
#include "localisation/GoogleSheetsLocalizationController.h"
#include "localisation/LocalizationInstaller.h"
#include "services/analytics/AnalyticsInstaller.h"
#include "services/analytics/WispEventsSender.h"
#include "services/analytics/backends/FirebaseAnalyticsService.h"
#include "services/analytics/backends/FirebaseCrashlyticsService.h"
#include "services/feedback/FeedbackInstaller.h"
#include "services/gate/ParentalControlInstaller.h"
#include "services/gate/WithoutParentalControl.h"
#include "services/push/PushInstallers.h"
#include "services/rate/RateController.h"

namespace wisp {

// Reads the template names from this object's fields, so a different load screen or panel has to
// be set before the call.
void GlobalInstaller::Install(Container& container) const {
    // Goes first, so that the file manager, the log and the priorities are in place before the
    // other installers run.
    CommonSubmoduleInstaller::Install(container);

    // The internet check
    InternetConnectionInstaller<WispInternetConnection>::Install(container);

    // Scene changes
    LevelChangerInstaller::Install(container, loadscreenTemplate);

    // Popups
    PopupsInstaller::Install(container, popupCameraTemplate);

    // Sound
    SoundInstaller::Install(container);

    // Localisation
    LocalizationInstaller<GoogleSheetsLocalizationController>::Install(container);

    // The build's flavour
    ContentServiceInstaller::InstallBindings(container);

    // Ads
    AdvertismentInstaller<AdvertismentController, WithOutConsent>::Install(container, false);

    // Remote data, mediation and cross-promotion
    KovaInstaller::Install(container, crosspromoCanvasTemplate);

    // Reminders
    LocalPushNotificationInstaller::Install<PushController, PushRequestChecker>(container);

    // Feedback
    FeedbackInstaller::Install<FeedbackController, FeedbackRequestChecker>(container);

    // Rating
    RateInstaller::Install(container, false);

    // Analytics and crash reports
    AnalyticsInstaller::Install<FirebaseAnalyticsService, WispEventsSender>(container);
    CrashlyticsInstaller::Install<FirebaseCrashlyticsService>(container);

    // The parental gate
    ParentalControlInstaller::Install<WithoutParentalControl>(container);

    // The debug panel
    DebugInstaller::Install(container, debugPanelTemplate);

    // The city's tuning, progress and cycles
    container.Bind<GameSettings::Settings>();
    // One binding answers for two interfaces. AdsServices takes its win counts through
    // ICompletedEventsCounter, so dropping that name here would leave the end-of-game rule without
    // its source.
    container.Bind<UserData::User>().As<IGameCycleCounter, ICompletedEventsCounter>();
    container.Bind<LocationService>().As<ILocationService>();
    // CommonBindExecutionOrder names none of the four city services, so among equals their place
    // in this list decides their turn: tuning, progress, locations, then the generator.
    container.Bind<Generators::Generator>();

    // The session and the save file
    ArchitectureServicesInstaller::Install(container);

    // The ads after a game
    container.Bind<AdsServices>().As<IAdsServices>();

    // Rewards
    container.Bind<RewardsController>();

    // Holidays
    HolydayInstaller::Install(container);
}

} // namespace wisp
