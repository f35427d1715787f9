/*
 * Looks sounds up by key in a table read at creation and plays each on a player taken from a pool.
 * Stops and volume changes go out as events, which the players in use match against their own key,
 * tag or group. Clips are cached per entry: they are loaded at the end of a load for the scenes
 * that list them, or else on first use. They are dropped when a scene that does not list them
 * starts to load, and reloaded when the language changes.
 */
#include "audio/SoundManager.h"

#include "audio/SoundItemPoolObject.h"
#include "audio/SoundSavedSettings.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Core.h"
#include "framework/neighbours/IAssetBundleHolder.h"
#include "framework/neighbours/ILocalizationController.h"
#include "framework/scenes/LevelChanger.h"
#include "framework/util/GenericPool.h"
#include "framework/util/StringExtensions.h"

namespace wisp {

namespace {

constexpr std::string_view PlayerTemplatePath = "Sounds/SoundItemPoolObject";
constexpr int InitialPlayers = 5;
// The slashes are part of the match, so the same letters inside a file name are left alone.
constexpr std::string_view LanguagePlaceholder = "/ru/";

bool IsPreloadedFor(const SoundItem& item, LevelId level) {
    return std::ranges::count(item.scenes, level) > 0;
}

} // namespace

// Both are defined here because the header only forward-declares GenericPool, and the unique_ptr
// needs the complete type to destroy it.
SoundManager::SoundManager() = default;
SoundManager::~SoundManager() = default;

void SoundManager::Describe(Fields& fields) {
    fields.Injected(_mixer)
        .Injected(_resources)
        .Injected(_files)
        .Injected(_localizationController)
        .Injected(_levelChanger)
        .Injected(_savedSettings)
        .Injected(_voiceManager)
        .InjectedIfBound(_assetBundleHolder);
}

void SoundManager::OnCreate() {
    // Of two entries with one key, the first holds.
    for (const SoundItem& item : SoundConfigLoader::LoadConfig(*_files))
        if (!item.soundId.empty())
            _sounds.try_emplace(item.soundId, Entry{item});

    Object& player = Instantiate(PlayerTemplatePath, &GetObject());
    _soundItemPool = std::make_unique<GenericPool<SoundItemPoolObject>>(player, InitialPlayers, GetObject());
    _mixer->LoadGroups(*_resources, MasterMixerPath);
}

void SoundManager::OnActivate() {
    Listen(_localizationController->OnLocalizationChange, &SoundManager::LocalizationChangeHandler);
    Listen(_levelChanger->OnStartLoad, &SoundManager::StartLoadHandler);
    Listen(_levelChanger->OnEndLoad, &SoundManager::EndLoadHandler);
}

void SoundManager::PlaySound(std::string_view key, SoundGroup group, std::string_view tag, bool isLoop,
                             bool dontDestroyOnLoad, Callback<> callback) {
    // An unknown key is ignored without a warning, and its callback is dropped.
    if (const auto sound = _sounds.find(key); sound != _sounds.end())
        _soundItemPool->GetObjectFromPool().Play(sound->second.item, group, tag, isLoop, dontDestroyOnLoad,
                                                 std::move(callback));
}

void SoundManager::PlaySfx(std::string_view key, std::string_view tag, Callback<> callback, bool isLoop,
                           bool dontDestroyOnLoad) {
    PlaySound(key, SoundGroup::Sfx, tag, isLoop, dontDestroyOnLoad, std::move(callback));
}

void SoundManager::PlayVoice(std::string_view key, std::string_view tag, Callback<> callback) {
    PlaySound(key, SoundGroup::Voice, tag, /*isLoop=*/false, /*dontDestroyOnLoad=*/false,
              std::move(callback));
}

void SoundManager::PlayMusic(std::string_view key) {
    PlaySound(key, SoundGroup::Music, MusicTag, /*isLoop=*/true, /*dontDestroyOnLoad=*/false, nullptr);
}

void SoundManager::StopSound(SoundKeyType keyType, std::string_view key, float seconds) {
    OnStopSound(keyType, key, seconds);
}

void SoundManager::StopSoundGroup(SoundGroup group) {
    // This only warns; the group is stopped all the same.
    if (group == SoundGroup::Voice)
        LogWarning("Для остановки группы звуков Voice используейте функционал VoiceManager");
    OnStopSoundGroup(group);
}

void SoundManager::ChangeSoundVolume(SoundKeyType keyType, std::string_view key, float volume,
                                     float seconds) {
    OnChangeSoundVolume(keyType, key, volume, seconds);
}

bool SoundManager::GetSoundGroupState(SoundGroup group) const {
    return _savedSettings->IsEnabled(group);
}

void SoundManager::SetSoundGroupState(SoundGroup group, bool state) {
    _savedSettings->SetEnabled(group, state);
    // The settings have already updated the mixer. The event makes the group's active players set
    // their own volume to match.
    OnChangeSoundGroupState(group, state);
}

bool SoundManager::SwitchSoundGroupState(SoundGroup group) {
    SetSoundGroupState(group, !GetSoundGroupState(group));
    // Read back rather than negated, because the settings ignore a change to a value that is no
    // group and go on answering true.
    return GetSoundGroupState(group);
}

bool SoundManager::IsPlayedTag(std::string_view tag) const {
    return std::ranges::any_of(_soundItemPool->GetAllActiveObjects(),
                               [tag](const auto& player) { return player->SoundTag() == tag; });
}

bool SoundManager::IsPlayedGroup(SoundGroup group) const {
    // Players of a group that is switched off still count, since they stay active at volume 0.
    return std::ranges::any_of(_soundItemPool->GetAllActiveObjects(),
                               [group](const auto& player) { return player->Group() == group; });
}

float SoundManager::GetClipLength(std::string_view key) {
    // A sound in use is measured by the clip on its player, which works even after the cache has
    // dropped that clip.
    if (const SoundItemPoolObject* player = GetActiveSound(key))
        return player->ClipLength();
    const Clip clip = GetClip(key);
    return clip ? clip->Length() : 0;
}

bool SoundManager::IsClipExists(std::string_view key) {
    return GetClip(key) != nullptr;
}

void SoundManager::StartLoadHandler(LevelId nextLevel) {
    // The list is copied because ReleaseObject hands the player back to the pool, which would
    // alter the active list during the loop.
    for (const auto& player : std::vector(_soundItemPool->GetAllActiveObjects()))
        if (!player->DontDestroyOnLoad())
            player->ReleaseObject();

    // Clips that the next scene preloads are kept, which saves loading them again. Clearing the
    // shared pointer gives up only the cache's own share of the clip.
    for (auto& [key, sound] : _sounds)
        if (!IsPreloadedFor(sound.item, nextLevel))
            sound.clip = nullptr;
}

void SoundManager::EndLoadHandler(LevelId level) {
    // Clips that survived StartLoadHandler, or were loaded on demand since, are skipped.
    for (auto& [key, sound] : _sounds)
        if (!sound.clip && IsPreloadedFor(sound.item, level))
            sound.clip = LoadAudioClip(sound.item);
}

void SoundManager::LocalizationChangeHandler() {
    _voiceManager->StopCurrentVoiceAndQueue(true);
    // Only cached clips are reloaded; the rest take the new language when they are next loaded,
    // because GetPath reads the current one each time.
    for (auto& [key, sound] : _sounds)
        if (sound.clip)
            sound.clip = LoadAudioClip(sound.item);
}

SoundManager::Clip SoundManager::GetClip(std::string_view key) {
    const auto found = _sounds.find(key);
    if (found == _sounds.end())
        return nullptr;
    Entry& sound = found->second;
    // A failed load is not remembered: the entry stays null, and the next call tries again.
    if (!sound.clip)
        sound.clip = LoadAudioClip(sound.item);
    return sound.clip;
}

SoundManager::Clip SoundManager::LoadAudioClip(const SoundItem& item) const {
    // A resource path wins whenever it is set, and a failed load from it does not fall back to the
    // bundle. The bundle holder is injected only if bound, hence the null check below.
    if (!item.clipResourcesPath.empty())
        return AudioClip::Load(*_resources, GetPath(item.clipResourcesPath));
    if (!item.clipAssetBundlePath.empty() && _assetBundleHolder)
        return _assetBundleHolder->LoadAudioClip(GetPath(item.clipAssetBundlePath));
    return nullptr;
}

std::string SoundManager::GetPath(const std::string& path, bool withDefaultLanguage) const {
    const std::string& language = withDefaultLanguage ? _localizationController->DefaultLanguageCode()
                                                      : _localizationController->CurrentLanguageCode();
    // With "en" as the current language, "Voice/ru/hello" becomes "Voice/en/hello". A path without
    // the placeholder comes back unchanged.
    return ReplaceAll(path, LanguagePlaceholder, fmt::format("/{}/", language));
}

SoundItemPoolObject* SoundManager::GetActiveSound(std::string_view key) const {
    // If several players share the key, the first in the pool's order is the answer.
    for (const auto& player : _soundItemPool->GetAllActiveObjects())
        if (player->SoundKey() == key)
            return player.Get();
    return nullptr;
}

void SoundManager::ReleaseSound(SoundItemPoolObject& player) {
    // Reached through the player's ReleaseObject, which first clears its tweens, callback and
    // clip. Calling this directly would pool a player that still holds them.
    _soundItemPool->ReleaseObject(player);
}

} // namespace wisp
