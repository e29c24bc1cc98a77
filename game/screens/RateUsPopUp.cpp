/*
 * Decides whether a level may ask for a rating, shows the canvas, and turns the answer into a
 * stored flag, an analytics event and possibly a store page. SetRefs binds the children once and
 * applies the selected schema; OnEnable wires the buttons at each showing and OnDisable resets
 * them. The rating has no field of its own: the sprites on the star images are the state, written
 * by SetStars and read back by NumberOfStars and IsFiveStars. Two PlayerPrefs keys carry the
 * decision to ask across sessions.
 */
#include "screens/RateUsPopUp.h"

#include <algorithm>

#include "engine/assets/Reflector.h"
#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "framework/GameSettings.h"
#include "framework/Managers.h"
#include "services/AnalyticsManager.h"
#include "ui/ChildRefs.h"
#include "ui/ExtendedButton.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::RateUsPopUp)

namespace CorvaneSDKSlim {
namespace {
AnalyticsManager* RateUsAnalytics() {
    return Managers::IsInstanceNull() ? nullptr : Managers::Instance()->Analytics;
}

// Without GameSettings the built-in defaults apply: levels 6, 15 and 25, asked at level complete.
const RateUsEditor& RateUsSettings() {
    static const RateUsEditor s_Defaults;
    const GameSettings* settings = GameSettings::Instance();
    return settings ? settings->RateUs : s_Defaults;
}

// Null can mean an unset reference or a name that is not registered; ApplySchema tells the two
// apart with IsSet.
std::shared_ptr<const engine::Sprite> RateUsSprite(const engine::SpriteRef& i_Ref) {
    return i_Ref.IsSet() ? engine::SpriteRegistry::Find(i_Ref.name) : nullptr;
}

// A store package name: letters, digits, dots and underscores, nothing an address could misread.
bool IsPlainStorePackageName(const std::string& i_Id) {
    // The empty identifier needs its own test because all_of is true on an empty range. For
    // example "a.b_1" passes, while "a&b" fails.
    return !i_Id.empty() && std::all_of(i_Id.begin(), i_Id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
    });
}
}  // namespace

void RateUsPopUp::Reflect(engine::Reflector& r) {
    r("Schemas", Schemas)("SelectedSchema", SelectedSchema)("StarsOnByDefault", StarsOnByDefault)("Message", Message);
    // Without its schema the stars could never light: the content is refused at load.
    if (r.IsReading() && (SelectedSchema < 0 || SelectedSchema >= static_cast<int>(Schemas.size())))
        r.Fail(engine::Reflector::Join(r.Path(), "SelectedSchema"),
               "schema " + std::to_string(SelectedSchema) + " is not among the " + std::to_string(Schemas.size()) + " schemas");
}

void RateUsPopUp::Awake() { SetRefs(); }

void RateUsPopUp::SetRefs() {
    // Awake calls this again after the binding at load; returning here keeps the star lists from
    // being rebuilt and the schema from being applied twice.
    if (m_RefsSet) return;
    m_RefsSet = true;
    CanvasRoot = &GetSceneObject();
    PanelBg = ChildRefs::Require<engine::Image>(*this, "PanelBg");
    TitleBg = ChildRefs::Require<engine::Image>(*this, "TitleBg");
    TitleText = ChildRefs::Require<engine::Text>(*this, "TitleText");
    ButtonLater = ChildRefs::Require<ExtendedButton>(*this, "ButtonLater");
    ButtonNo = ChildRefs::Require<ExtendedButton>(*this, "ButtonNo");
    ButtonYes = ChildRefs::Require<ExtendedButton>(*this, "ButtonYes");
    YesButtonBg = ButtonYes ? ButtonYes->GetComponent<engine::Image>() : nullptr;
    YesButtonTextColor = ChildRefs::Require<engine::Text>(*this, "YesButtonText");
    Stars.clear();
    StarsButtons.clear();
    if (engine::SceneObject* row = ChildRefs::RequireObject(*this, "Stars")) {
        for (size_t i = 0; i < row->ChildCount(); ++i) {
            const std::string& name = row->GetChild(i)->Name();
            auto* image = ChildRefs::Require<engine::Image>(*this, name);
            auto* button = ChildRefs::Require<ExtendedButton>(*this, name);
            // Image and button are added together or not at all, so an index means the same star
            // in Stars and StarsButtons.
            if (!image || !button) continue;
            Stars.push_back(image);
            StarsButtons.push_back(button);
        }
        if (row->ChildCount() == 0) ChildRefs::RequireObject(*this, "Star 1");  // records the missing stars
    }
    for (ExtendedButton* b : {ButtonLater, ButtonNo, ButtonYes})
        if (b) b->BindRefs();
    for (ExtendedButton* b : StarsButtons) b->BindRefs();
    ApplySchema();
}

const RateUsPopupSchema* RateUsPopUp::Schema() const {
    if (SelectedSchema < 0 || SelectedSchema >= static_cast<int>(Schemas.size())) return nullptr;
    return &Schemas[static_cast<size_t>(SelectedSchema)];
}

void RateUsPopUp::ApplySchema() {
    const RateUsPopupSchema* schema = Schema();
    if (!schema) return;
    // This loop only reports set names that are not registered; the assignments below still run,
    // with a null sprite for such a name.
    for (const engine::SpriteRef* ref : {&schema->PanelBg, &schema->TitleBg, &schema->StarOn, &schema->StarOff, &schema->YesButtonBg})
        if (ref->IsSet() && !RateUsSprite(*ref))
            engine::log::Error("content: rate-us schema {} names sprite \"{}\", which is not registered", SelectedSchema, ref->name);
    if (PanelBg) PanelBg->SetSprite(RateUsSprite(schema->PanelBg));
    if (TitleBg) TitleBg->SetSprite(RateUsSprite(schema->TitleBg));
    if (TitleText) TitleText->SetColor(schema->TitleTextColor);
    if (YesButtonBg) YesButtonBg->SetSprite(RateUsSprite(schema->YesButtonBg));
    if (YesButtonTextColor) YesButtonTextColor->SetColor(schema->YesButtonTextColor);
    // With five stars, on by default passes 4 and lights indexes 0 to 4; -1 lights none.
    SetStars(StarsOnByDefault ? static_cast<int>(Stars.size()) - 1 : -1);
}

void RateUsPopUp::SetStars(int i_LastOn) {
    const RateUsPopupSchema* schema = Schema();
    if (!schema) return;
    const auto on = RateUsSprite(schema->StarOn), off = RateUsSprite(schema->StarOff);
    // i_LastOn is inclusive, so 2 lights the first three stars. The index is cast to int because
    // in an unsigned comparison -1 would become a huge number and light them all.
    for (size_t i = 0; i < Stars.size(); ++i) Stars[i]->SetSprite(static_cast<int>(i) <= i_LastOn ? on : off);
}

bool RateUsPopUp::TryShowRateUsOnSpecificLevel(int i_Level, ePopupMode i_Mode) {
    // Cleared first, so each early return below leaves it false.
    m_IsShownRateUs = false;
    const RateUsEditor& settings = RateUsSettings();
    if (!settings.IsRateUsEnabled() || i_Mode != settings.RateUsPopupMode) return false;
    if (std::find(settings.RateUsLevels.begin(), settings.RateUsLevels.end(), i_Level) == settings.RateUsLevels.end())
        return false;
    const std::string entry = BlackListEntry(i_Level);
    const std::string blackList = engine::PlayerPrefs::GetString(k_BlackListKey, "");
    // A missing flag reads as 1, so asking stays allowed until a "no" or a "yes" stores 0.
    if (blackList.find(entry) != std::string::npos || engine::PlayerPrefs::GetInt(k_IsAllowedToShowKey, 1) != 1) return false;
    // The level is recorded before the popup appears, so it counts as asked whatever the answer
    // is. Levels 6 and 15 together give "_6__15_".
    engine::PlayerPrefs::SetString(k_BlackListKey, blackList + entry);
    ShowRateUs();
    m_IsShownRateUs = true;
    return m_IsShownRateUs;
}

void RateUsPopUp::ShowRateUs() {
    // CanvasRoot is set by SetRefs, so that must have run while the popup was still hidden; before
    // it, this call does nothing.
    if (CanvasRoot) CanvasRoot->SetActive(true);
}

void RateUsPopUp::CloseRateUs() {
    if (CanvasRoot) CanvasRoot->SetActive(false);
}

bool RateUsPopUp::IsShown() const { return GetSceneObject().ActiveInHierarchy(); }

void RateUsPopUp::OnEnable() {
    if (ButtonLater) ButtonLater->Setup([this] { ButtonLaterOnClick(); });
    if (ButtonNo) ButtonNo->Setup([this] { ButtonNoOnClick(); });
    if (ButtonYes) ButtonYes->Setup([this] { ButtonYesOnClick(); });
    // The star pointer is captured by value, so each handler keeps its own star after the loop has
    // moved on.
    for (ExtendedButton* star : StarsButtons) star->Setup([this, star] { StarButtonOnClick(*star); });
    // When the stars start unlit, "yes" stays off until StarButtonOnClick turns it on.
    if (ButtonYes && !StarsOnByDefault) ButtonYes->SetInteractable(false);
}

void RateUsPopUp::OnDisable() {
    for (ExtendedButton* b : {ButtonLater, ButtonNo, ButtonYes})
        if (b) b->ResetState();
    for (ExtendedButton* star : StarsButtons) star->ResetState();
}

void RateUsPopUp::StarButtonOnClick(ExtendedButton& i_Star) {
    if (ButtonYes) ButtonYes->SetInteractable(true);
    // Sibling indexes start at 0, so a tap on the third star passes 2 and lights three. This
    // matches the index in Stars as long as SetRefs bound each child of the row.
    SetStars(static_cast<int>(i_Star.GetSceneObject().SiblingIndex()));
}

void RateUsPopUp::ButtonLaterOnClick() {
    // "Later" leaves the stored permission alone, so another listed level can still ask; this
    // level is already on the black list.
    if (AnalyticsManager* analytics = RateUsAnalytics()) analytics->LogRateUsEvent("Later");
    CloseRateUs();
}

void RateUsPopUp::ButtonNoOnClick() {
    engine::PlayerPrefs::SetInt(k_IsAllowedToShowKey, 0);
    if (AnalyticsManager* analytics = RateUsAnalytics()) analytics->LogRateUsEvent("No");
    CloseRateUs();
}

void RateUsPopUp::ButtonYesOnClick() {
    engine::PlayerPrefs::SetInt(k_IsAllowedToShowKey, 0);
    if (AnalyticsManager* analytics = RateUsAnalytics()) analytics->LogRateUsEvent("Yes", NumberOfStars());
    // With any star unlit the answer is only logged with its star count and the popup closes
    // without opening the store.
    if (IsFiveStars()) {
        const std::string url = StoreUrl();
        if (url.empty()) engine::log::Warn("rate-us: no store page: the store identifier is not a package name");
        else engine::UrlOpener::OpenUrl(url);
    }
    CloseRateUs();
}

bool RateUsPopUp::LaterButtonCenter(engine::Vec2& o_Window) {
    engine::RectTransform* rect = ButtonLater ? ButtonLater->GetComponent<engine::RectTransform>() : nullptr;
    // On false o_Window keeps its old value, so callers must check the result first.
    if (!IsShown() || !rect) return false;
    o_Window = rect->WorldCenter();
    return true;
}

int RateUsPopUp::NumberOfStars() {
    const RateUsPopupSchema* schema = Schema();
    if (!schema) return 0;
    const auto on = RateUsSprite(schema->StarOn);
    // If the lit sprite is not registered, on is null and would equal the null sprite of an image;
    // testing it first makes the count 0.
    return static_cast<int>(std::count_if(Stars.begin(), Stars.end(), [&](engine::Image* s) { return on && s->GetSprite() == on; }));
}

bool RateUsPopUp::IsFiveStars() {
    const RateUsPopupSchema* schema = Schema();
    // An empty row is refused here because none_of is true on an empty range.
    if (!schema || Stars.empty()) return false;
    const auto off = RateUsSprite(schema->StarOff);
    // Looks for an unlit star instead of counting to five, so a fully lit row of any length
    // passes, while three lit out of five fails.
    return std::none_of(Stars.begin(), Stars.end(), [&](engine::Image* s) { return s->GetSprite() == off; });
}

std::string RateUsPopUp::StoreUrl() {
    const GameSettings* settings = GameSettings::Instance();
    // Missing settings give an empty identifier, which the check below turns into an empty
    // address.
    const std::string id = settings ? settings->General.GooglePlayId : std::string();
    return IsPlainStorePackageName(id) ? "https://play.google.com/store/apps/details?id=" + id : std::string();
}

// The underscores on both sides keep one level from matching inside another: "_5_" is not found in
// "_15_", though a bare "5" would be.
std::string RateUsPopUp::BlackListEntry(int i_Level) { return "_" + std::to_string(i_Level) + "_"; }

}  // namespace CorvaneSDKSlim
