/*
 * Binds desktop implementations to the device interfaces that the game asks for. The paths of
 * their files hang on the data folder, so Application is resolved before the first binding.
 * Implementations without a view are bound directly, while the notice, the dialog and the ad card
 * come from templates and are bound as Eager.
 */
#include "platform/standins/StandInsInstaller.h"

#include "engine/core/Container.h"
#include "engine/device/Application.h"
#include "platform/standins/DesktopKeyboard.h"
#include "platform/standins/LinkNotice.h"
#include "platform/standins/RecordingAnalytics.h"
#include "platform/standins/RecordingNotifications.h"
#include "platform/standins/RecordingReview.h"
#include "platform/standins/RecordingUrlOpener.h"
#include "platform/standins/RecordingVibrator.h"
#include "platform/standins/WindowDialog.h"
#include "platform/standins/ads/ConsentStandIn.h"
#include "platform/standins/ads/DirectAdsStandIn.h"
#include "platform/standins/ads/MediatedAdsStandIn.h"
#include "platform/standins/ads/TestAdCard.h"

namespace wisp {

void StandInsInstaller::Install(Container& container) {
    // Application must already be bound in the container when this runs.
    const std::filesystem::path journals = container.Resolve<Application>().DataFolder() / "platform";
    container.Bind<RecordingAnalytics>(journals / "analytics.jsonl", journals / "crashes.jsonl")
        .As<IAnalyticsLibrary>();
    // The first file holds the current state and is replaced on each change; the second is the
    // journal, which is appended to.
    container.Bind<RecordingNotifications>(journals / "scheduled.json", journals / "notifications.jsonl")
        .As<INotificationCenter>();
    container.Bind<RecordingReview>(journals / "review.jsonl").As<IReviewManager>();
    container.Bind<RecordingUrlOpener>(journals / "urls.jsonl").As<IUrlOpener>();
    container.Bind<RecordingVibrator>(journals / "vibration.jsonl").As<IVibrator>();
    container.Bind<ConsentStandIn>(journals / "ads.jsonl").As<IConsentLibrary>();
    container.Bind<DirectAdsStandIn>(journals / "ads.jsonl").As<IDirectAdsLibrary>();
    container.Bind<MediatedAdsStandIn>(journals / "ads.jsonl").As<IMediatedAdsLibrary>();
    container.Instantiate("Device/SystemCamera");
    // It has no interface to be asked for by: it acts by listening to RecordingUrlOpener.
    container.Bind<LinkNotice>().FromTemplate("Device/LinkNotice").Eager();
    // In this order they get the back key.
    container.Bind<WindowDialog>().FromTemplate("Device/Dialog").As<INativeDialog>().Eager();
    container.Bind<TestAdCard>().FromTemplate("Device/TestAdCard").Eager();
    container.Bind<DesktopKeyboard>().As<IScreenKeyboard>();
}

} // namespace wisp
