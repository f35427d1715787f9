#pragma once

#include "engine/base/ContentError.h"
#include "engine/base/Event.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace wisp {

class AppSettings;

enum class RuntimePlatform { Android, IPhone, Desktop };
enum class Reachability { None, Carrier, Local };

/// The app as the device knows it.
class Application {
public:
    static constexpr std::string_view Identifier = "com.velmora.wisp";
    static constexpr std::string_view ProductName = "Wisp";
    static constexpr std::string_view EngineVersion = "Wisp engine 1.0";

    /// With true when the app goes to the background, and with false when it is back.
    Event<bool> OnPause;
    /// While everything still exists.
    Event<> OnQuit;
    /// With its message, as an exception leaves a frame and before it ends the app.
    Event<std::string_view> OnUncaughtException;
    /// A resource was missing or malformed, and the game goes on without it.
    Event<const ContentError&> OnContentError;

    Application(const AppSettings& settings, std::filesystem::path dataFolder, std::string deviceLocale)
        : _settings(settings), _dataFolder(std::move(dataFolder)), _deviceLocale(std::move(deviceLocale)) {}

    static std::string_view Version();
    RuntimePlatform Platform() const;
    bool IsDevelopmentBuild() const;
    Reachability NetworkReachability() const;
    /// The language with its region, if it has one: "pt-BR".
    std::string Locale() const;
    /// The bare language: "pt".
    std::string Language() const;
    const std::filesystem::path& DataFolder() const { return _dataFolder; }

    bool IsPaused() const { return _paused; }

    /// The app ends after this frame.
    void Quit() { _quitting = true; }
    void CancelQuit() { _quitting = false; }
    bool IsQuitting() const { return _quitting; }

private:
    friend class Engine;

    const AppSettings& _settings;
    std::filesystem::path _dataFolder;
    std::string _deviceLocale;
    bool _paused = false;
    bool _quitting = false;
};

} // namespace wisp
