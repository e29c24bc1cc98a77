/*
 * Simulates a rewarded-ad network with countdowns. Calls change the state under m_Lock and put
 * callbacks into m_Outbox; Advance moves the countdowns, queues what came due and ends with Flush,
 * which hands the batch to the worker thread and waits for its delivery. A callback queued by a
 * call such as ShowRewardedAd therefore goes out with the next Advance. A unit has to pass through
 * initialisation, load and show in that order. m_Lock guards the client's state and m_WorkLock the
 * hand-over to the worker; no thread holds both at once.
 */
#include "engine/platform/MediationLocalClient.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/assets/Reflector.h"
#include "engine/core/Log.h"
#include "engine/platform/MediationHeadlessVideoView.h"

namespace engine {

void MediationLocalClient::Options::Reflect(Reflector& r) {
    r("InitDelaySeconds", InitDelaySeconds)("LoadDelaySeconds", LoadDelaySeconds)("VideoSeconds", VideoSeconds);
    r("ConsentDialogState", ConsentDialogState)("FailEveryLoad", FailEveryLoad);
    r("FailedLoads", FailedLoads)("FailedShows", FailedShows);
    if (r.IsReading()) {
        // Zero passes: such a delay comes due at the next Advance.
        if (InitDelaySeconds < 0 || LoadDelaySeconds < 0 || VideoSeconds < 0)
            r.Fail(r.Path(), "delays and the video length must not be negative");
        if (FailedLoads < 0 || FailedShows < 0) r.Fail(r.Path(), "failure counts must not be negative");
    }
}

MediationLocalClient::MediationLocalClient() : MediationLocalClient(Options{}) {}

MediationLocalClient::MediationLocalClient(Options i_Options)
    : m_Options(i_Options), m_View(std::make_shared<MediationHeadlessVideoView>()) {
    // Started in the body, when every member exists, because the thread uses the work lock and its
    // conditions at once.
    m_Worker = std::thread([this] { WorkerLoop(); });
    if (Application* app = Application::Current()) {
        m_App = app;
        std::weak_ptr<int> alive = m_Alive;
        m_HookId = app->AddHook(FrameStage::Input, [this, alive](float i_Delta) {
            // The destructor drops m_Alive first, so a hook that is still called afterwards finds
            // the weak pointer expired and does not touch the client.
            if (alive.lock()) Advance(i_Delta);
        });
    }
}

MediationLocalClient::~MediationLocalClient() {
    m_Alive.reset();
    // The pointer is compared before it is used, since the application it names may be gone by
    // now.
    if (m_App && Application::Current() == m_App) m_App->RemoveHook(m_HookId);
    {
        std::lock_guard l(m_WorkLock);
        // Set under m_WorkLock so that the worker cannot miss it between testing its condition and
        // going to sleep.
        m_Stop = true;
    }
    m_WorkReady.notify_all();
    // The worker leaves only when m_Work is empty, so batches already handed over are still
    // delivered here, while callbacks left in m_Outbox are dropped. The join must come before the
    // members and the base class events are destroyed.
    m_Worker.join();
}

void MediationLocalClient::SetSdkKey(const std::string& i_SdkKey) {
    std::lock_guard l(m_Lock);
    m_SdkKey = i_SdkKey;
}

bool MediationLocalClient::HasSdkKey() const {
    std::lock_guard l(m_Lock);
    return !m_SdkKey.empty();
}

void MediationLocalClient::InitializeSdk() {
    std::lock_guard l(m_Lock);
    // A repeated call must not restart the countdown.
    if (m_InitRequested) return;
    m_InitRequested = true;
    m_InitRemaining = m_Options.InitDelaySeconds;
}

bool MediationLocalClient::IsInitialized() const {
    std::lock_guard l(m_Lock);
    return m_Initialized;
}

void MediationLocalClient::SetHasUserConsent(bool i_HasUserConsent) {
    std::lock_guard l(m_Lock);
    m_HasUserConsent = i_HasUserConsent;
}

bool MediationLocalClient::HasUserConsent() const {
    std::lock_guard l(m_Lock);
    return m_HasUserConsent;
}

void MediationLocalClient::LoadRewardedAd(const std::string& i_AdUnitId) {
    std::lock_guard l(m_Lock);
    ++m_LoadRequests;
    if (!m_Initialized) {
        // Queued rather than raised here: m_Lock is held and not recursive, so a subscriber
        // calling back into the client would deadlock.
        Queue([this, i_AdUnitId] { OnRewardedAdLoadFailedEvent.InvokeSafe(i_AdUnitId, kErrorNotInitialized); });
        return;
    }
    // The first load of a unit creates its entry, which is never removed; later shows only clear
    // its ready flag.
    Unit& unit = m_Units[i_AdUnitId];
    // A unit that is loading or holds an ad keeps it; the result of the first load still comes.
    if (unit.loading || unit.ready) return;
    unit.loading = true;
    unit.remaining = m_Options.LoadDelaySeconds;
}

bool MediationLocalClient::IsRewardedAdReady(const std::string& i_AdUnitId) const {
    std::lock_guard l(m_Lock);
    auto it = m_Units.find(i_AdUnitId);
    return it != m_Units.end() && it->second.ready;
}

void MediationLocalClient::ShowRewardedAd(const std::string& i_AdUnitId, const std::string& i_Placement) {
    std::shared_ptr<MediationVideoView> view;
    MediationVideoView::Playback opened;
    {
        std::lock_guard l(m_Lock);
        auto it = m_Units.find(i_AdUnitId);
        const bool ready = it != m_Units.end() && it->second.ready;
        // A show during a running video is refused before the ready flag is cleared, so the second
        // ad stays available.
        if (!ready || m_Video) {
            Queue([this, i_AdUnitId] { OnRewardedAdDisplayFailedEvent.InvokeSafe(i_AdUnitId, kErrorNotReady); });
            return;
        }
        // Showing uses the ad up, whether it plays or fails.
        it->second.ready = false;
        if (m_Options.FailedShows > 0) {
            // With a count of 2, the next two shows that get this far fail and the third plays;
            // requests refused above do not use up the count.
            --m_Options.FailedShows;
            Queue([this, i_AdUnitId] { OnRewardedAdDisplayFailedEvent.InvokeSafe(i_AdUnitId, kErrorDisplayFailed); });
            return;
        }
        m_Video = MediationVideoView::Playback{i_AdUnitId, i_Placement, m_Options.VideoSeconds, 0.0f, false};
        Queue([this, i_AdUnitId] { OnRewardedAdDisplayedEvent.InvokeSafe(i_AdUnitId); });
        // Both copies are taken under the lock for use after it. The shared pointer keeps the view
        // alive even if SetVideoView replaces it before the call.
        view = m_View;
        opened = *m_Video;
    }
    view->OnVideoOpened(opened, *this);
}

void MediationLocalClient::ShowMediationDebugger() {
    std::string report;
    {
        std::lock_guard l(m_Lock);
        ++m_DebuggerRequests;
        report = ReportLocked();
    }
    log::Info("{}", report);
}

std::string MediationLocalClient::DebuggerReport() const {
    std::lock_guard l(m_Lock);
    return ReportLocked();
}

// The caller must hold m_Lock; locking it again here would deadlock.
std::string MediationLocalClient::ReportLocked() const {
    std::string s = "Mediation (local): ";
    s += m_Initialized ? "initialised" : (m_InitRequested ? "initialising" : "not initialised");
    s += m_SdkKey.empty() ? ", no SDK key" : ", SDK key set";
    s += m_HasUserConsent ? ", consent given" : ", no consent";
    for (const auto& [id, unit] : m_Units)
        s += "\n  rewarded unit " + id + ": " + (unit.ready ? "ready" : unit.loading ? "loading" : "empty");
    if (m_Video) s += "\n  playing placement " + m_Video->Placement;
    return s;
}

// Moves initialisation, loads and the video under the lock, then tells the view, then flushes.
// Flush comes last so that a Close made from OnVideoProgress joins the same batch. With a 5 second
// video and steps of 0.5, the tenth step queues the reward, the headless view closes the video,
// and reward and hidden are delivered in that order.
void MediationLocalClient::Advance(float i_Seconds) {
    std::shared_ptr<MediationVideoView> view;
    MediationVideoView::Playback progress;
    {
        std::lock_guard l(m_Lock);
        if (m_InitRequested && !m_Initialized) {
            m_InitRemaining -= i_Seconds;
            if (m_InitRemaining <= 0) {
                m_Initialized = true;
                const MediationConsentDialogState state = m_Options.ConsentDialogState;
                Queue([this, state] { OnSdkInitializedEvent.InvokeSafe(state); });
            }
        }
        for (auto& [id, unit] : m_Units) {
            if (!unit.loading) continue;
            // With a delay of 1 second and steps of 0.4, the remainder goes 0.6, 0.2, -0.2, so the
            // load ends on the third step.
            unit.remaining -= i_Seconds;
            if (unit.remaining > 0) continue;
            unit.loading = false;
            const bool fail = m_Options.FailEveryLoad || m_Options.FailedLoads > 0;
            // FailEveryLoad leaves the counter alone, so counted failures still apply after it is
            // switched off.
            if (!m_Options.FailEveryLoad && m_Options.FailedLoads > 0) --m_Options.FailedLoads;
            // Copied because the callback runs later on the worker, without the lock that protects
            // the map.
            const std::string unitId = id;
            if (fail) {
                Queue([this, unitId] { OnRewardedAdLoadFailedEvent.InvokeSafe(unitId, kErrorNoFill); });
            } else {
                unit.ready = true;
                Queue([this, unitId] { OnRewardedAdLoadedEvent.InvokeSafe(unitId); });
            }
        }
        if (m_Video) {
            m_Video->Elapsed += i_Seconds;
            // The flag makes sure the reward is queued once per video, although Elapsed keeps
            // growing until the video is closed.
            if (!m_Video->RewardEarned && m_Video->Elapsed >= m_Video->Duration) {
                m_Video->RewardEarned = true;
                const std::string unitId = m_Video->AdUnitId;
                Queue([this, unitId] { OnRewardedAdReceivedRewardEvent.InvokeSafe(unitId); });
            }
            view = m_View;
            progress = *m_Video;
        }
    }
    // Outside the lock: the view may answer with Close or Skip at once.
    if (view) view->OnVideoProgress(progress, *this);
    Flush();
}

void MediationLocalClient::SetVideoView(std::shared_ptr<MediationVideoView> i_View) {
    std::lock_guard l(m_Lock);
    // A video already playing carries on with the new view, which receives its progress but no
    // OnVideoOpened.
    m_View = i_View ? std::move(i_View) : std::make_shared<MediationHeadlessVideoView>();
}

bool MediationLocalClient::IsVideoPlaying() const {
    std::lock_guard l(m_Lock);
    return m_Video.has_value();
}

std::optional<MediationVideoView::Playback> MediationLocalClient::CurrentVideo() const {
    std::lock_guard l(m_Lock);
    return m_Video;
}

bool MediationLocalClient::Skip() { return EndVideo(false); }

bool MediationLocalClient::Close() { return EndVideo(true); }

bool MediationLocalClient::EndVideo(bool i_RequireReward) {
    std::shared_ptr<MediationVideoView> view;
    MediationVideoView::Playback closed;
    {
        std::lock_guard l(m_Lock);
        // When the reward is required, a video still counting down stays open; otherwise whichever
        // video is playing ends.
        if (!m_Video || (i_RequireReward && !m_Video->RewardEarned)) return false;
        closed = *m_Video;
        // Cleared before the view is told, so from OnVideoClosed the client already reports no
        // video and another Close returns false.
        m_Video.reset();
        const std::string unitId = closed.AdUnitId;
        Queue([this, unitId] { OnRewardedAdHiddenEvent.InvokeSafe(unitId); });
        view = m_View;
    }
    view->OnVideoClosed(closed);
    return true;
}

bool MediationLocalClient::Finish() {
    std::lock_guard l(m_Lock);
    if (!m_Video) return false;
    m_Video->Elapsed = std::max(m_Video->Elapsed, m_Video->Duration);
    if (!m_Video->RewardEarned) {
        // Shares the flag with Advance, which then does not queue the reward a second time.
        m_Video->RewardEarned = true;
        const std::string unitId = m_Video->AdUnitId;
        Queue([this, unitId] { OnRewardedAdReceivedRewardEvent.InvokeSafe(unitId); });
    }
    return true;
}

bool MediationLocalClient::Click() {
    std::lock_guard l(m_Lock);
    if (!m_Video) return false;
    const std::string unitId = m_Video->AdUnitId;
    Queue([this, unitId] { OnRewardedAdClickedEvent.InvokeSafe(unitId); });
    return true;
}

void MediationLocalClient::FailNextLoads(int i_Count) {
    std::lock_guard l(m_Lock);
    // Replaces the count still pending instead of adding to it; a negative value means none.
    m_Options.FailedLoads = std::max(0, i_Count);
}

void MediationLocalClient::FailNextShows(int i_Count) {
    std::lock_guard l(m_Lock);
    m_Options.FailedShows = std::max(0, i_Count);
}

void MediationLocalClient::SetFailEveryLoad(bool i_Fail) {
    std::lock_guard l(m_Lock);
    m_Options.FailEveryLoad = i_Fail;
}

size_t MediationLocalClient::LoadRequests() const {
    std::lock_guard l(m_Lock);
    return m_LoadRequests;
}

size_t MediationLocalClient::DebuggerRequests() const {
    std::lock_guard l(m_Lock);
    return m_DebuggerRequests;
}

void MediationLocalClient::Queue(Delivery i_Delivery) { m_Outbox.push_back(std::move(i_Delivery)); }

void MediationLocalClient::Flush() {
    std::vector<Delivery> batch;
    {
        std::lock_guard l(m_Lock);
        // The swap takes the whole outbox and lets go of m_Lock before the wait below. Holding it
        // would deadlock as soon as a callback called a method that locks it.
        batch.swap(m_Outbox);
    }
    if (batch.empty()) return;
    std::unique_lock w(m_WorkLock);
    // Both counters are running totals: with 5 submitted so far and a batch of 3, this call waits
    // until 8 are delivered.
    const uint64_t target = m_Submitted + batch.size();
    m_Submitted = target;
    for (Delivery& d : batch) m_Work.push_back(std::move(d));
    m_WorkReady.notify_one();
    // A subscriber that advanced the client from the worker itself must not wait for itself.
    if (std::this_thread::get_id() == m_Worker.get_id()) return;
    m_WorkDone.wait(w, [&] { return m_Delivered >= target; });
}

void MediationLocalClient::WorkerLoop() {
    std::unique_lock w(m_WorkLock);
    for (;;) {
        m_WorkReady.wait(w, [&] { return m_Stop || !m_Work.empty(); });
        // A stop request alone does not end the loop while work remains.
        if (m_Work.empty()) return;  // stopping, nothing left
        std::vector<Delivery> batch;
        batch.swap(m_Work);
        // Unlocked while the callbacks run, so one of them can reach Flush and append work, which
        // the next pass picks up.
        w.unlock();
        for (Delivery& d : batch) d();
        w.lock();
        // Counted after the callbacks have returned, so a Flush that wakes up knows its batch has
        // finished.
        m_Delivered += batch.size();
        m_WorkDone.notify_all();
    }
}

}  // namespace engine
