#pragma once
// Hits freeze the picture briefly through the freeze channel; the time manager carries it out.
#include "framework/Singleton.h"

class VostraFreezeFrame : public CorvaneSDKSlim::Singleton<VostraFreezeFrame> {
    ENGINE_COMPONENT(VostraFreezeFrame)
public:
    float FreezeFrameDuration = 0.02f;  // seconds of real time

    void FreezeFrame();

    void Reflect(engine::Reflector& r) override;
};
