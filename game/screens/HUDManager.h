#pragma once
// The single entry point for the in-level interface. Only the operations the fighters and the
// level call exist so far; the HUD itself is not built yet.
#include "framework/Singleton.h"

namespace engine {
class Image;
}

class HUDManager : public CorvaneSDKSlim::Singleton<HUDManager> {
    ENGINE_COMPONENT(HUDManager)
public:
    // Health bar fills, health / 100 (negative values are passed on unchanged).
    void SetPlayerHealth(float i_Fill);
    void SetEnemyHealth(float i_Fill);
    // The first level's hint on how to throw.
    void SetTutorialVisibility(bool i_Visible);
    // The full-screen image faded in and out between levels; null while the HUD has none.
    engine::Image* GetFadeImage() const;
};
