/*
 * Binds the overlay's authored fields to their data names; the pointer vectors are not reflected,
 * so loading leaves them untouched.
 */
#include "screens/TutorialStageData.h"

#include "engine/assets/Reflector.h"

void StageData::Reflect(engine::Reflector& r) { r("Stage", Stage)("StageImages", StageImages)("StageObjects", StageObjects); }

void TutorialStageData::Reflect(engine::Reflector& r) {
    r("TutorialType", TutorialType)("TutorialStagesDatas", TutorialStagesDatas)("StageTabs", StageTabs);
}
