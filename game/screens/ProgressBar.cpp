/*
 * Shows and hides a bar by switching its scene object, and turns a progress value into the fill of
 * a child image looked up by name in Awake.
 */
#include "screens/ProgressBar.h"

#include "engine/assets/Reflector.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/ChildRefs.h"

ENGINE_REGISTER_COMPONENT(ProgressBar)

void ProgressBar::Awake() { m_ProgressBarImage = CorvaneSDKSlim::ChildRefs::Require<engine::Image>(*this, m_ImageName); }

void ProgressBar::Open() { GetSceneObject().SetActive(true); }

void ProgressBar::Close() { GetSceneObject().SetActive(false); }

void ProgressBar::SetProgress(float i_Progress) {
    m_Progress = i_Progress;
    if (m_ProgressBarImage) m_ProgressBarImage->SetFillAmount(InvertProgress ? 1 - i_Progress : i_Progress);
}

void ProgressBar::Reflect(engine::Reflector& r) {
    r("InvertProgress", InvertProgress);
    r("ProgressBarImage", m_ImageName);
}
