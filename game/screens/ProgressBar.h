#pragma once
// A fill bar: its image fills to the progress given (or to the rest of it when inverted). Health
// bars pass health values below zero unchanged; the image clamps what it draws.
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Image;
}

class ProgressBar : public engine::Component {
    ENGINE_COMPONENT(ProgressBar)
public:
    bool InvertProgress = false;

    virtual void Open();
    virtual void Close();
    virtual void SetProgress(float i_Progress);

    // The last progress given (unclamped).
    float Progress() const { return m_Progress; }
    engine::Image* ProgressBarImage() const { return m_ProgressBarImage; }

    void Reflect(engine::Reflector& r) override;

protected:
    void Awake() override;

private:
    engine::Image* m_ProgressBarImage = nullptr;
    std::string m_ImageName = "Fill";
    float m_Progress = 1;
};
