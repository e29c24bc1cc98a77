#pragma once
// The second configuration asset, shared by the services and the tools. At run time the game
// reads General (culture), RateUs, Analytics and AdsMediation; the other sections belong to
// editor-side tools and carry no settings here.
#include "framework/GeneralEditor.h"
#include "framework/SingletonScriptableObject.h"
#include "screens/RateUsEditor.h"
#include "services/AdsMediationEditor.h"
#include "services/AnalyticsEditor.h"

namespace CorvaneSDKSlim {

// Sections kept for the tools that own them (screenshots, remote-settings editing, shortcuts,
// syncing, version diffs); none holds a setting the running game reads.
struct ScreenshotsEditor {
    void Reflect(engine::Reflector&) {}
};
struct RemoteSettingsEditor {
    void Reflect(engine::Reflector&) {}
};
struct ShortcutsEditor {
    void Reflect(engine::Reflector&) {}
};
struct SyncEditor {
    void Reflect(engine::Reflector&) {}
};
struct VersionsDiffEditor {
    void Reflect(engine::Reflector&) {}
};

class GameSettings : public SingletonScriptableObject<GameSettings> {
public:
    static constexpr const char* kAssetName = "GameSettings";

    GeneralEditor General;
    ScreenshotsEditor Screenshots;
    AdsMediationEditor AdsMediation;
    RemoteSettingsEditor RemoteSettings;
    AnalyticsEditor Analytics;
    RateUsEditor RateUs;
    ShortcutsEditor Shortcuts;
    SyncEditor Sync;
    VersionsDiffEditor VersionsDiff;

    void Reflect(engine::Reflector& r);
};

}  // namespace CorvaneSDKSlim
