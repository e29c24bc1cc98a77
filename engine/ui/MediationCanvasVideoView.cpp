/*
 * Builds a temporary tree of interface objects under its own canvas when a video opens, updates it
 * from the playback state and destroys it when the video closes. Opening ends with a first
 * progress call, so the countdown is filled at once. Progress moves the bar and rewrites the label
 * until the reward is earned, then swaps the skip link for the close button a single time. The two
 * buttons call back into the client. The member pointers all refer into the tree and are dropped
 * together by Remove.
 */
#include "engine/ui/MediationCanvasVideoView.h"

#include <cmath>
#include <cstdio>

#include "engine/platform/MediationLocalClient.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
const Color kBackdrop{0.05f, 0.07f, 0.12f, 0.97f};
const Color kAccent{0.25f, 0.75f, 0.37f, 1};

// Both anchors share one point, so i_Size is the element's full size and i_Pos its offset from
// that point of the parent.
SceneObject* Element(Scene& i_Scene, const char* i_Name, SceneObject* i_Parent, Vec2 i_Anchor, Vec2 i_Pos, Vec2 i_Size) {
    SceneObject* o = i_Scene.CreateObject(i_Name, i_Parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetAnchors(i_Anchor, i_Anchor);
    rt->SetAnchoredPosition(i_Pos);
    rt->SetSizeDelta(i_Size);
    return o;
}

Text* Label(SceneObject* o, const std::string& i_Text, int i_Size, const Color& i_Color, FontStyle i_Style) {
    auto* t = o->AddComponent<Text>();
    t->SetText(i_Text);
    t->SetFontSize(i_Size);
    t->SetColor(i_Color);
    t->SetFontStyle(i_Style);
    t->SetAlignment(TextAlign::MiddleCenter);
    // Text lets taps through, so the skip label does not take them from the button it covers.
    t->SetRaycastTarget(false);
    return t;
}
}  // namespace

// The objects belong to the scene; a view outliving a video on screen leaves them to it.
MediationCanvasVideoView::~MediationCanvasVideoView() = default;

void MediationCanvasVideoView::OnVideoOpened(const Playback& i_Playback, MediationLocalClient& i_Client) {
    // Clears a view still open from an earlier video, so two trees never stand at once.
    Remove();
    Scene* scene = Scene::Current();
    // Without a scene m_Root stays null, and the later progress and close calls return without
    // doing anything.
    if (!scene) return;
    m_Root = scene->CreateObject("Rewarded Video");
    m_Root->SetKeepOnClear(true);
    m_Root->AddComponent<RectTransform>();
    m_Root->AddComponent<Canvas>()->SetSortingOrder(kSortingOrder);

    // Sizes in window pixels; the panel scales with the window's width.
    SceneObject* backdrop = scene->CreateObject("Video Backdrop", m_Root);
    auto* full = backdrop->AddComponent<RectTransform>();
    // Anchors at opposite corners with a zero sizeDelta make the backdrop follow the parent's full
    // size.
    full->SetAnchors(Vec2(0), Vec2(1));
    full->SetSizeDelta(Vec2(0));
    auto* shade = backdrop->AddComponent<Image>();
    shade->SetSprite("UI/White");
    shade->SetColor(kBackdrop);  // a raycast target: nothing behind can be tapped

    Label(Element(*scene, "Video Title", backdrop, {0.5f, 0.3f}, {0, 0}, {480, 60}), "Rewarded video", 40, Color::White(),
          FontStyle::Bold);
    Label(Element(*scene, "Video Placement", backdrop, {0.5f, 0.36f}, {0, 0}, {480, 40}), i_Playback.Placement, 24,
          Color{0.7f, 0.75f, 0.82f, 1}, FontStyle::Normal);
    auto* play = Element(*scene, "Video Picture", backdrop, {0.5f, 0.5f}, {0, 0}, {120, 120})->AddComponent<Image>();
    play->SetSprite("Icon/Play");
    play->SetRaycastTarget(false);
    m_Countdown = Label(Element(*scene, "Video Countdown", backdrop, {0.5f, 0.62f}, {0, 0}, {480, 50}), "", 30,
                        Color::White(), FontStyle::Bold);
    SceneObject* track = Element(*scene, "Video Track", backdrop, {0.5f, 0.68f}, {0, 0}, {400, 14});
    auto* trackImage = track->AddComponent<Image>();
    trackImage->SetSprite("UI/Pill");
    trackImage->SetColor(Color{1, 1, 1, 0.2f});
    trackImage->SetRaycastTarget(false);
    SceneObject* fill = Element(*scene, "Video Progress", track, {0.5f, 0.5f}, {0, 0}, {400, 14});
    m_Progress = fill->AddComponent<Image>();
    m_Progress->SetSprite("UI/Pill");
    m_Progress->SetColor(kAccent);
    // The fill amount decides how much of the sprite is drawn, so progress never has to resize the
    // 400-wide rectangle.
    m_Progress->SetType(Image::Type::Filled);
    m_Progress->SetFillMethod(Image::FillMethod::Horizontal);
    m_Progress->SetFillAmount(0);
    m_Progress->SetRaycastTarget(false);

    // The click handlers keep this pointer, so the client must live for as long as the buttons can
    // be clicked.
    MediationLocalClient* client = &i_Client;
    m_Skip = Element(*scene, "Video Skip", backdrop, {0.5f, 0.8f}, {0, 0}, {240, 60});
    // Fully transparent, yet it gives the link a 240 by 60 area to tap around its text.
    m_Skip->AddComponent<Image>()->SetColor(Color{0, 0, 0, 0});
    Label(Element(*scene, "Label", m_Skip, {0.5f, 0.5f}, {0, 0}, {240, 60}), "Skip", 28, Color{0.7f, 0.75f, 0.82f, 1},
          FontStyle::Normal);
    m_Skip->AddComponent<Button>()->OnClick.Subscribe(this, [client] { client->Skip(); });

    // Anchored to the top-right corner; with y pointing down, the offset puts its centre 50 units
    // left of the right edge and 50 below the top.
    m_Close = Element(*scene, "Video Close", backdrop, {1, 0}, {-50, 50}, {72, 72});
    auto* disc = m_Close->AddComponent<Image>();
    disc->SetSprite("UI/Circle");
    disc->SetColor(Color{1, 1, 1, 0.9f});
    auto* cross = Element(*scene, "Icon", m_Close, {0.5f, 0.5f}, {0, 0}, {40, 40})->AddComponent<Image>();
    cross->SetSprite("Icon/Close");
    cross->SetColor(Color{0.1f, 0.12f, 0.18f, 1});
    cross->SetRaycastTarget(false);
    m_Close->AddComponent<Button>()->OnClick.Subscribe(this, [client] { client->Close(); });
    // Stays hidden until the reward is earned; up to then the skip link is the way out.
    m_Close->SetActive(false);

    // No countdown value equals -1, so the progress call below writes the label even though
    // nothing was shown before.
    m_ShownSeconds = -1;
    m_ShownEarned = false;
    OnVideoProgress(i_Playback, i_Client);
}

void MediationCanvasVideoView::OnVideoProgress(const Playback& i_Playback, MediationLocalClient&) {
    if (!m_Root) return;
    // The check avoids dividing by a zero duration and fmin caps the bar: 12 of 30 seconds gives
    // 0.4, 35 of 30 gives 1. It runs before the reward branch, so the bar keeps moving after the
    // reward.
    if (m_Progress && i_Playback.Duration > 0) m_Progress->SetFillAmount(std::fmin(1.0f, i_Playback.Elapsed / i_Playback.Duration));
    if (i_Playback.RewardEarned) {
        // The swap of label and buttons happens once per opening; OnVideoOpened resets the flag.
        if (m_ShownEarned) return;
        m_ShownEarned = true;
        if (m_Countdown) m_Countdown->SetText("Reward earned");
        if (m_Skip) m_Skip->SetActive(false);
        if (m_Close) m_Close->SetActive(true);
        return;
    }
    // The label changes once a second, so most frames touch nothing.
    const int seconds = static_cast<int>(std::ceil(i_Playback.Remaining()));
    // Rounding up shows 5 for 4.2 seconds left, and keeps 1 on screen until the time has fully run
    // out.
    if (seconds == m_ShownSeconds || !m_Countdown) return;
    m_ShownSeconds = seconds;
    // The text needs at most 24 bytes with its terminator, even for the longest int, so it fits
    // m_Line.
    std::snprintf(m_Line, sizeof(m_Line), "Reward in %d s", seconds);
    m_Countdown->SetText(m_Line);
}

void MediationCanvasVideoView::OnVideoClosed(const Playback&) { Remove(); }

// May be called repeatedly. The label, bar and buttons live under the root, so their pointers are
// cleared with it; without a current scene the references are simply dropped.
void MediationCanvasVideoView::Remove() {
    if (!m_Root) return;
    if (Scene* scene = Scene::Current()) scene->Destroy(*m_Root);
    m_Root = nullptr;
    m_Countdown = nullptr;
    m_Progress = nullptr;
    m_Skip = nullptr;
    m_Close = nullptr;
}

}  // namespace engine
