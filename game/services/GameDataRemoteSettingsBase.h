#pragma once
// A settings object whose fields come from the game configuration and may then be overwritten
// from JSON text (a remote value). Subclasses list their fields in Reflect.
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Reflector;
}

namespace CorvaneSDKSlim {

class GameDataRemoteSettingsBase {
public:
    virtual ~GameDataRemoteSettingsBase() = default;

    // Fills the fields from the game configuration.
    virtual void LoadFromGameConfiguration() = 0;
    virtual void Reflect(engine::Reflector& r) = 0;

    // Loads from the game configuration, then overwrites from the JSON text when there is one.
    // The callback runs after each later change made through JSON.
    void Init(const std::optional<std::string>& i_JsonString, std::function<void()> i_OnValueChangedCallback);
    // Overwrites the fields named in the text. Text that does not parse, or that gives a field a
    // value of the wrong kind, changes nothing.
    void SetJson(const std::string& i_Json);

    std::string SettingsJsonParsedPretty() const;
    void SetSettingsJsonParsedPretty(const std::string& i_Json) { SetJson(i_Json); }
    std::string SettingsJsonParsedNonPretty() const;

private:
    bool Overwrite(const std::string& i_Json);
    std::string Dump(int i_Indent) const;

    std::function<void()> m_OnValueChanged;
};

}  // namespace CorvaneSDKSlim
