#pragma once

#include "framework/Nembril.h"

/// The kind of device that this program was built for, as a packaged resource numbers it. Main thread only.
namespace Nembril::Build::Platform {

inline constexpr int MissingPlatformFile = -2;
inline constexpr int Unknown = 0;
inline constexpr int iOS = 1;
inline constexpr int tvOS = 2;
inline constexpr int Android = 3;
inline constexpr int Amazon = 4;
inline constexpr int WSAPlayer = 5;
inline constexpr int Windows = WSAPlayer;
inline constexpr int macOS = 7;
inline constexpr int WindowsStandalone = 8;
inline constexpr int Linux = 9;
inline constexpr int WebGL = 10;
inline constexpr int SamsungTV = 11;
inline constexpr int Switch = 12;
inline constexpr std::array AllPlatforms{iOS,   tvOS,  Amazon,    Android, WSAPlayer, macOS, WindowsStandalone,
                                         Linux, WebGL, SamsungTV, Switch};

inline constexpr std::string_view PlatformFileResourcePath = "Core/BuildDefines/platformInfo";
/// Where editing tools keep the framework's resources.
inline constexpr std::string_view CoreResourcesPath = "Assets/Core/Resources/";

/// Reads the resource on first use, and again at each use for as long as it is missing.
int Current();
void ReloadCurrentPlatformFile();
std::string_view GetPlatformName(int platform);
std::string_view CurrentPlatformName();

/// For a tool that switches the platform.
inline Event<int> platformChanged;

}  // namespace Nembril::Build::Platform
