/*
 * Binds the saved switches, the sound manager and the voice manager, the last two through their
 * interfaces.
 */
#include "audio/SoundInstaller.h"

#include "audio/SoundManager.h"
#include "audio/SoundSavedSettings.h"
#include "audio/VoiceManager.h"
#include "engine/core/Container.h"

namespace wisp {

void SoundInstaller::Install(Container& container) {
    container.Bind<SoundSavedSettings>();
    container.Bind<SoundManager>().As<ISoundManager>();
    container.Bind<VoiceManager>().As<IVoiceManager>();
}

} // namespace wisp
