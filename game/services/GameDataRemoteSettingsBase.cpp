/*
 * Overwrites a settings object from JSON text and dumps it back to text, using the subclass's
 * Reflect for both directions. Init and SetJson both go through Overwrite, which reports whether
 * the text was accepted. SetJson runs the change callback on that answer.
 */
#include "services/GameDataRemoteSettingsBase.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Log.h"

namespace CorvaneSDKSlim {

void GameDataRemoteSettingsBase::Init(const std::optional<std::string>& i_JsonString,
                                      std::function<void()> i_OnValueChangedCallback) {
    LoadFromGameConfiguration();
    // Overwrite is called directly instead of SetJson, so loading runs no callback, not even one
    // left from an earlier Init.
    if (i_JsonString) Overwrite(*i_JsonString);
    m_OnValueChanged = std::move(i_OnValueChangedCallback);
}

void GameDataRemoteSettingsBase::SetJson(const std::string& i_Json) {
    if (Overwrite(i_Json) && m_OnValueChanged) m_OnValueChanged();
}

bool GameDataRemoteSettingsBase::Overwrite(const std::string& i_Json) {
    // With exceptions turned off, bad text comes back as a discarded value; "[1]" parses but is
    // refused because it is not an object.
    engine::Json parsed = engine::Json::parse(i_Json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        engine::log::Debug("remote settings: not a JSON object, ignored");
        return false;
    }
    // Reading stops at the first bad field; the fields read before it are put back, so a bad
    // text never leaves the settings half changed.
    engine::Json before;
    // The snapshot must be taken before the reader touches a field, as the restore below depends
    // on it.
    engine::Reflector writer(before, false, "remote settings", "");
    Reflect(writer);
    try {
        engine::Reflector reader(parsed, true, "remote settings", "", false);
        Reflect(reader);
        return true;
    } catch (const engine::AssetError& e) {
        engine::log::Debug("remote settings: {}; ignored", e.what());
        engine::Reflector restore(before, true, "remote settings", "", false);
        Reflect(restore);
        return false;
    }
}

std::string GameDataRemoteSettingsBase::Dump(int i_Indent) const {
    engine::Json j = engine::Json::object();
    engine::Reflector writer(j, false, "remote settings", "");
    // Reflect is non-const because it also reads into the fields; with a writer it copies them
    // out.
    const_cast<GameDataRemoteSettingsBase*>(this)->Reflect(writer);
    return j.dump(i_Indent);
}

std::string GameDataRemoteSettingsBase::SettingsJsonParsedPretty() const { return Dump(4); }

// An indent of -1 puts the whole dump on one line.
std::string GameDataRemoteSettingsBase::SettingsJsonParsedNonPretty() const { return Dump(-1); }

}  // namespace CorvaneSDKSlim
