#pragma once
// What the shop tour's overlay shows: per tour type, the visuals of each stage and the tabs shown
// with that type.
#include <string>
#include <vector>

#include "screens/eTutorialStage.h"
#include "screens/eTutorialType.h"

namespace engine {
class Image;
class Reflector;
class SceneObject;
}  // namespace engine

struct StageData {
    eTutorialStage Stage = eTutorialStage::Stage_1;
    std::vector<std::string> StageImages;   // children with an image, shown at full alpha
    std::vector<std::string> StageObjects;  // children shown
    std::vector<engine::Image*> m_Images;
    std::vector<engine::SceneObject*> m_Objects;

    void Reflect(engine::Reflector& r);
};

struct TutorialStageData {
    eTutorialType TutorialType = eTutorialType::Hammer;
    std::vector<StageData> TutorialStagesDatas;
    std::vector<std::string> StageTabs;
    std::vector<engine::SceneObject*> m_Tabs;

    void Reflect(engine::Reflector& r);
};
