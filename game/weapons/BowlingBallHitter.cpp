/*
 * Registers the component; its behaviour comes from HitterThrowable.
 */
#include "weapons/BowlingBallHitter.h"

ENGINE_REGISTER_COMPONENT(BowlingBallHitter)
