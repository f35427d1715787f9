/*
 * Speaks one line at a time and keeps the others in a queue. A request is refused, queued or put
 * in place of the speaking line, and PlayNext then starts the front of the queue if nothing
 * speaks. The end of a line comes back through OnSpoken, which moves the queue on. A line leaves
 * _currentVoice before its callback runs, so the callback may ask for another.
 */
#include "audio/VoiceManager.h"

#include "audio/SoundManager.h"
#include "engine/core/Core.h"
#include "framework/scenes/LevelChanger.h"

namespace wisp {

void VoiceManager::Describe(Fields& fields) {
    fields.Injected(_levelChanger).Injected(_soundManager);
}

void VoiceManager::Initialize() {
    // The sound service subscribed earlier, so it has silenced the old scene before the next line starts.
    _levelChanger->OnStartLoad.Subscribe(this, [this] {
        StopCurrentVoice();
        PlayNext();
    });
}

void VoiceManager::PlayVoice(std::string_view key, std::string_view tag, Callback<> callback, int priority) {
    // A refused line still runs its callback, so its caller isn't left waiting.
    if ((_currentVoice && priority < _currentVoice->priority) || !_soundManager->IsClipExists(key)) {
        callback();
        return;
    }

    Voice voice{std::string(key), std::string(tag), std::move(callback), priority};
    if (_currentVoice && priority > _currentVoice->priority) {
        // The interrupted lines get their callbacks first. The new one then goes to the front,
        // ahead of any line that those callbacks queued.
        ClearQueue(true);
        StopCurrentVoice();
        _voicesQueue.push_front(std::move(voice));
    } else if (!_currentVoice || key != _currentVoice->key) {
        _voicesQueue.push_back(std::move(voice));
    }
    PlayNext();
}

void VoiceManager::StopCurrentVoiceAndQueue(bool withCallbacks) {
    ClearQueue(withCallbacks);
    StopCurrentVoice();
    PlayNext(); // Only a line that one of the callbacks asked for can be waiting.
}

void VoiceManager::ClearQueue(bool withCallbacks) {
    // The queue is emptied before the first callback, so a line that a callback adds is neither
    // lost nor walked over by this loop.
    for (const Voice& voice : std::exchange(_voicesQueue, {}))
        if (withCallbacks)
            voice.callback();
}

void VoiceManager::StopCurrentVoice() {
    if (const auto stopped = std::exchange(_currentVoice, std::nullopt)) {
        _soundManager->StopSound(SoundKeyType::key, stopped->key);
        stopped->callback();
    }
}

void VoiceManager::PlayNext() {
    if (_currentVoice || _voicesQueue.empty())
        return;
    _currentVoice = std::move(_voicesQueue.front());
    _voicesQueue.pop_front();
    _soundManager->PlayVoice(_currentVoice->key, _currentVoice->tag, {this, &VoiceManager::OnSpoken});
}

void VoiceManager::OnSpoken() {
    const auto spoken = std::exchange(_currentVoice, std::nullopt);
    // Starting the next line first makes a request from the callback wait behind it.
    PlayNext();
    if (spoken)
        spoken->callback();
}

} // namespace wisp
