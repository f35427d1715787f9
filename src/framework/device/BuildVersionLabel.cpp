/*
 * Fills a text label with the app's version and build details, once, on the first frame.
 */
#include "framework/device/BuildVersionLabel.h"

#include "engine/core/Core.h"
#include "engine/device/Application.h"
#include "engine/text/Label.h"
#include "framework/device/AppInfo.h"
#include "framework/neighbours/IContentService.h"
#include "framework/util/StringExtensions.h"

namespace wisp {

WISP_COMPONENT(BuildVersionLabel);

void BuildVersionLabel::Describe(Fields& fields) {
    fields.Required("textMesh", _textMesh)
        .Injected(_appInfo)
        .Injected(_application)
        .Injected(_contentService);
}

// Version 1.4.2 with a build type named "Release", version code 57 and a development build shows
// "v1.4.2r(57d)". Without build info the code is empty, which leaves "v1.4.2r(d)".
void BuildVersionLabel::OnFirstFrame() {
    // Only the first letter of the build type's name is shown, so types sharing an initial look
    // alike.
    const std::string flavour = ToLower(NameOf(_contentService->BuildType()).substr(0, 1));
    _textMesh->SetText(fmt::format("v{}{}({}{})", Application::Version(), flavour,
                                   _appInfo->AppInfoData().appVersionCode,
                                   _application->IsDevelopmentBuild() ? "d" : ""));
}

} // namespace wisp
